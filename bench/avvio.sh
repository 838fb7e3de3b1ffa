#!/usr/bin/env bash
# Start-up benchmark: bench/avvio.sh [PROGRAM...] (default: every program in build/bin).
# Runs each under a virtual X display and prints the median time to its
# window and its peak memory; then times the rescaling of 91 controls.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bin/bench_avvio ] || { echo "build first: bash tools/prepara.sh"; exit 1; }
programmi=("$@")
if [ ${#programmi[@]} -eq 0 ]; then
  for f in build/bin/*; do
    n=$(basename "$f")
    [ -x "$f" ] && [ -f "$f" ] && case "$n" in tst_*|bench_*) ;; *) programmi+=("$n") ;; esac
  done
fi
comandi=""
for p in "${programmi[@]}"; do comandi+="build/bin/bench_avvio build/bin/$p 11; "; done
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$comandi"
QT_QPA_PLATFORM=offscreen build/bin/bench_scala

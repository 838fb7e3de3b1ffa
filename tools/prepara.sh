#!/usr/bin/env bash
# Installs what is missing (as root; otherwise prints the apt-get line and
# stops), then configures and builds everything into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

pacchetti=(cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
           fonts-liberation2 fonts-urw-base35 espeak-ng sox xvfb xauth libxcb1-dev)
mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
  else
    echo "Missing packages. Run as root:"
    echo "  apt-get update && apt-get install -y --no-install-recommends ${mancanti[*]}"
    exit 1
  fi
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"

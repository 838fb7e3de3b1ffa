#!/usr/bin/env bash
# On a virtual X display, as a pupil would: start a drill, give a wrong
# answer, click the close button at once (inside the wrong-answer pause)
# and time how long the program takes to end.
#   tools/chiudi_in_pausa.sh [program ...]   (default: plusten drilltwo shareeasy timesback longshare)
# Needs xvfb-run and xdotool; run after the build.
set -euo pipefail
cd "$(dirname "$0")/.."
programmi=("$@")
[ ${#programmi[@]} -gt 0 ] || programmi=(plusten drilltwo shareeasy timesback longshare)
export PALESTRA_PROGRAMMI="${programmi[*]}"
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
set -u
L=1280; A=1024
# clic X Y W H: a click at design twips X, Y of a W x H twips design
clic() { xdotool mousemove $(( $1 * L / $3 )) $(( $2 * A / $4 )) click 1; }
esito=0
for p in $PALESTRA_PROGRAMMI; do
  build/bin/$p & pid=$!
  xdotool search --sync --onlyvisible --pid $pid >/dev/null 2>&1 || true
  sleep 0.5
  case $p in
    longshare)
      clic 6000 8000 12000 9000; sleep 0.5          # past the splash
      clic 862 375 12000 9000; sleep 0.3            # VIA
      clic 7770 7027 12000 9000                     # fatto, nothing chosen: wrong
      sleep 0.1; inizio=$(date +%s%N)
      clic 9622 330 12000 9000 ;;                   # FINE
    shareeasy)
      clic 922 8722 12300 9210; sleep 0.3           # Via
      xdotool type --delay 20 999; xdotool key Return
      sleep 0.1; inizio=$(date +%s%N)
      clic 10620 8737 12300 9210 ;;                 # chiudi
    *)
      clic 877 8722 12000 9210; sleep 0.3           # Via
      xdotool type --delay 20 999; xdotool key Return
      sleep 0.1; inizio=$(date +%s%N)
      clic 10515 8767 12000 9210 ;;                 # chiudi
  esac
  for _ in $(seq 1 40); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
  if kill -0 $pid 2>/dev/null; then
    echo "$p: still running after 2 s"; kill $pid; esito=1
  else
    echo "$p: ended $(( ($(date +%s%N) - inizio) / 1000000 )) ms after the click"
  fi
done
exit $esito
'

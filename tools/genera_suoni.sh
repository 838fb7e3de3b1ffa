#!/usr/bin/env bash
# Makes the WAV files of the sound tables: genera_suoni.sh OUTDIR TABLE...
# A line is "name<TAB>text" (spoken in Italian by espeak-ng) or
# "name<TAB>~ f:s f:s ..." (notes of f Hz for s seconds, by sox).
# Without espeak-ng or sox the programs stay silent and the build goes on.
set -u
out=$1; shift
mkdir -p "$out"
if ! command -v espeak-ng >/dev/null 2>&1 || ! command -v sox >/dev/null 2>&1; then
  echo "genera_suoni: espeak-ng or sox missing; the programs will be silent" >&2
  exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
n=0
for tabella in "$@"; do
  while IFS=$'\t' read -r nome testo || [ -n "$nome" ]; do
    case "$nome" in ''|'#'*) continue ;; esac
    case "$nome" in *[!A-Za-z0-9_\ ]*) echo "genera_suoni: bad name '$nome' in $tabella" >&2; exit 1 ;; esac
    dest="$out/$nome.wav"
    if [ "${testo:0:1}" = "~" ]; then
      parti=()
      i=0
      for nota in ${testo:1}; do
        f=${nota%%:*}; s=${nota##*:}
        sox -n -r 22050 -c 1 -b 16 "$tmp/n$i.wav" synth "$s" sine "$f" fade 0.005 "$s" 0.02 vol 0.6 2>/dev/null
        parti+=("$tmp/n$i.wav"); i=$((i+1))
      done
      sox "${parti[@]}" "$dest" 2>/dev/null || { echo "genera_suoni: $nome failed" >&2; continue; }
    else
      espeak-ng -v it -s 165 -w "$tmp/voce.wav" -- "$testo" 2>/dev/null || { echo "genera_suoni: $nome failed" >&2; continue; }
      # trim the silence at both ends, 22 kHz mono 16 bit
      sox "$tmp/voce.wav" -r 22050 -c 1 -b 16 "$dest" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse norm -1 2>/dev/null \
        || cp "$tmp/voce.wav" "$dest"
    fi
    n=$((n+1))
  done < "$tabella"
done
echo "genera_suoni: $n sounds in $out"

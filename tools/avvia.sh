#!/usr/bin/env bash
# Installs what is missing, builds, and starts the launcher menu.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/prepara.sh
if [ ! -x build/bin/launchpad ]; then
  echo "The launcher is not built yet; the drills are in build/bin/."
  exit 0
fi
exec build/bin/launchpad

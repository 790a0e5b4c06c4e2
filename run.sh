#!/usr/bin/env bash
# Builds what is missing and shows the newest working piece of the system.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps

build_dir=${ZQ_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir"

if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
mkdir -p out

showcase="$build_dir/bin/zqshowcase"
if [ ! -x "$showcase" ]; then
  echo "Built. Nothing to show yet."
  exit 0
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1200x24" "$showcase" out "$@"
fi
exec "$showcase" out "$@"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps

build_dir=${ZQ_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir"

export LP_NUM_THREADS=2
export VXSDKBASE_STRICT=1
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

ctest_cmd=(ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j"$(nproc)" "$@")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1200x24" "${ctest_cmd[@]}"
fi
exec "${ctest_cmd[@]}"

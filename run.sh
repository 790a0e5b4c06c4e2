#!/usr/bin/env bash
# Builds what is missing, writes the sample case into out/sample and opens its
# summary in the main program (the window opens on the case's XY plot).
# With a display the window stays open for you. Without one the program runs
# under Xvfb: a screenshot of its main window goes to out/mainwindow.png and
# the program ends. In both cases the showcase adds what the program cannot
# show yet: the case's 3D grid plot, out/gridplot.png.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps

build_dir=${ZQ_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir"

if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
tools=$PWD/tools
out=$PWD/out
bin=$(cd "$build_dir/bin" && pwd)
# The program keeps the plot state of a summary in the working folder.
mkdir -p "$out/sample"
cd "$out/sample"
"$bin/zqsamplecase" . ZQSAMPLE

if [ -n "${DISPLAY:-}" ]; then
  "$bin/zqshowcase" "$out" ZQSAMPLE.EGRID
  exec "$bin/vantrexzq" ZQSAMPLE.UNSMRY
fi
screen=(-a -s "-screen 0 1920x1200x24")
xvfb-run "${screen[@]}" "$tools/screenshot-main-window" "$bin/vantrexzq" "$out/mainwindow.png" ZQSAMPLE.UNSMRY
xvfb-run "${screen[@]}" "$bin/zqshowcase" "$out" ZQSAMPLE.EGRID

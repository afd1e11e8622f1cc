#!/bin/sh
# Builds the benchmarks in build-bench/ (Release) and runs them offscreen.
#   bench/run.sh              every bench/bench_<area>.cpp binary in turn
#   bench/run.sh NAME [ARGS]  one of them (e.g. bench_foldersize), ARGS to it
# Each prints its goals as name=ratio lines after Google Benchmark's table.
# SALVO_BENCH_DIR chooses where generated trees go (default /tmp).
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSALVO_BUILD_BENCH=ON -DSALVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target salvo_benchmarks
export QT_QPA_PLATFORM=offscreen
if [ $# -gt 0 ]; then
    name="$1"
    shift
    exec "build-bench/bin/$name" "$@"
fi
for bench in build-bench/bin/bench_*; do
    echo "== $(basename "$bench")"
    "$bench"
done

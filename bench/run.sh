#!/bin/sh
# Builds the benchmarks in build-bench/ and runs them. Extra arguments go to
# the benchmark (e.g. --benchmark_filter=WalkAgainstDu). SALVO_BENCH_DIR
# chooses where the generated tree goes (default /tmp).
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSALVO_BUILD_BENCH=ON -DSALVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench_foldersize
exec build-bench/bin/bench_foldersize "$@"

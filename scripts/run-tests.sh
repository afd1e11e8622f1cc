#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# Usage: scripts/run-tests.sh [BUILD_DIR [extra cmake arguments...]]
#   (default BUILD_DIR: build/ in the repository)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup-common.sh"

build_dir="${1:-$SALVO_ROOT/build}"
[ $# -gt 0 ] && shift
salvo_install_packages
salvo_build "$build_dir" "" "$@"
cd "$build_dir"
exec ctest --output-on-failure -j"$(nproc)"

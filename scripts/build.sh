#!/usr/bin/env bash
# Configures and builds into build/ (or $VT_BUILD_DIR); $VT_BUILD_JOBS caps
# the parallel jobs (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${VT_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${VT_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$BUILD_DIR" ${VT_BUILD_JOBS:+-j "$VT_BUILD_JOBS"}

#!/usr/bin/env bash
# Builds the command tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ and runs them: every undo and redo must leave no leak and no
# dangling object. Pass -jN to limit the build (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:--j$(nproc)}"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_QUICK_BUILD=ON -DVT_SANITIZE=ON \
  -DVT_BUILD_GUI=OFF -DVT_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan "$jobs" --target test_commands test_commands_objects test_commands_pages
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan "$jobs" -R '^(CmdTransaction|SelectionCmd|DocModelCmd|CGridGuideCmd|CommandCapture|RandomEdits|ObjectCommands|PageCommands)\.' \
  --output-on-failure

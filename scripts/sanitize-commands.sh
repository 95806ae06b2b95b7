#!/usr/bin/env bash
# Builds the command tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ and runs them: every undo and redo must leave no leak and no
# dangling object. Pass -jN to limit the build (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:--j$(nproc)}"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" \
  -DVT_SANITIZE=ON -DVT_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan "$jobs" --target test_commands test_commands_objects test_commands_pages test_commands_text test_commands_site
ctest --test-dir build-asan "$jobs" --output-on-failure \
  -R '^(CmdTransaction|SelectionCmd|DocModelCmd|CGridGuideCmd|CommandCapture|RandomEdits|ObjectCommands|PageCommands|PictureCommands|UserDetailsCommands|PictureFrameCommands|InsertTemplateCommand|InsertDocumentCommand|TemplatePages|PathTextEditCommand|TextImportCommand|AutoFlowCommand|FrameCommands)\.'

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; GUI tests run under
# a virtual display when there is none. Fuzz targets run briefly first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# A test run needs no debug information, and the test programs' own code is
# compiled lightly (the libraries keep their optimisation); sources compile in
# batches, and warnings are errors. The same flags as a developer's
# -DVT_QUICK_BUILD=ON build, so that one compiler cache serves both.
scripts/build.sh -DVT_QUICK_BUILD=ON -DVT_UNITY_BUILD=ON -DVT_WERROR=ON
# Includes keep to the layers (module lists written by the build above).
python3 scripts/check-layers.py "${VT_BUILD_DIR:-build}"

# Fuzz targets: a clang build of the platform's readers only (in batches),
# each target run for a few seconds.
if [ -n "$(find fuzz -mindepth 2 -name CMakeLists.txt -print -quit)" ]; then
  # Line tables are all a sanitizer report needs; -O1 as usual for fuzzing.
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr" \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr" \
    -DVT_BUILD_FUZZ=ON -DVT_FUZZ_READERS_ONLY=ON -DVT_UNITY_BUILD=ON \
    -DVT_BUILD_GUI=OFF -DVT_BUILD_TESTS=OFF -DVT_BUILD_BENCH=OFF >/dev/null
  # Only the fuzz targets and what they link, not the whole core.
  targets=$(ninja -C build-fuzz -t targets all | grep -o '^fuzz_[A-Za-z0-9_]*' | sort -u)
  cmake --build build-fuzz --target $targets
  # The targets of this configuration, not whatever an earlier one left.
  for t in $targets; do
    f=$(find build-fuzz/fuzz -type f -executable -name "$t")
    corpus="fuzz/corpus/$(basename "$f" | sed 's/^fuzz_//')"
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "Fuzzing $(basename "$f") for ${VT_FUZZ_SECONDS:-10} s"
    "$f" -max_total_time="${VT_FUZZ_SECONDS:-10}" -rss_limit_mb=2048 "$work" >"$work.log" 2>&1 \
      || { tail -50 "$work.log"; exit 1; }
    rm -rf "$work" "$work.log"
  done
fi

# Last, so that the output ends with the test summary.
run_ctest() {
  ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
}
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f run_ctest); run_ctest"
else
  run_ctest
fi

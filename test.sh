#!/usr/bin/env bash
# Installs what is missing, builds, runs the tests under ASan and UBSan, and then each fuzz target for a while.
# Arguments go to the tests' ctest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

install_packages

say "Checking formatting and layering"
find src standin tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -P "$(nproc)" -n 50 clang-format-19 --dry-run -Werror
tools/check_layers.sh

build release hullbreak hullbreak-standin hullbreak-bench
build sanitize platform-tests standin-tests game-tests
build fuzz fuzz-targets

say "Running the tests"
ctest --preset sanitize --parallel "$(nproc)" "$@"

say "Fuzzing each target briefly"
ctest --preset fuzz --parallel "$(nproc)"

#!/usr/bin/env bash
# Runs clang-tidy over the program's sources. It takes some minutes, so CI does not.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-tidy
scripts/build.sh debug

# Without the one option that only GCC knows.
mkdir -p build-debug/tidy
sed 's/ -fno-gnu-unique//' build-debug/compile_commands.json >build-debug/tidy/compile_commands.json
# clang-tidy counts the warnings it found in system headers and did not show; only what it shows is ours.
git ls-files '*.cpp' ':!tests' | xargs -P "$(nproc)" -n 1 clang-tidy -p build-debug/tidy --quiet 2>&1 |
    { grep -Ev '^[0-9]+ warnings? generated\.$' || true; }

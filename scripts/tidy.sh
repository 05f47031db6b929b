#!/usr/bin/env bash
# Runs clang-tidy over the program's sources. It takes some minutes, so CI does not.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-tidy
scripts/build.sh debug
git ls-files '*.cpp' ':!tests' | xargs -P "$(nproc)" -n 1 clang-tidy -p build-debug --quiet

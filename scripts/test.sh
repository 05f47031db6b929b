#!/usr/bin/env bash
# Usage: test.sh [preset [ctest option...]]
# Builds and runs all tests. No display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}

scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"

#!/usr/bin/env bash
# Usage: build.sh [preset [target...]]
# Installs what is missing and builds. The default is everything, optimised, in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
targets=("${@:2}")

scripts/install-packages.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target "${targets[@]:-all}"

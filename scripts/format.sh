#!/usr/bin/env bash
# Formats all sources. With --check it changes nothing and fails if any is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)

find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format "${mode[@]}"

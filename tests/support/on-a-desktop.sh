#!/bin/sh
# Usage: on-a-desktop.sh <program> [argument...]
# Runs the program on the X server that xvfb-run has started for it, once a window manager is ready there.
set -eu
ready=$(mktemp -u)
mkfifo "$ready"
trap 'rm -f "$ready"' EXIT
openbox --sm-disable --startup "sh -c 'echo > $ready'" >/dev/null 2>&1 &
read -r _ <"$ready"
"$@"

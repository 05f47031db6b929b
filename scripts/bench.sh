#!/usr/bin/env bash
# Measures speed and memory, as medians of paired runs, on an X server of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${BENCH_HAS_DISPLAY:-} ]]; then
    scripts/build.sh release bench_bare bench_quillpost >&2
    BENCH_HAS_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24 -noreset' scripts/bench.sh
fi

runs=11
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for contacts in 0 10000 100000; do
    folder=$work/$contacts/zentrik/Quillpost
    mkdir -p "$folder"
    printf '[general]\nupdate=0\n[development]\nupdateurl=http://127.0.0.1:1/\n' >"$folder/settings.ini"
    printf '[Outbox]\ngateway=Local outbox\n' >"$folder/accounts.ini"
    seq "$contacts" | awk '{ printf "[Contact %d]\nnumber=07%08d\n", $1 * 7919 % 1000003, $1 }' >"$folder/contacts.ini"
done

# measure SERIES CONTACTS COMMAND...
measure() {
    STARTED_NS=$(date +%s%N) XDG_CONFIG_HOME=$work/$2 "${@:3}" 2>/dev/null >>"$work/$1.txt"
}

for ((run = 0; run < runs; ++run)); do
    measure bare 0 build/tests/bench/bench_bare
    measure empty 0 build/bin/bench_quillpost use
    measure full 10000 build/bin/bench_quillpost start
    measure small 10000 build/bin/bench_quillpost contacts
    measure large 100000 build/bin/bench_quillpost contacts
done

figures() { awk -v name="$2" '$1 == name { print $2 }' "$work/$1.txt"; }
median() { sort -g | sed -n "$((runs / 2 + 1))p"; }

# compare TITLE FIGURE SERIES YARDSTICK GOAL
compare() {
    ratio=$(paste <(figures "$3" "$2") <(figures "$4" "$2") | awk '{ print $1 / $2 }' | median)
    printf '%-62s %6.2fx  (goal %sx)\n' "$1" "$ratio" "$5"
}

export LC_ALL=C
compare 'Start until shown, against a bare window' start_ms empty bare 1.5
compare 'Peak memory, against a bare window' peak_kb empty bare 1.5
compare 'Processor time of a start with 10,000 contacts, against none' start_cpu_ms full empty 2
compare 'Reading and saving 100,000 contacts, against 10,000' contacts_ms large small 13
compare 'A key press in 1,000 characters, against a bare editor' key_us empty bare 3
printf '%-62s %6.2f%%  (goal 1%%)\n' 'Idle load' "$(figures empty idle_percent | median)"

#!/usr/bin/env bash
# Fuzzes the readers of outside input, one after another, and stops at the first finding.
#
#     tools/fuzz/run.sh [SECONDS [tables|templates|save|richtext]...]
#
# What a fuzzer has learnt stays in build/fuzz/corpus. A finding is written to build/fuzz/findings;
# `build/fuzz/fuzz_<reader> FILE` shows it again.
set -euo pipefail
source "$(dirname "$0")/../setup.sh"

seconds=${1:-600}
readers=("${@:2}")
[ ${#readers[@]} -gt 0 ] || readers=(tables templates save richtext)

# Each of these writes a reader's first inputs into the folder $1.

seed_tables() {
    local table name
    for table in assets/refdata/*.txt; do
        name=$(basename "$table" .txt)
        { echo "$name"; sed -n 2,5p "$table"; } >"$1/$name"
    done
}

seed_templates() {
    local template
    find assets -name '*.yaml' -size -1200c | while read -r template; do
        grep -v '^ *#' "$template" >"$1/${template//\//_}"
    done
}

seed_save() {
    echo '{"ints": {"a": -2147483648, "b": 7}, "floats": {"c": 3.4e38, "d": 0.1}, "strings":
        {"amount": "1.5E+20", "stamp": "1705226400", "date": "1/14/2024 12:00:00 AM"}}' >"$1/save"
}

seed_richtext() {
    echo 'Get <color=#FF8800>{0:.00}</color> <size=48>{1:0.#%} 火腿</size> {{é}} {2}' >"$1/text"
}

# The words that the readers compare their input with, as a dictionary for libFuzzer.
words() {
    grep -rohE '"[A-Za-z/=+]{1,16}"' src/engine | sort -u
    printf '"%s"\n' 0 -1 1e-30 3e38 -3e38 2147483647 -2147483648 nan inf
}

# Clang 14, Debian 12's default, cannot compile the standard library's ranges.
need "${GAME_PACKAGES[@]}" clang-16 libclang-rt-16-dev llvm-16
build fuzz "${readers[@]/#/fuzz_}"
words >build/fuzz/words.dict

mkdir -p build/fuzz/findings
started=$(mktemp)
trap 'rm -f "$started"' EXIT

for reader in "${readers[@]}"; do
    corpus=build/fuzz/corpus/$reader
    mkdir -p "$corpus"
    "seed_$reader" "$corpus"
    status=0
    "build/fuzz/fuzz_$reader" "$corpus" -dict=build/fuzz/words.dict -max_total_time="$seconds" \
        -max_len=1200 -timeout=25 -entropic_scale_per_exec_time=1 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/findings/$reader-" || status=$?
    if [ $status -ne 0 ]; then
        echo "The $reader fuzzer stopped with status $status. What it found:" >&2
        find build/fuzz/findings -name "$reader-*" -newer "$started" >&2
        exit 1
    fi
done
echo "Fuzzing: ${#readers[@]} passed, 0 failed"

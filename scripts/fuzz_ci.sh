#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan+UBSan), replays each over its stored corpus
# (seeds/ and regressions/ beside it, listed in build-fuzz/fuzz/targets.tsv), then fuzzes each
# for a fixed number of runs. Any crash, leak, hang or failed check fails the script; the input
# that caused it is kept in build-fuzz/findings/, the output in build-fuzz/fuzz-logs/.
#
# Arguments go to the configure step (e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache). The
# environment sets the fuzzing: PK_FUZZ_RUNS (executions per target, 20000), PK_FUZZ_MAX_TIME
# (seconds per target at most, 60), PK_FUZZ_SEED (1; the same seed gives the same inputs),
# PK_FUZZ_JOBS (targets fuzzed at once, one per processor), PK_FUZZ_TARGETS (a regular
# expression choosing targets by name, all by default).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${PK_FUZZ_RUNS:-20000}
max_time=${PK_FUZZ_MAX_TIME:-60}
seed=${PK_FUZZ_SEED:-1}
jobs=${PK_FUZZ_JOBS:-$(nproc)}
only=${PK_FUZZ_TARGETS:-.}

cmake --preset fuzz "$@"
cmake --build --preset fuzz

build=$PWD/build-fuzz
findings=$build/findings
logs=$build/fuzz-logs
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
rm -rf "$findings" "$logs"
mkdir -p "$findings" "$logs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# A failed step leaves its name in the results folder and shows the end of its log.
fail() {
    local name=$1 phase=$2 log=$3
    echo "FAILED: $name ($phase); the end of $log:"
    tail -n 40 "$log" | sed 's/^/    /'
    touch "$results/failed: $name ($phase)"
}

# Every file of the stored corpus, each run once and whole (no length limit).
replay() {
    local name=$1 binary=$2 store=$3
    local log=$logs/$name.replay.log
    local inputs
    mapfile -t inputs < <(find "$store/seeds" "$store/regressions" -type f 2>/dev/null | sort)
    if [ ${#inputs[@]} -eq 0 ]; then
        echo "FAILED: $name has no stored corpus in $store"
        touch "$results/failed: $name (no corpus)"
    elif "$binary" -artifact_prefix="$findings/$name-replay-" "${inputs[@]}" >"$log" 2>&1; then
        echo "replay $name: ${#inputs[@]} inputs"
    else
        fail "$name" replay "$log"
    fi
}

# New inputs go to a scratch folder, never into the stored corpus.
fuzz() {
    local name=$1 binary=$2 max_len=$3 store=$4
    local log=$logs/$name.fuzz.log
    local dirs=("$results/corpus-$name" "$store/seeds")
    [ -d "$store/regressions" ] && dirs+=("$store/regressions")
    mkdir -p "${dirs[0]}"
    local started ended executed
    started=$(date +%s.%N)
    if "$binary" -seed="$seed" -runs="$runs" -max_total_time="$max_time" -max_len="$max_len" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -print_funcs=0 \
        -artifact_prefix="$findings/$name-" "${dirs[@]}" >"$log" 2>&1; then
        ended=$(date +%s.%N)
        executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        awk -v n="${executed:-0}" -v s="$started" -v e="$ended" -v name="$name" \
            -v len="$max_len" 'BEGIN { printf "fuzz %s: %d executions in %.0f s, %.0f/s, \
max_len %s\n", name, n, e - s, n / (e - s), len }'
    else
        fail "$name" fuzz "$log"
    fi
}

mapfile -t targets < <(awk -F'\t' -v only="$only" '$1 ~ only' "$build/fuzz/targets.tsv")
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz target matches '$only'"
    exit 1
fi
for line in "${targets[@]}"; do
    IFS=$'\t' read -r name binary max_len store <<<"$line"
    replay "$name" "$binary" "$store"
done
for line in "${targets[@]}"; do
    IFS=$'\t' read -r name binary max_len store <<<"$line"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    fuzz "$name" "$binary" "$max_len" "$store" &
done
wait

shopt -s nullglob
failures=("$results"/failed:*)
if [ ${#failures[@]} -gt 0 ]; then
    printf '%s\n' "${failures[@]##*/}"
    echo "fuzzing found faults: the inputs are in $findings/, the logs in $logs/"
    exit 1
fi
echo "fuzzing: ${#targets[@]} targets clean"

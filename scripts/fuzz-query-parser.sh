#!/usr/bin/env bash
# Fuzzes the backend's parsers with libFuzzer (clang, address and undefined-behaviour
# sanitizers), sharing the given number of seconds (default 60) between two targets: the
# REST query-string parser with the SQL builder, and the JSON body reader with the SQL builder.
#   fuzz-query-parser.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "fuzz-query-parser: SECONDS must be a number" >&2; exit 2; }
clang=clang++-19
command -v "$clang" >/dev/null || { echo "fuzz-query-parser: $clang is missing; run scripts/install-deps" >&2; exit 1; }
out=build/fuzz
src=server/src
each=$(((seconds + 1) / 2))

# fuzz TARGET SEEDS MAX_LEN SOURCES...: builds the target and runs it for its share of the time.
fuzz() {
  local target=$1 seeds=$2 max_len=$3
  shift 3
  mkdir -p "$out/$target-corpus"
  "$clang" -std=c++2b -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" "server/fuzz/$target.cpp" "$@" -o "$out/$target"
  # New findings are kept under build/fuzz; the seeds in the repository stay as they are.
  "$out/$target" -max_total_time="$each" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
    "$out/$target-corpus" "$seeds" 2>&1 | tail -n 12
}

fuzz query_parser_fuzz server/fuzz/corpus 4096 "$src/rest/query_parser.cpp" "$src/rest/sql_builder.cpp"
fuzz json_body_fuzz server/fuzz/json-corpus 262144 "$src/common/json_parse.cpp" \
  "$src/rest/query_parser.cpp" "$src/rest/sql_builder.cpp"

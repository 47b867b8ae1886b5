#!/usr/bin/env bash
# Fuzzes the REST query-string parser and SQL builder with libFuzzer (clang, address and
# undefined-behaviour sanitizers) for the given number of seconds (default 60).
#   fuzz-query-parser.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "fuzz-query-parser: SECONDS must be a number" >&2; exit 2; }
clang=clang++-19
command -v "$clang" >/dev/null || { echo "fuzz-query-parser: $clang is missing; run scripts/install-deps" >&2; exit 1; }
out=build/fuzz
mkdir -p "$out/corpus"
src=server/src
"$clang" -std=c++2b -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$src" server/fuzz/query_parser_fuzz.cpp "$src/rest/query_parser.cpp" "$src/rest/sql_builder.cpp" \
  -o "$out/query_parser_fuzz"
# New findings are kept in build/fuzz/corpus; the seeds in the repository stay as they are.
"$out/query_parser_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
  "$out/corpus" server/fuzz/corpus 2>&1 | tail -n 12

#!/usr/bin/env bash
# Backend figures, each a ratio against a baseline run beside it on the same machine:
#   (d) GET one row by primary key through /rest/v1 at 10 clients ÷ pgbench running the same
#       statements (the caller's role and claims, then the query, pipelined) with 10 clients
#   (e) inserting one row through /rest/v1 ÷ pgbench running the same insert
#   (f) password sign-ins per second × one argon2id check's time ÷ cores
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${BENCH_SECONDS:-10}
rounds=${BENCH_ROUNDS:-3}
pgbench=/usr/lib/postgresql/15/bin/pgbench

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
data=$(mktemp -d "${TMPDIR:-/tmp}/dovrane-bench.XXXXXX")
export DOVRANE_DATA_DIR=$data DOVRANE_PORT=$(free_port) DOVRANE_PG_PORT=$(free_port) DOVRANE_PG_EPHEMERAL=1
export DOVRANE_RATE_LIMIT_PER_MINUTE=1000000000
trap 'scripts/local-backend.sh stop >/dev/null 2>&1 || true; rm -rf "$data"' EXIT
scripts/local-backend.sh start
url=http://127.0.0.1:$DOVRANE_PORT
key=$(scripts/local-backend.sh anon-key)
pg_dir=$(scripts/local-backend.sh pg-dir)

json() { python3 -c "import json,sys; print(json.load(sys.stdin)$1)"; }
email="bench-$RANDOM@example.com"
session=$(curl -sf "$url/auth/v1/signup" -H "apikey: $key" -H 'Content-Type: application/json' \
  -d "{\"email\":\"$email\",\"password\":\"correct horse battery\"}")
token=$(json "['access_token']" <<<"$session")
uid=$(json "['user']['id']" <<<"$session")
auth=(-H "apikey: $key" -H "Authorization: Bearer $token" -H 'Content-Type: application/json')
curl -sf "$url/rest/v1/users" "${auth[@]}" -d "{\"uid\":\"$uid\",\"email\":\"$email\",\"display_name\":\"Bench\",\"role\":\"tradesman\",\"country\":\"GB\",\"trades\":[]}" >/dev/null
property=$(curl -sf "$url/rest/v1/properties?select=id" "${auth[@]}" -H 'Prefer: return=representation' \
  -H 'Accept: application/vnd.pgrst.object+json' -d "{\"address\":\"1 Bench Road\",\"member_uids\":[\"$uid\"]}" | json "['id']")
claims=$(python3 -c "import base64,sys; p=sys.argv[1].split('.')[1]; print(base64.urlsafe_b64decode(p+'='*(-len(p)%4)).decode())" "$token")
# The backend hands PostgreSQL the claims as it verified them: compact, keys sorted.
claims=$(python3 -c "import json,sys; print(json.dumps(json.loads(sys.argv[1]), separators=(',',':'), sort_keys=True))" "$claims")

rest_rps() { # METHOD PATH BODY PREFER CONNECTIONS
  BENCH_METHOD=$1 BENCH_BODY=$3 BENCH_PREFER=$4 BENCH_APIKEY=$key BENCH_TOKEN=${BENCH_TOKEN-$token} \
    wrk -t2 -c"$5" -d"${seconds}s" -s bench/backend/headers.lua "$url$2" 2>/dev/null | sed -n 's/^Requests\/sec: *//p'
}
pg_tps() { # SCRIPT_FILE
  "$pgbench" -n -M prepared -c10 -j2 -T"$seconds" -h "$pg_dir" -p "$DOVRANE_PG_PORT" -U authenticator \
    -D role=authenticated -D "claims=$claims" -D "id=$property" -D "body=[{\"created_by_uid\":\"$uid\",\"name\":\"Bench\"}]" \
    -f "$1" dovrane 2>/dev/null | sed -n 's/^tps = \([0-9.]*\) .*/\1/p'
}
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

scripts=$(mktemp -d)
cat >"$scripts/get.sql" <<'SQL'
\startpipeline
SELECT set_config('role', :role, true), set_config('request.jwt.claims', :claims, true);
SELECT coalesce(json_agg(_r), '[]')::text, count(*) FROM (SELECT _t.* FROM "dovrane"."properties" AS _t WHERE (_t."id" = :id)) _r;
\endpipeline
SQL
cat >"$scripts/insert.sql" <<'SQL'
\startpipeline
SELECT set_config('role', :role, true), set_config('request.jwt.claims', :claims, true);
INSERT INTO "dovrane"."clients" AS _t ("created_by_uid", "name") SELECT "created_by_uid", "name" FROM json_populate_recordset(NULL::"dovrane"."clients", :body::json);
\endpipeline
SQL

ratios_get=(); ratios_insert=()
for round in $(seq "$rounds"); do
  r=$(rest_rps GET "/rest/v1/properties?id=eq.$property" "" "" 10); p=$(pg_tps "$scripts/get.sql")
  echo "   round $round get: rest $r req/s, pgbench $p tps"
  ratios_get+=("$(python3 -c "print(round($r/$p, 3))")")
  r=$(rest_rps POST "/rest/v1/clients" "{\"created_by_uid\":\"$uid\",\"name\":\"Bench\"}" "return=minimal" 10); p=$(pg_tps "$scripts/insert.sql")
  echo "   round $round insert: rest $r req/s, pgbench $p tps"
  ratios_insert+=("$(python3 -c "print(round($r/$p, 3))")")
done
echo "(d) GET one row by key, REST ÷ pgbench (target ≥ 0.85): $(printf '%s\n' "${ratios_get[@]}" | median)"
echo "(e) insert one row, REST ÷ pgbench (target ≥ 0.8): $(printf '%s\n' "${ratios_insert[@]}" | median)"

gcc -O2 -o "$scripts/password_hash" bench/backend/password_hash.c -lsodium
hash=$("$scripts/password_hash")
cores=$(nproc)
signins=$(BENCH_TOKEN="" rest_rps POST "/auth/v1/token?grant_type=password" "{\"email\":\"$email\",\"password\":\"correct horse battery\"}" "" "$cores")
echo "   sign-ins: $signins per second; one argon2id check: ${hash}s; cores: $cores"
echo "(f) sign-ins per second × hash time ÷ cores (target ≥ 0.8): $(python3 -c "print(round($signins*$hash/$cores, 3))")"
rm -rf "$scripts"

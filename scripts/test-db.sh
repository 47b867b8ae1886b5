#!/usr/bin/env bash
# The database test suite: a throw-away PostgreSQL cluster in a temporary
# directory, every migration applied from scratch (twice, to prove a second
# run changes nothing), then the pgTAP tests of server/sql/tests run by
# pg_prove. The cluster and its directory are removed however the run ends.
#
#   test-db.sh [TEST_FILE...]     default: every server/sql/tests/*_test.sql
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd -P)
root=$(cd "$here/.." && pwd -P)
tests_dir=$root/server/sql/tests
pg_bin=/usr/lib/postgresql/15/bin
export PATH="$pg_bin:$PATH"

missing=()
[[ -x $pg_bin/initdb ]] || missing+=(postgresql-15)
[[ -f /usr/share/postgresql/15/extension/pgtap.control ]] || missing+=(postgresql-15-pgtap)
command -v pg_prove >/dev/null || missing+=(libtap-parser-sourcehandler-pgtap-perl)
if (( ${#missing[@]} )); then
  echo "test-db: missing Debian packages: ${missing[*]} (run scripts/install-deps)" >&2
  exit 1
fi

if (( $# )); then
  tests=()
  for t in "$@"; do
    [[ -f $t ]] || { echo "test-db: no such test file: $t" >&2; exit 1; }
    tests+=("$(realpath "$t")")
  done
else
  tests=("$tests_dir"/*_test.sql)
fi

workdir=$(mktemp -d "${TMPDIR:-/tmp}/dovrane-db-test.XXXXXX")
cleanup() {
  "$here/pg-cluster.sh" stop "$workdir" || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# Only a unix socket inside the private directory is opened, so the port
# number just names the socket and cannot collide with anything.
port=54329
"$here/pg-cluster.sh" start "$workdir" "$port" --ephemeral

admin_url=$("$here/pg-cluster.sh" url "$workdir" "$port" postgres)
psql "$admin_url" --no-psqlrc -q -v ON_ERROR_STOP=1 -c 'CREATE DATABASE dovrane_test'
url=$("$here/pg-cluster.sh" url "$workdir" "$port" dovrane_test)

"$here/db-migrate.sh" "$url"
second_run=$("$here/db-migrate.sh" "$url")
if [[ -n $second_run ]]; then
  echo "test-db: a second migration run was not a no-op:" >&2
  echo "$second_run" >&2
  exit 1
fi

psql "$url" --no-psqlrc -q -v ON_ERROR_STOP=1 \
  -c 'SET client_min_messages = warning' \
  -c 'CREATE EXTENSION pgtap' \
  -c 'CREATE EXTENSION dblink'

cd "$tests_dir"
pg_prove --host "$workdir" --port "$port" --username postgres --dbname dovrane_test \
  --jobs 2 --pset tuples_only=1 "${tests[@]}"

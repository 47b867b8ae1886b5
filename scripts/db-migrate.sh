#!/usr/bin/env bash
# Applies server/sql/migrations/V###__name.sql in version order, each file in
# its own transaction together with its row in dovrane_meta.schema_migrations,
# so a file is applied exactly once. A file changed after it was applied stops
# the run (its checksum no longer matches).
#
#   db-migrate.sh [--hosted] CONNECTION_STRING
#
# --hosted skips the local stand-ins (files named V###__local_*.sql) for a
# project whose auth and storage schemas already exist (a hosted Supabase).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd -P)
migrations=${DOVRANE_MIGRATIONS_DIR:-$here/../server/sql/migrations}
psql_bin=${PSQL:-psql}
if ! command -v "$psql_bin" >/dev/null && [[ -x /usr/lib/postgresql/15/bin/psql ]]; then
  psql_bin=/usr/lib/postgresql/15/bin/psql
fi

hosted=no
if [[ ${1:-} == --hosted ]]; then hosted=yes; shift; fi
[[ $# -eq 1 && -n $1 ]] || { echo "usage: db-migrate.sh [--hosted] CONNECTION_STRING" >&2; exit 2; }
url=$1

[[ -d $migrations ]] || { echo "db-migrate: no migrations directory at $migrations" >&2; exit 1; }

# One psql session runs everything: it takes an advisory lock so that two
# runners never interleave, then applies or verifies every file in turn.
script=$(mktemp)
trap 'rm -f "$script"' EXIT
{
  echo '\set ON_ERROR_STOP 1'
  echo '\set QUIET 1'
  echo "SET client_min_messages = warning;"
  echo "SELECT pg_advisory_lock(hashtext('dovrane.schema_migrations')) AS locked \\gset"
  echo "CREATE SCHEMA IF NOT EXISTS dovrane_meta;"
  echo "CREATE TABLE IF NOT EXISTS dovrane_meta.schema_migrations (
    version text PRIMARY KEY,
    name text NOT NULL,
    checksum text NOT NULL,
    applied_at timestamptz NOT NULL DEFAULT now());"
  echo "REVOKE ALL ON SCHEMA dovrane_meta FROM PUBLIC;"
  count=0
  seen=""
  while IFS= read -r file; do
    base=$(basename "$file")
    if [[ ! $base =~ ^(V[0-9]{3})__([a-z0-9_]+)\.sql$ ]]; then
      echo "db-migrate: file name must look like V001__some_name.sql: $base" >&2
      exit 1
    fi
    version=${BASH_REMATCH[1]}
    name=${BASH_REMATCH[2]}
    [[ $file != *"'"* ]] || { echo "db-migrate: path must not contain a quote: $file" >&2; exit 1; }
    [[ " $seen " != *" $version "* ]] || { echo "db-migrate: two files carry version $version" >&2; exit 1; }
    seen+=" $version"
    if [[ $hosted == yes && $name == local_* ]]; then continue; fi
    sum=$(sha256sum "$file" | cut -d' ' -f1)
    count=$((count + 1))
    cat <<EOF
SELECT count(*) > 0 AS applied, coalesce(bool_or(checksum <> '$sum'), false) AS changed
  FROM dovrane_meta.schema_migrations WHERE version = '$version' \\gset
\\if :changed
  DO \$\$ BEGIN RAISE EXCEPTION 'migration $base was changed after it was applied'; END \$\$;
\\elif :applied
\\else
  \\echo applying $base
  BEGIN;
  SET LOCAL search_path = pg_catalog, public;
  \\i '$file'
  INSERT INTO dovrane_meta.schema_migrations (version, name, checksum) VALUES ('$version', '$name', '$sum');
  COMMIT;
\\endif
EOF
  done < <(find "$migrations" -maxdepth 1 -name 'V*.sql' | sort)
  [[ $count -gt 0 ]] || { echo "db-migrate: no migrations found in $migrations" >&2; exit 1; }
  echo "SELECT pg_advisory_unlock(hashtext('dovrane.schema_migrations')) AS unlocked \\gset"
} >"$script"

"$psql_bin" "$url" --no-psqlrc -q -f "$script"

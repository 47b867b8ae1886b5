#!/usr/bin/env bash
# A private PostgreSQL 15 cluster kept entirely inside one directory: data in
# DIR/data, the unix socket in DIR, the log in DIR/postgres.log. It never
# touches the system cluster.
#
#   pg-cluster.sh start DIR PORT [--tcp] [--ephemeral]
#                                          create the cluster on first use, then start it
#   pg-cluster.sh stop DIR                 stop it (no error when it is not running)
#   pg-cluster.sh status DIR               exit 0 when it is running
#   pg-cluster.sh url DIR PORT [DB] [--tcp] print a libpq connection string
#
# The superuser is "postgres". Over the unix socket it is trusted (the socket
# lives in a directory only its owner and root can enter); with --tcp the
# cluster also listens on 127.0.0.1:PORT, where a password is required: a
# random one, kept in DIR/superuser.password (mode 0600). --ephemeral turns
# off durability (fsync) for throw-away test clusters; never use it for data
# that must survive a crash.
#
# initdb refuses to run as root, so as root the cluster belongs to the user
# named by DOVRANE_PG_USER (default "postgres"); otherwise to the caller.
set -euo pipefail

PG_BIN=${PG_BIN:-/usr/lib/postgresql/15/bin}
PG_USER=${DOVRANE_PG_USER:-postgres}

die() { echo "pg-cluster: $*" >&2; exit 1; }

usage() {
  sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

as_owner() {
  if [[ $EUID -eq 0 ]]; then
    runuser -u "$PG_USER" -- "$@"
  else
    "$@"
  fi
}

check_port() {
  if ! [[ $1 =~ ^[0-9]+$ ]] || (( $1 < 1024 || $1 > 65535 )); then
    die "PORT must be a number from 1024 to 65535, got '$1'"
  fi
}

# pg_ctl hands the server options to a shell, so the path must be plain.
check_plain_path() {
  [[ $1 =~ ^[A-Za-z0-9/._-]+$ ]] || die "directory path may hold only letters, digits and / . _ -: $1"
}

absolute_dir() {
  mkdir -p "$1"
  (cd "$1" && pwd -P)
}

init_cluster() {
  local dir=$1
  shift
  if [[ $EUID -eq 0 ]]; then
    id "$PG_USER" >/dev/null 2>&1 || die "user '$PG_USER' does not exist (set DOVRANE_PG_USER)"
    chown "$PG_USER" "$dir"
  fi
  chmod 0700 "$dir"
  local pwfile
  pwfile=$(mktemp "$dir/.pw.XXXXXX")
  head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n' >"$pwfile"
  [[ $EUID -eq 0 ]] && chown "$PG_USER" "$pwfile"
  as_owner "$PG_BIN/initdb" -D "$dir/data" -U postgres --pwfile="$pwfile" "$@" \
    --auth-local=trust --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; rm -f "$pwfile"; die "initdb failed"; }
  [[ $EUID -eq 0 ]] && chown root "$pwfile"
  mv "$pwfile" "$dir/superuser.password"
  chmod 0600 "$dir/superuser.password"
  # Only loopback TCP is ever opened; everything else is refused.
  cat >"$dir/data/pg_hba.conf" <<'EOF'
local   all  all                 trust
host    all  all  127.0.0.1/32   scram-sha-256
EOF
  [[ $EUID -eq 0 ]] && chown "$PG_USER" "$dir/data/pg_hba.conf"
  return 0
}

is_running() {
  [[ -f $1/data/postmaster.pid ]] && as_owner "$PG_BIN/pg_ctl" -D "$1/data" status >/dev/null 2>&1
}

cmd_start() {
  [[ $# -ge 2 ]] || usage
  local dir port tcp=no durability="" init_options=()
  check_plain_path "$1"
  dir=$(absolute_dir "$1"); port=$2; shift 2
  for arg in "$@"; do
    case $arg in
      --tcp) tcp=yes ;;
      --ephemeral)
        durability="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
        init_options=(--no-sync) ;;
      *) die "unknown option: $arg" ;;
    esac
  done
  check_port "$port"
  check_plain_path "$dir"
  # The socket path must fit in sun_path (107 bytes).
  (( ${#dir} + 20 < 107 )) || die "directory path too long for a unix socket: $dir"
  [[ -d $dir/data ]] || init_cluster "$dir" "${init_options[@]}"
  if is_running "$dir"; then
    echo "pg-cluster: already running in $dir" >&2
    return 0
  fi
  local listen="''"
  [[ $tcp == yes ]] && listen=127.0.0.1
  as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/postgres.log" -w -t 60 \
    -o "-p $port -k $dir -c listen_addresses=$listen $durability" \
    start >/dev/null || { tail -n 20 "$dir/postgres.log" >&2; die "could not start the cluster in $dir"; }
}

cmd_stop() {
  [[ $# -ge 1 ]] || usage
  local dir=$1
  [[ -d $dir/data ]] || return 0
  dir=$(cd "$dir" && pwd -P)
  is_running "$dir" || return 0
  as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w -t 60 stop >/dev/null
}

cmd_status() {
  [[ $# -ge 1 ]] || usage
  [[ -d $1 ]] || return 1
  is_running "$(cd "$1" && pwd -P)"
}

cmd_url() {
  [[ $# -ge 2 ]] || usage
  local dir port db=postgres tcp=no
  dir=$(cd "$1" && pwd -P) || die "no such directory: $1"
  port=$2; shift 2
  check_port "$port"
  for arg in "$@"; do
    case $arg in
      --tcp) tcp=yes ;;
      *) [[ $arg =~ ^[A-Za-z0-9_]+$ ]] || die "database name must be letters, digits and _"; db=$arg ;;
    esac
  done
  if [[ $tcp == yes ]]; then
    echo "postgresql://postgres:$(cat "$dir/superuser.password")@127.0.0.1:$port/$db"
  else
    echo "postgresql:///$db?host=$dir&port=$port&user=postgres"
  fi
}

case ${1:-} in
  start) shift; cmd_start "$@" ;;
  stop) shift; cmd_stop "$@" ;;
  status) shift; cmd_status "$@" ;;
  url) shift; cmd_url "$@" ;;
  *) usage ;;
esac

#!/usr/bin/env bash
# The local backend: a private PostgreSQL cluster and dovrane-backend, both inside one data
# directory. `make run`, the integration tests and the end-to-end tests all use this.
#
#   local-backend.sh start     create everything on first use, migrate, start both; the
#                              backend runs under a supervisor that restarts it if it dies
#   local-backend.sh stop      stop the supervisor and backend, then the database (no error
#                              when stopped)
#   local-backend.sh anon-key  print the anon key (made once, then reused)
#   local-backend.sh pg-dir    print the cluster's directory (its socket lives there)
#
# Settings (environment):
#   DOVRANE_DATA_DIR     default $XDG_DATA_HOME/dovrane, else ~/.local/share/dovrane
#   DOVRANE_PORT         backend port on 127.0.0.1, default 54321
#   DOVRANE_PG_PORT      the cluster's socket number, default 54322 (no TCP is opened)
#   DOVRANE_PG_EPHEMERAL set to 1 for throw-away test clusters (no fsync)
#   DOVRANE_BACKEND_BIN  default build/bin/dovrane-backend
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd -P)
root=$(cd "$here/.." && pwd -P)
data=${DOVRANE_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/dovrane}
port=${DOVRANE_PORT:-54321}
pg_port=${DOVRANE_PG_PORT:-54322}
backend=${DOVRANE_BACKEND_BIN:-$root/build/bin/dovrane-backend}
psql=/usr/lib/postgresql/15/bin/psql

die() { echo "local-backend: $*" >&2; exit 1; }

mkdir -p "$data"
data=$(cd "$data" && pwd -P)
# Private to its owner; as root, others may pass through (not list) so that the database
# user can reach its cluster inside. Everything inside is private on its own.
if [[ $EUID -eq 0 ]]; then chmod 0711 "$data"; else chmod 0700 "$data"; fi
export DOVRANE_DATA_DIR=$data DOVRANE_PORT=$port

# The cluster runs as the user who runs this, in $data/pg. initdb refuses root, so as root
# it runs as the postgres user, which needs a directory it can reach.
pg_dir=$data/pg
if [[ $EUID -eq 0 ]] && ! runuser -u "${DOVRANE_PG_USER:-postgres}" -- test -x "$data" 2>/dev/null; then
  pg_dir=/var/lib/dovrane/pg-$(printf %s "$data" | sha256sum | cut -c1-12)
  mkdir -p "$(dirname "$pg_dir")"
fi
export DOVRANE_DATABASE_URL="host=$pg_dir port=$pg_port dbname=dovrane user=authenticator"
export DOVRANE_ADMIN_DATABASE_URL="host=$pg_dir port=$pg_port dbname=dovrane user=postgres"

# supervisor.pid is the supervising loop; backend.pid the backend it runs at the moment.
backend_running() {
  [[ -f $data/supervisor.pid ]] && kill -0 "$(cat "$data/supervisor.pid")" 2>/dev/null
}

# Runs the backend and starts it again when it fails (killed, or a non-zero exit): after
# 0.5 s, doubling to at most 10 s, and giving up after 5 restarts within a minute (a backend
# that cannot start at all). TERM or INT stops the backend and then the loop.
supervise() {
  set +e
  local child='' stopping=0 status delay=0.5 started now
  local -a restarts=()
  trap 'stopping=1; [[ -n $child ]] && kill -TERM "$child" 2>/dev/null' TERM INT
  while ((!stopping)); do
    started=$(date +%s)
    "$backend" serve &
    child=$!
    echo "$child" >"$data/backend.pid"
    wait "$child"
    status=$?
    # A trapped signal ends the wait early; wait again for the backend's own exit.
    while kill -0 "$child" 2>/dev/null; do wait "$child"; status=$?; done
    ((stopping)) && break
    if ((status == 0)); then
      echo "local-backend: the backend stopped by itself"
      break
    fi
    now=$(date +%s)
    restarts=("${restarts[@]}" "$now")
    local -a recent=()
    for at in "${restarts[@]}"; do ((now - at < 60)) && recent+=("$at"); done
    restarts=("${recent[@]}")
    if ((${#restarts[@]} > 5)); then
      echo "local-backend: the backend keeps exiting (status $status); not restarting it again"
      break
    fi
    ((now - started >= 60)) && delay=0.5
    echo "local-backend: the backend exited with status $status; restarting it in ${delay}s"
    sleep "$delay" &
    wait $! || kill $! 2>/dev/null
    delay=$(awk -v d="$delay" 'BEGIN { d *= 2; print (d > 10 ? 10 : d) }')
  done
  rm -f "$data/backend.pid"
}

cmd_start() {
  [[ -x $backend ]] || die "no backend at $backend (run: cmake --build --preset release --target dovrane-backend)"
  "$backend" init 2>/dev/null || die "could not initialise $data"
  local options=()
  [[ ${DOVRANE_PG_EPHEMERAL:-0} == 1 ]] && options+=(--ephemeral)
  "$here/pg-cluster.sh" start "$pg_dir" "$pg_port" "${options[@]}"
  if ! "$psql" -h "$pg_dir" -p "$pg_port" -U postgres -d postgres -tAc "SELECT 1 FROM pg_database WHERE datname = 'dovrane'" | grep -q 1; then
    "$psql" -h "$pg_dir" -p "$pg_port" -U postgres -d postgres -qc "CREATE DATABASE dovrane" >/dev/null
  fi
  "$backend" migrate >/dev/null || die "the migrations failed"
  if backend_running; then
    echo "local-backend: already running on 127.0.0.1:$port" >&2
    return 0
  fi
  rm -f "$data/backend.pid"
  supervise </dev/null >>"$data/backend.log" 2>&1 &
  echo $! >"$data/supervisor.pid"
  for _ in $(seq 1 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "local-backend: listening on http://127.0.0.1:$port (data in $data)" >&2
      return 0
    fi
    backend_running || { tail -n 20 "$data/backend.log" >&2; die "the backend stopped while starting"; }
    sleep 0.1
  done
  stop_supervised
  tail -n 20 "$data/backend.log" >&2
  die "the backend did not start listening on port $port"
}

# Ends the supervisor and the backend; neither may outlive this.
stop_supervised() {
  if backend_running; then
    local supervisor child
    supervisor=$(cat "$data/supervisor.pid")
    child=$(cat "$data/backend.pid" 2>/dev/null || true)
    kill -TERM "$supervisor" 2>/dev/null || true
    for _ in $(seq 1 60); do kill -0 "$supervisor" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$supervisor" 2>/dev/null || true
    if [[ -n $child ]] && grep -qa dovrane-backend "/proc/$child/cmdline" 2>/dev/null; then
      kill -KILL "$child" 2>/dev/null || true
    fi
  fi
  rm -f "$data/supervisor.pid" "$data/backend.pid"
}

cmd_stop() {
  stop_supervised
  "$here/pg-cluster.sh" stop "$pg_dir"
}

cmd_anon_key() {
  # The key is public; it is kept so that the interface is not rebuilt for a new one each time.
  if [[ ! -s $data/anon.key ]]; then
    "$backend" anon-key >"$data/anon.key.partial"
    mv "$data/anon.key.partial" "$data/anon.key"
  fi
  cat "$data/anon.key"
}

case ${1:-} in
  pg-dir) echo "$pg_dir" ;;
  start) cmd_start ;;
  stop) cmd_stop ;;
  anon-key) cmd_anon_key ;;
  *) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
esac

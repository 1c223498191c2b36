#!/usr/bin/env bash
# Builds the release configuration in build/release and starts a program from it.
#
#   ./run.sh [orvan options]            builds orvan only and starts it
#   ./run.sh --demo [--veiculos N]      builds orvan and the development server, starts the server on the
#                                       program's own address (127.0.0.1:8515) with a moving fleet (2000
#                                       vehicles unless N is given) and orvan against it, in a working
#                                       folder and with a settings store and a data folder of its own
#                                       that are thrown away afterwards; the server stops when orvan exits
#   ./run.sh --qtv [qtv options]        builds qtv only and starts it
#
# ORVAN_BUILD=<dir> uses another build directory; ORVAN_COMPILAR=0 uses what is already built there;
# ORVAN_DEMO_LOG=<file> keeps the development server's output there.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh

modo=orvan
case "${1:-}" in
  --demo) modo=demo; shift ;;
  --qtv) modo=qtv; shift ;;
esac

pasta="${ORVAN_BUILD:-build/release}"
compilar() {
  [ "${ORVAN_COMPILAR:-1}" = 0 ] && return 0
  orvan_instalar_pacotes
  # The development server is built from the tests' scripted servers: the test tree is
  # configured, but only the targets asked for are built.
  cmake -S . -B "$pasta" $(orvan_gerador) -DCMAKE_BUILD_TYPE=Release -DORVAN_TESTS=ON -DORVAN_BENCH=OFF >/dev/null
  cmake --build "$pasta" -j"$(nproc)" --target "$@"
}

case "$modo" in
  orvan)
    compilar orvan
    exec "$pasta/orvan" "$@"
    ;;
  qtv)
    compilar qtv
    exec "$pasta/qtv/qtv" "$@"
    ;;
esac

# ---- demo ----
veiculos=2000
argumentos=()
while [ $# -gt 0 ]; do
  case "$1" in
    --veiculos) veiculos="${2:?--veiculos needs a number}"; shift 2 ;;
    *) argumentos+=("$1"); shift ;;
  esac
done
compilar orvan servidor_desenvolvimento

temporaria="$(mktemp -d -t orvan-demo.XXXXXX)"
servidor_pid=""
terminar() {
  if [ -n "$servidor_pid" ] && kill -0 "$servidor_pid" 2>/dev/null; then
    kill "$servidor_pid" 2>/dev/null || true
    wait "$servidor_pid" 2>/dev/null || true
  fi
  rm -rf "$temporaria"
}
trap terminar EXIT
trap 'exit 130' INT TERM

registro="${ORVAN_DEMO_LOG:-$temporaria/servidor.log}"
porta_pedida=8515

# Who holds a local TCP port, as "PID (command)", or nothing.
dono_porta() {
  local pid=""
  if command -v ss >/dev/null 2>&1; then
    pid="$(ss -Hltnp "sport = :$1" 2>/dev/null | sed -n 's/.*pid=\([0-9]*\).*/\1/p' | head -1)"
  fi
  if [ -z "$pid" ] && command -v lsof >/dev/null 2>&1; then
    pid="$(lsof -nP -t -iTCP:"$1" -sTCP:LISTEN 2>/dev/null | head -1)"
  fi
  [ -n "$pid" ] && echo "$pid ($(ps -o args= -p "$pid" 2>/dev/null | cut -c1-100))"
}

"$pasta/tests/servidor_desenvolvimento" --porta "$porta_pedida" --veiculos "$veiculos" >"$registro" 2>&1 &
servidor_pid=$!
porta=""
for _ in $(seq 1 200); do
  porta="$(sed -n 's/^Servidor de desenvolvimento em 127\.0\.0\.1:\([0-9]*\),.*/\1/p' "$registro")"
  fuso="$(sed -n 's/^Servidor de desenvolvimento em .*, fuso \([^)]*\)).*/\1/p' "$registro")"
  [ -n "$porta" ] && break
  kill -0 "$servidor_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$porta" ]; then
  if grep -q '^Não foi possível escutar' "$registro"; then
    dono="$(dono_porta "$porta_pedida" || true)"
    echo "The demo needs port $porta_pedida on 127.0.0.1, the program's own server address, and it is taken" >&2
    if [ -n "$dono" ]; then
      echo "by process $dono." >&2
      echo "Free it by ending that program (kill ${dono%% *}; an earlier demo also ends when its orvan is closed)," >&2
    else
      echo "(by a process this user cannot see; try: sudo ss -ltnp 'sport = :$porta_pedida')." >&2
      echo "Free it by ending that program," >&2
    fi
    echo "then run ./run.sh --demo again." >&2
  else
    echo "The development server did not start:" >&2
    cat "$registro" >&2
  fi
  exit 1
fi
# The number the server serves, which it tells when it is not the one asked.
servidos="$(sed -n 's/^Servidor de desenvolvimento em [^,]*, \([0-9]*\) ve.*/\1/p' "$registro")"
if [ -n "$servidos" ] && [ "$servidos" != "$veiculos" ]; then
  echo "The development server serves 1 to 50000 vehicles: --veiculos $veiculos gives $servidos." >&2
fi
echo "Development server on 127.0.0.1:$porta with ${servidos:-$veiculos} vehicles (log: $registro)."
echo "Log in with any user, login and password."

# The settings store of this run only: the login's names and the zone the server gives the demo
# user (so no restart is offered); nothing of the user's own. The server address is the
# program's own.
mkdir -p "$temporaria/config/Calvarro" "$temporaria/trabalho" "$temporaria/dados"
printf '[janLogin]\nusuario=demo\nlogin=demo\n\n[regiaoIdioma]\ntimeZone=%s\n' "$fuso" \
  >"$temporaria/config/Calvarro/vendaral.conf"

set +e
# The files the program writes by itself (the Google Earth files, ...) go to the run's own data
# folder, and it starts in a working folder of the run's own.
# The machine's clock reads in the demo user's zone, as it does on a desk in that zone: the windows
# that prefill "now" from the local clock show the same hour as the rest of the program.
programa="$(cd "$pasta" && pwd)/orvan"
(cd "$temporaria/trabalho" && TZ="$fuso" XDG_CONFIG_HOME="$temporaria/config" XDG_DATA_HOME="$temporaria/dados" "$programa" "${argumentos[@]+"${argumentos[@]}"}")
codigo=$?
set -e
exit "$codigo"

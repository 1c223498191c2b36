#!/usr/bin/env bash
# Builds the release configuration in build/release and starts a program from it.
#
#   ./run.sh [orvan options]            builds orvan only and starts it
#   ./run.sh --demo [--veiculos N]      builds orvan and the development server, starts the server on a
#                                       free local port with a moving fleet (2000 vehicles unless N is
#                                       given) and orvan against it, with a settings store of its own that
#                                       is thrown away afterwards; the server stops when orvan exits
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
"$pasta/tests/servidor_desenvolvimento" --porta 0 --veiculos "$veiculos" >"$registro" 2>&1 &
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
  echo "The development server did not start:" >&2
  cat "$registro" >&2
  exit 1
fi
echo "Development server on 127.0.0.1:$porta with $veiculos vehicles (log: $registro)."
echo "Log in with any user, login and password."

# The settings store of this run only: the server and port, and the zone the server gives the
# demo user (so no restart is offered); nothing of the user's own.
mkdir -p "$temporaria/config/Calvarro"
cat >"$temporaria/config/Calvarro/vendaral.conf" <<CONF
[janConfig]
servidor=127.0.0.1
porta=$porta

[janLogin]
usuario=demo
login=demo

[regiaoIdioma]
timeZone=$fuso
CONF

set +e
XDG_CONFIG_HOME="$temporaria/config" "$pasta/orvan" "${argumentos[@]+"${argumentos[@]}"}"
codigo=$?
set -e
exit "$codigo"

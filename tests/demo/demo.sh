#!/usr/bin/env bash
# The demo as a person runs it, against a tree already built: ./run.sh --demo starts the
# development server and orvan; Return in the login dialog logs in; the main window is closed
# (its question answered with Return). The session runs in Portuguese (the login dialog's title). Passes when the server saw the login, orvan ended with
# 0 and the server is gone. Runs under Xvfb. The demo's own address (8515) may be held by a demo
# or a test of another tree on the same machine: the test's server takes a free port instead.
#   demo.sh <source dir> <build dir> <operador_x>
set -uo pipefail
fonte="$1"; build="$2"; operador="$3"
registro="$(mktemp -t orvan-demo-teste.XXXXXX)"
trap 'rm -f "$registro"' EXIT
falhar() { echo "FALHOU: $*"; echo "--- servidor:"; cat "$registro"; exit 1; }

ORVAN_BUILD="$build" ORVAN_COMPILAR=0 ORVAN_DEMO_PORTA=0 ORVAN_DEMO_LOG="$registro" "$fonte/run.sh" --demo --veiculos 300 &
demo=$!
limite=$((SECONDS + 240))

until grep -q '^login: ' "$registro"; do
  kill -0 "$demo" 2>/dev/null || falhar "a demonstração terminou antes do login"
  [ "$SECONDS" -lt "$limite" ] || falhar "sem login em 240 s"
  "$operador" login >/dev/null
  sleep 0.3
done
servidor="$(sed -n 's/^Servidor de desenvolvimento em .*(pid \([0-9]*\),.*/\1/p' "$registro")"
[ -n "$servidor" ] || falhar "o servidor não disse seu pid"
echo "o servidor $servidor viu: $(grep '^login: ' "$registro" | head -1)"

# Close the window; a notice that pops up after the login holds it (its box is modal), so the
# boxes are answered with Return and the close is asked again until orvan ends.
fechada=$SECONDS
while kill -0 "$demo" 2>/dev/null; do
  [ "$SECONDS" -lt "$limite" ] || { kill "$demo"; falhar "orvan não terminou"; }
  "$operador" fechar >/dev/null
  sleep 0.3
  "$operador" confirmar >/dev/null
  sleep 0.3
done
wait "$demo"
codigo=$?
echo "orvan terminou $((SECONDS - fechada)) s depois do pedido de fechar"
[ "$codigo" -eq 0 ] || falhar "run.sh --demo terminou com $codigo"
! kill -0 "$servidor" 2>/dev/null || falhar "o servidor $servidor continua vivo"
echo "demonstração: login, saída e servidor encerrado"

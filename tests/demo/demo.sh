#!/usr/bin/env bash
# The demo as a person runs it, against a tree already built: ./run.sh --demo starts the
# development server and orvan; Return in the login dialog logs in; Ctrl+O opens the settings
# dialog (which puts the built-in server into the client state) and Escape cancels it; Ctrl+L
# logs off (its question answered with Return) and Return in the login dialog logs in again, on
# the address the program now holds; the main window is closed
# (its question answered with Return). The session runs in Portuguese (the login dialog's title).
# Passes when both logins finished (orvan's own log says so, with the monitoring table filled),
# orvan ended with 0 and the server is gone. Runs under Xvfb.
# The demo's address is the program's own, 127.0.0.1:8515, and no other: the settings dialog puts
# it back at every opening. A demo or a test of another tree on the same machine may hold that
# port, so the test runs in a network of its own (a user and network namespace: a loopback where
# 8515 is free; the X display is still reached through its socket file). Where the system makes no
# such namespace it runs on the machine's network, and fails when 8515 is taken there.
#   demo.sh <source dir> <build dir> <operador_x>
set -uo pipefail
if [ -z "${ORVAN_DEMO_REDE_PROPRIA:-}" ] && unshare -rn ip link set lo up 2>/dev/null; then
  exec env ORVAN_DEMO_REDE_PROPRIA=1 unshare -rn bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi
[ -n "${ORVAN_DEMO_REDE_PROPRIA:-}" ] && echo "rede própria: 127.0.0.1:8515 só desta demonstração" ||
  echo "sem rede própria (unshare -rn): a demonstração usa a porta 8515 da máquina"
fonte="$1"; build="$2"; operador_x="$3"
registro="$(mktemp -t orvan-demo-teste.XXXXXX)"
programa="$(mktemp -t orvan-demo-programa.XXXXXX)"
demo=""
# What the demonstration left running when the script ends (a failure): its process group, so
# that nothing holds CTest's output open after the verdict.
trap '[ -n "$demo" ] && kill -TERM -- -"$demo" 2>/dev/null; rm -f "$registro" "$programa"' EXIT
# An X client that cannot hold a step: each call is bounded.
operador() { timeout 20 "$operador_x" "$@"; }
falhar() { echo "FALHOU: $*"; echo "--- servidor:"; cat "$registro"; exit 1; }
# Logins that orvan finished with rows in its monitoring table (its log: -d 40, TESTE lines to the file).
logins_completos() { grep -cE 'logado com sucesso: [1-9][0-9]* linhas' "$programa"; }

# run.sh and what it starts (orvan, the server) in a process group of their own.
ORVAN_BUILD="$build" ORVAN_COMPILAR=0 ORVAN_DEMO_LOG="$registro" \
  setsid "$fonte/run.sh" --demo --veiculos 300 -d 40 -a "$programa" &
demo=$!
# The session's bound: four times the tests' shared wait (60 s, times ORVAN_TESTE_ESCALA); under
# CTest (its time-out in ORVAN_TEMPO_CTEST, s) no later than half a shared wait before it, so that
# the step under way is named before CTest ends the test.
prazo=$(awk -v e="${ORVAN_TESTE_ESCALA:-1}" -v c="${ORVAN_TEMPO_CTEST:-0}" 'BEGIN {
  e += 0; if (e <= 0) e = 1; p = int(240 * e); c += 0
  if (c > 0 && c - int(30 * e) < p) p = c - int(30 * e)
  print (p > 0 ? p : 1) }')
limite=$((SECONDS + prazo))

until grep -q '^login: ' "$registro" && [ "$(logins_completos)" -ge 1 ]; do
  kill -0 "$demo" 2>/dev/null || falhar "a demonstração terminou antes do login"
  [ "$SECONDS" -lt "$limite" ] || falhar "sem login completo em $prazo s"
  grep -q '^login: ' "$registro" || operador login >/dev/null
  sleep 0.3
done
servidor="$(sed -n 's/^Servidor de desenvolvimento em .*(pid \([0-9]*\),.*/\1/p' "$registro")"
[ -n "$servidor" ] || falhar "o servidor não disse seu pid"
echo "o servidor $servidor viu: $(grep '^login: ' "$registro" | head -1)"

# Logoff and login again, on the program's own address: the notice after a login and the
# logoff's question are answered with Return, the login dialog that follows too.
until operador cancelar >/dev/null; do
  kill -0 "$demo" 2>/dev/null || falhar "a demonstração terminou antes das configurações"
  [ "$SECONDS" -lt "$limite" ] || falhar "as configurações não abriram em $prazo s"
  operador confirmar >/dev/null
  operador configurar >/dev/null
  sleep 0.3
done
echo "configurações abertas e canceladas"
until [ "$(grep -c '^login: ' "$registro")" -ge 2 ]; do
  kill -0 "$demo" 2>/dev/null || falhar "a demonstração terminou antes do segundo login"
  [ "$SECONDS" -lt "$limite" ] || falhar "sem segundo login em $prazo s"
  operador sair >/dev/null
  sleep 0.3
  operador confirmar >/dev/null
  sleep 0.3
  operador login >/dev/null
  sleep 0.3
done
# The second login frame is not yet a login: it ends with the table filled again.
until [ "$(logins_completos)" -ge 2 ]; do
  kill -0 "$demo" 2>/dev/null || falhar "a demonstração terminou antes do fim do segundo login"
  [ "$SECONDS" -lt "$limite" ] || falhar "o segundo login não terminou em $prazo s"
  sleep 0.3
done
echo "logoff e novo login: o servidor viu $(grep -c '^login: ' "$registro") logins, orvan completou $(logins_completos)"

# Close the window; a notice that pops up after the login holds it (its box is modal), so the
# boxes are answered with Return and the close is asked again until orvan ends.
fechada=$SECONDS
while kill -0 "$demo" 2>/dev/null; do
  [ "$SECONDS" -lt "$limite" ] || { kill "$demo"; falhar "orvan não terminou"; }
  operador fechar >/dev/null
  sleep 0.3
  operador confirmar >/dev/null
  sleep 0.3
done
wait "$demo"
codigo=$?
echo "orvan terminou $((SECONDS - fechada)) s depois do pedido de fechar"
[ "$codigo" -eq 0 ] || falhar "run.sh --demo terminou com $codigo"
! kill -0 "$servidor" 2>/dev/null || falhar "o servidor $servidor continua vivo"
echo "demonstração: login, saída e servidor encerrado"

#!/usr/bin/env bash
# Builds the Debian package of orvan and qtv from a release build in build/pacote:
# build/pacote/orvan_<version>-<revision>_amd64.deb, its dependencies taken from the binaries
# (dpkg-shlibdeps). Install it with: apt install ./build/pacote/orvan_<version>-<revision>_amd64.deb
#
# ORVAN_BUILD=<dir> uses another build directory; other cmake options pass through, e.g.
#   ./package.sh -DORVAN_SERVIDOR_EMBUTIDO=central.example.net -DORVAN_MANTENEDOR="Name <address>"
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
# dpkg-shlibdeps (dpkg-dev) reads the binaries' libraries; file tells CPack which files are binaries.
orvan_instalar_pacotes dpkg-dev file
pasta="${ORVAN_BUILD:-build/pacote}"
# Hardened as Debian builds its packages (dpkg-buildflags with hardening=+all).
cmake -S . -B "$pasta" $(orvan_gerador) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="-fstack-protector-strong -D_FORTIFY_SOURCE=2" -DCMAKE_C_FLAGS="-fstack-protector-strong -D_FORTIFY_SOURCE=2" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now" -DORVAN_TESTS=OFF -DORVAN_BENCH=OFF -DORVAN_CORE_SHARED=OFF "$@"
cmake --build "$pasta" -j"$(nproc)"
(cd "$pasta" && cpack -G DEB)
ls -1 "$pasta"/orvan_*.deb

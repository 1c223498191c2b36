#!/usr/bin/env bash
# Builds the release configuration in build/release and starts orvan with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
orvan_instalar_pacotes
cmake -S . -B build/release $(orvan_gerador) -DCMAKE_BUILD_TYPE=Release -DORVAN_TESTS=OFF -DORVAN_BENCH=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/orvan "$@"

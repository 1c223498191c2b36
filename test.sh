#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer + UndefinedBehaviorSanitizer) in build/test and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
# llvm brings llvm-symbolizer, which gives the sanitizers' stack traces their files and lines.
# The tests under Xvfb drive it through an X client of their own (libx11-dev); the demo's test
# brings up the loopback of a network of its own (iproute2). The test of the installed programs
# validates their menu entries (desktop-file-utils) and software-centre entries (appstream), and
# asks the desktop's MIME database for qtv's files (shared-mime-info, xdg-utils, gio of libglib2.0-bin).
orvan_instalar_pacotes ccache clang libclang-rt-14-dev llvm libx11-dev iproute2 desktop-file-utils appstream \
  shared-mime-info xdg-utils libglib2.0-bin
# Built with clang: it instruments and generates this code about three times faster than g++, and
# the fuzzers already build with it. The program itself (run.sh) is built by the system compiler.
cmake -S . -B build/test $(orvan_gerador) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DORVAN_SANITIZE=ON -DORVAN_TESTS=ON -DORVAN_BENCH=ON -DORVAN_CORE_SHARED=ON \
  -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build/test -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build/test
ctest --output-on-failure --no-tests=error -j"$(nproc)" "$@"

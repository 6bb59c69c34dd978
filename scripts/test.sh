#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: once in a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
bash scripts/build.sh build -DTESSELS_WERROR=ON -DBUILD_TESTING=ON
(cd build && ctest --output-on-failure -j"$(nproc)")
bash scripts/build.sh build-asan -DTESSELS_SANITIZE=ON -DBUILD_TESTING=ON
(cd build-asan && ctest --output-on-failure -j"$(nproc)")

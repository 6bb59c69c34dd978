#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and libFuzzer into build-fuzz (the core and the
# picture decoding instrumented, with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 60) over the kept regression seeds in tests/fuzz/<target>
# and the seeds in data/.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
# New inputs collect in build-fuzz/corpus/<target>, crashing inputs in
# build-fuzz/findings/<target>, the run's output in build-fuzz/<target>.log; replay one with build-fuzz/<target> FILE.
# `bash scripts/fuzz.sh --keep [TARGET...]` merges the inputs of build-fuzz/corpus/<target> that
# add coverage into tests/fuzz/<target>, which every test run replays.
# Exits non-zero when any target found a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
keep=0
if [ "${1:-}" = "--keep" ]; then
  keep=1
  shift
  set -- 0 "$@"
fi
seconds=${1:-60}
shift || true
bash scripts/setup.sh
all=(fuzz_puzzle fuzz_savedgame fuzz_settings fuzz_hiscores fuzz_besttimes fuzz_level fuzz_pchallenge fuzz_picture
     fuzz_non)
targets=("$@")
[ $# -eq 0 ] && targets=("${all[@]}")
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSELS_FUZZ=ON \
  -DTESSELS_BENCH=OFF > /dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

# The seed folders of each target under data/ (none: libFuzzer starts from nothing).
seeds() {
  case "$1" in
    fuzz_puzzle) echo data/Puzzles ;;
    fuzz_level | fuzz_pchallenge) echo data/Challenge ;;
    fuzz_picture) echo data/Resources data/Blocks ;;
  esac
}

if [ "$keep" -eq 1 ]; then
  for t in "${targets[@]}"; do
    mkdir -p "tests/fuzz/$t"
    options=(-merge=1)
    [ "$t" = fuzz_picture ] && options+=(-detect_leaks=0 -rss_limit_mb=4096)
    "build-fuzz/$t" "${options[@]}" "tests/fuzz/$t" "build-fuzz/corpus/$t" > "build-fuzz/$t.merge.log" 2>&1
    echo "$t: $(find "tests/fuzz/$t" -type f | wc -l) kept inputs"
  done
  exit 0
fi

failed=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  options=(-max_total_time="$seconds" -artifact_prefix="build-fuzz/findings/$t/" -print_final_stats=1)
  # Qt's image plugins keep allocations to the end of the process.
  [ "$t" = fuzz_picture ] && options+=(-detect_leaks=0 -rss_limit_mb=4096)
  echo "== $t for $seconds s"
  rc=0
  # shellcheck disable=SC2046
  kept=()
  [ -d "tests/fuzz/$t" ] && kept=("tests/fuzz/$t")
  "build-fuzz/$t" "${options[@]}" "build-fuzz/corpus/$t" "${kept[@]}" $(seeds "$t") > "build-fuzz/$t.log" 2>&1 || rc=$?
  tail -n 12 "build-fuzz/$t.log"
  [ "$rc" -eq 0 ] || failed+=("$t")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]} (see build-fuzz/findings/)"
  exit 1
fi
echo "no findings"

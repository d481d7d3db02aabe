#!/usr/bin/env bash
# Builds and runs every test, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a bounded pass of the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=$(nproc)
# The one whole-program run in shuffled order; a fixed seed, so a failure can be run again.
shuffle_seed=${TARNWICK_SHUFFLE_SEED:-1217}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest -j "$jobs" --output-on-failure)
echo "all tests in one process, shuffled with seed $shuffle_seed"
(cd build/tests && ./unit_tests --gtest_shuffle --gtest_random_seed="$shuffle_seed" --gtest_brief=1)

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON -DTARNWICK_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest -j "$jobs" --output-on-failure)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs"
for fuzzer in build-fuzz/tests/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  log=$(mktemp)
  # Each target gets the same budget: 200 000 inputs or a minute, whichever ends first
  # (a whole agent cycle per input makes the behaviour target slow).
  if ! "$fuzzer" -runs=200000 -max_total_time=60 -max_len=8192 -close_fd_mask=2 "$corpus" tests/fuzz/corpus >"$log" 2>&1; then
    cat "$log"
    echo "fuzzing $name: crashed (report above)"
    exit 1
  fi
  # libFuzzer's last line is "Done N runs in S second(s)".
  summary=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 inputs in \2 s/p' "$log")
  echo "$name: ${summary:-finished}, no crash"
  rm -rf "$corpus" "$log"
done
echo "all tests passed"

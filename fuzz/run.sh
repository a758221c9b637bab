#!/usr/bin/env bash
# Runs every fuzz target at once, each for SECONDS (default 60), from its corpus in
# BUILD_DIR/fuzz-corpus/<target> (seeded from the shipped files and kept between runs, so a
# longer run goes on where the last one stopped). A crash, leak, undefined behaviour or hang
# leaves its input in BUILD_DIR/fuzz-artifacts/<target>/ and makes the script fail.
#   fuzz/run.sh [SECONDS] [TARGET...]
# BUILD_DIR (default build-fuzz) is a tree configured with Clang and -DFUZZ=ON; the script
# configures and builds it when it holds no fuzz targets yet.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
if [ ! -x "$build/fuzz/fuzz_seeds" ]; then
  BUILD_DIR="$build" BUILD_TYPE=RelWithDebInfo BUILD_TARGET=fuzzers "$root/scripts/build.sh" \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DFUZZ=ON -DSANITIZE="address;undefined" \
    -DENABLE_DESKTOP=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" ${FUZZ_CMAKE_ARGS:-}
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$build"/fuzz/fuzz_*; do
    name="$(basename "$program")"
    [ "$name" = fuzz_seeds ] || targets+=("${name#fuzz_}")
  done
fi

seeds="$(mktemp -d)"
trap 'rm -rf "$seeds"' EXIT
"$build/fuzz/fuzz_seeds" "$seeds"
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}" UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
pids=()
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target" artifacts="$build/fuzz-artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  [ -d "$seeds/$target" ] && cp -n "$seeds/$target"/* "$corpus"/ 2>/dev/null || true
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" >"$build/fuzz-$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz_$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$target.log" | grep -o '[0-9]*$') runs, no fault"
  else
    failed=1
    echo "fuzz_$target FAILED (input in $build/fuzz-artifacts/$target/):"
    grep -A25 -m1 -E "^==[0-9]+==ERROR|runtime error|deadly signal|timeout" "$build/fuzz-$target.log" || tail -30 "$build/fuzz-$target.log"
  fi
done
exit "$failed"

#!/usr/bin/env bash
# ./test --long: the long soaks and the fuzzers, under the sanitizers, then a table of what
# ran and what held. NOODLECART_SOAK_DAYS (100) sets the random play's game days,
# NOODLECART_FUZZ_SECONDS (600) each fuzzer's time. Inputs a fuzzer finds to crash land in
# tests/fuzz/regressions/<target>/, which the normal ./test replays.
set -uo pipefail
cd "$(dirname "$0")/../.."
source tools/deps.sh
noodlecart_ensure_packages "${NOODLECART_RUNTIME_PACKAGES[@]}" "${NOODLECART_TEST_PACKAGES[@]}" \
  "${NOODLECART_LONG_PACKAGES[@]}" || exit 1
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
fuzz_seconds=${NOODLECART_FUZZ_SECONDS:-600}
export NOODLECART_SOAK=1 NOODLECART_SOAK_DAYS=${NOODLECART_SOAK_DAYS:-100}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

started=$(date +%s)
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz || exit 1
work=$(mktemp -d)
# The save fuzzer writes a file per input with fsync; on a memory file system it runs three
# times as many.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work" "$scratch"' EXIT
failed=0

# Runs `command...` in the background, its output in $work/<name>.log, its process id in
# $work/<name>.pid, then "<rc> <seconds>" in $work/<name>.rc.
background() {
  local name=$1
  shift
  (
    begin=$SECONDS
    "$@" >"$work/$name.log" 2>&1 &
    echo $! >"$work/$name.pid"
    wait $!
    echo "$? $((SECONDS - begin))" >"$work/$name.rc"
  ) &
}

# The fuzzers start from the shipped files: each scene-values file behind the byte that picks
# its reader (the order of FuzzEntries.cpp), the text tables, the test scripts, a small save;
# the corpora stay in the build folder, so each run goes on from what the last one reached.
corpus=build/fuzz/corpus
seed_corpora() {
  local i=0 file
  mkdir -p "$corpus"/{data_values,text_tables,script,save_open}
  for file in scenes/main scenes/shops scenes/hud scenes/minigames scenes/quests \
    scenes/questpanels scenes/hud text/Quest scenes/loading scenes/audio scenes/visitors \
    scenes/ads; do
    { printf "\\$(printf '%03o' $i)"; cat "assets/$file.json"; } >"$corpus/data_values/$i"
    i=$((i + 1))
  done
  cp assets/text/*.json "$corpus/text_tables/"
  cp tests/scripts/*.txt "$corpus/script/"
  rm -f "$corpus/save_open/save.db"
  sqlite3 "$corpus/save_open/save.db" \
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT;
     INSERT INTO prefs VALUES('Uang', 1500), ('Rating', 2.5), ('StokMie', 40);"
}

fuzz() {
  local target=$1
  mkdir -p "tests/fuzz/regressions/$target"
  TMPDIR=$scratch background "fuzz_$target" build/fuzz/tests/fuzz/fuzz_"$target" \
    "$corpus/$target" -max_total_time="$fuzz_seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="tests/fuzz/regressions/$target/"
}

seed_corpora
fuzz_targets=(data_values text_tables script save_open)
for target in "${fuzz_targets[@]}"; do fuzz "$target"; done

# The soaks run on the sanitizer build at -O2 (preset soak), built while the fuzzers run: the
# Debug build of ./test plays the hundred days several times slower.
if ! { cmake --preset soak >/dev/null && cmake --build --preset soak; }; then
  for target in "${fuzz_targets[@]}"; do kill "$(cat "$work/fuzz_$target.pid")" 2>/dev/null; done
  wait
  exit 1
fi
built=$(date +%s)
tests=build/soak/tests/noodlecart_tests
background play "$tests" --gtest_filter=RandomPlay.SoakHundredDays
background kills "$tests" --gtest_filter=StoreCrash.SoakThousandKills
background damage "$tests" --gtest_filter=DamagedSaves.SoakTwoHundredDrawnFromASeed
wait

rows=()
soak_row() {
  local name=$1 what=$2 rc seconds
  read -r rc seconds <"$work/$name.rc"
  if [ "$rc" -eq 0 ] && grep -q '\[  PASSED  \] 1 test' "$work/$name.log"; then
    rows+=("$what|held|$seconds|$(grep -h '^SOAK' "$work/$name.log" | head -1 | sed 's/^SOAK [^:]*: //')")
  else
    failed=1
    rows+=("$what|FAILED|$seconds|see its log above")
    echo "=== $what"
    tail -n 60 "$work/$name.log"
  fi
}
fuzz_row() {
  local target=$1 rc seconds runs
  read -r rc seconds <"$work/fuzz_$target.rc"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/fuzz_$target.log" | grep -o '[0-9]*$')
  if [ "$rc" -eq 0 ]; then
    rows+=("fuzz $target, ASan+UBSan|held|$seconds|${runs:-?} inputs, no crash, leak or hang")
  else
    failed=1
    rows+=("fuzz $target, ASan+UBSan|FAILED|$seconds|${runs:-?} inputs; the input is kept in tests/fuzz/regressions/$target")
    echo "=== fuzz $target"
    tail -n 40 "$work/fuzz_$target.log"
  fi
}
soak_row play "random play ${NOODLECART_SOAK_DAYS} days, ASan+UBSan"
soak_row kills "SIGKILL mid-save x1000"
soak_row damage "damaged saves x200"
for target in "${fuzz_targets[@]}"; do fuzz_row "$target"; done

echo
printf '%-36s | %-6s | %5s | %s\n' "long run" "result" "s" "what ran"
printf '%s\n' "--------------------------------------------------------------------------------------------"
for row in "${rows[@]}"; do
  IFS='|' read -r what result seconds ran <<<"$row"
  printf '%-36s | %-6s | %5s | %s\n' "$what" "$result" "$seconds" "$ran"
done
finished=$(date +%s)
echo "total: $((finished - started)) s; the soaks started after $((built - started)) s of building, the fuzzers before the soak build"
exit $failed

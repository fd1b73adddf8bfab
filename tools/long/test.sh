#!/usr/bin/env bash
# ./test --long: the long soaks and the fuzzers, under the sanitizers, then a table of what
# ran and what held. NOODLECART_SOAK_DAYS (100) sets the random play's game days,
# NOODLECART_FUZZ_SECONDS (150) each fuzzer's time. Inputs a fuzzer finds to crash land in
# tests/fuzz/regressions/<target>/, which the normal ./test replays.
set -uo pipefail
cd "$(dirname "$0")/../.."
source tools/deps.sh
noodlecart_ensure_packages "${NOODLECART_RUNTIME_PACKAGES[@]}" "${NOODLECART_TEST_PACKAGES[@]}" \
  "${NOODLECART_LONG_PACKAGES[@]}" || exit 1
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
fuzz_seconds=${NOODLECART_FUZZ_SECONDS:-150}
export NOODLECART_SOAK=1 NOODLECART_SOAK_DAYS=${NOODLECART_SOAK_DAYS:-100}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake --preset asan >/dev/null && cmake --build --preset asan || exit 1
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$(date +%s)
rows=()
failed=0

# Runs one soak test of the sanitizer build in the background, its output in $work/<name>.log.
soak() {
  local name=$1 filter=$2
  (
    local begin=$SECONDS
    build/asan/tests/noodlecart_tests --gtest_filter="$filter" >"$work/$name.log" 2>&1
    echo "$? $((SECONDS - begin))" >"$work/$name.rc"
  ) &
}

# The fuzzers start from the shipped files: each scene-values file behind the byte that picks
# its reader (the order of FuzzEntries.cpp), the text tables, the test scripts, a small save.
seed_corpora() {
  local i=0 file
  mkdir -p "$work"/corpus/{data_values,text_tables,script,save_open}
  for file in main shops hud minigames quests questpanels hud loading audio visitors ads; do
    { printf "\\$(printf '%03o' $i)"; cat "assets/scenes/$file.json"; } >"$work/corpus/data_values/$i"
    i=$((i + 1))
  done
  cp assets/text/*.json "$work/corpus/text_tables/"
  cp tests/scripts/*.txt "$work/corpus/script/"
  sqlite3 "$work/corpus/save_open/save.db" \
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT;
     INSERT INTO prefs VALUES('Uang', 1500), ('Rating', 2.5), ('StokMie', 40);"
}

fuzz() {
  local target=$1 begin=$SECONDS
  mkdir -p "tests/fuzz/regressions/$target"
  build/fuzz/tests/fuzz/fuzz_"$target" "$work/corpus/$target" -max_total_time="$fuzz_seconds" \
    -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="tests/fuzz/regressions/$target/" >"$work/fuzz_$target.log" 2>&1
  local rc=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/fuzz_$target.log" | grep -o '[0-9]*$')
  if [ $rc -eq 0 ]; then
    rows+=("fuzz $target|${runs:-?} inputs in ${fuzz_seconds} s|held|$((SECONDS - begin))")
  else
    failed=1
    rows+=("fuzz $target|${runs:-?} inputs, crash kept in tests/fuzz/regressions/$target|FAILED|$((SECONDS - begin))")
    tail -n 40 "$work/fuzz_$target.log"
  fi
}

soak play "RandomPlay.SoakHundredDays"
soak kills "StoreCrash.SoakThousandKills"
soak damage "DamagedSaves.SoakTwoHundredDrawnFromASeed"
seed_corpora
for target in data_values text_tables script save_open; do fuzz "$target"; done
wait

soak_row() {
  local name=$1 what=$2 rc seconds
  read -r rc seconds <"$work/$name.rc"
  if [ "$rc" -eq 0 ] && grep -q '\[  PASSED  \] 1 test' "$work/$name.log"; then
    rows+=("$what|$(grep -h '^SOAK' "$work/$name.log" | head -1 | sed 's/^SOAK [^:]*: //')|held|$seconds")
  else
    failed=1
    rows+=("$what|see the log above|FAILED|$seconds")
    tail -n 60 "$work/$name.log"
  fi
}
soak_row play "random play, ASan+UBSan, invariants every frame"
soak_row kills "SIGKILL mid-save x1000"
soak_row damage "damaged saves x200"

echo
printf '%-50s | %-6s | %5s | %s\n' "long run" "result" "s" "what ran"
printf '%s\n' "-----------------------------------------------------------------------------------------"
for row in "${rows[@]}"; do
  IFS='|' read -r what ran result seconds <<<"$row"
  printf '%-50s | %-6s | %5s | %s\n' "$what" "$result" "$seconds" "$ran"
done
echo "total: $(($(date +%s) - started)) s (the builds not counted)"
exit $failed

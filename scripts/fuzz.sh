#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs one or all of them for a bounded time.
#
#   bash scripts/fuzz.sh [--keep] [--no-asan] TARGET|all SECONDS [libFuzzer options...]
#   bash scripts/fuzz.sh list
#
# CHRONIVO_FUZZ_JOBS=N runs N targets at once (default 1).
#
# Each run starts from the kept corpus fuzz/corpus/TARGET (everything earlier runs found worth
# keeping) and seeds made afresh from tables/ and tests/fixtures/ into build-fuzz/corpus/TARGET/
# seed; what the run finds goes to build-fuzz/corpus/TARGET/work. With --keep, the kept corpus,
# the seeds and the work are merged (-merge=1) into a new minimal kept corpus afterwards, and the
# run's executions are added to the target's line in fuzz/README.md (with today's date when the
# run lasted ten minutes or more); commit both. A crash, hang, leak or sanitizer report leaves
# its input in build-fuzz/findings/TARGET/ and makes the script fail; keep such an input as a
# test.
#
# --no-asan builds the targets without AddressSanitizer (UndefinedBehaviorSanitizer and libFuzzer
# only, in build-fuzz-noasan/), two to three times as fast; such a run does not catch
# reads or writes outside a block, use after free or leaks (fuzz/README.md), so the default and
# the test script's runs keep both sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

targets=(fuzz_city_list fuzz_historic fuzz_flag_table fuzz_date_rules fuzz_time_format
         fuzz_settings fuzz_favorites fuzz_server_inf fuzz_time_reply fuzz_country_dbf)

if [ "${1:-}" = list ]; then printf '%s\n' "${targets[@]}"; exit 0; fi
keep=false asan=true
while [ $# -gt 0 ]; do
  case $1 in
    --keep) keep=true; shift ;;
    --no-asan) asan=false; shift ;;
    *) break ;;
  esac
done
if [ $# -lt 2 ]; then
  echo "usage: bash scripts/fuzz.sh [--keep] [--no-asan] TARGET|all SECONDS [libFuzzer options...]" >&2
  echo "targets: ${targets[*]}" >&2
  exit 2
fi
what=$1 seconds=$2
shift 2
if [ "$what" = all ]; then
  chosen=("${targets[@]}")
else
  case " ${targets[*]} " in *" $what "*) chosen=("$what") ;; *)
    echo "unknown target $what; targets: ${targets[*]}" >&2; exit 2 ;;
  esac
fi

build=$root/build-fuzz
$asan || build=$root/build-fuzz-noasan
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  # Line tables are all a finding's stack needs, and much cheaper to compile than full debug
  # information.
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DCHRONIVO_FUZZ=ON -DCHRONIVO_FUZZ_ASAN="$asan" -DCHRONIVO_BUILD_GUI=OFF -DCHRONIVO_BUILD_TESTS=OFF \
    -DCHRONIVO_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target "${chosen[@]}" >/dev/null

# ---- Seed corpora ------------------------------------------------------------------------

# Splits a text file into pieces of about `lines` lines, each cut where `pattern` starts a
# line, so that every piece is a small file of whole records.
split_records() {  # file outdir prefix lines pattern
  awk -v out="$2" -v prefix="$3" -v size="$4" -v pat="$5" '
    BEGIN { n = 0; count = 0; file = sprintf("%s/%s-%04d", out, prefix, n) }
    count >= size && $0 ~ pat { close(file); n++; count = 0; file = sprintf("%s/%s-%04d", out, prefix, n) }
    { print > file; count++ }' "$1"
}

# Writes each distinct line of stdin as a seed file of its own (at most `max`).
one_per_line() {  # outdir prefix max
  awk -v out="$1" -v prefix="$2" -v max="$3" '
    !seen[$0]++ && n < max { file = sprintf("%s/%s-%04d", out, prefix, n++); printf "%s", $0 > file; close(file) }'
}

fixtures=$root/tests/fixtures
tables=$root/tables

make_seeds() {  # target dir
  local t=$1 d=$2
  case $t in
    fuzz_city_list)
      split_records "$tables/city.txt" "$d" city 120 '^@ '
      for f in "$fixtures"/*/city.txt "$fixtures"/flags/*/city.txt; do
        cp "$f" "$d/fixture-$(basename "$(dirname "$f")")"
      done ;;
    fuzz_historic)
      # A fixture folder's city list and historic table, joined by a form-feed line.
      for f in "$fixtures"/*/Historic.txt; do
        local folder; folder=$(dirname "$f")
        { cat "$folder/city.txt"; printf '\n\f\n'; cat "$f"; } > "$d/pair-$(basename "$folder")"
      done
      split_records "$tables/Historic.txt" "$d" historic 80 '^[A-Za-z]' ;;
    fuzz_flag_table)
      cp "$tables/FLAG.INF" "$d/tables"
      for f in "$fixtures"/shell/FLAG.INF "$fixtures"/flags/*/FLAG.INF; do
        [ -f "$f" ] && cp "$f" "$d/fixture-$(basename "$(dirname "$f")")"
      done ;;
    fuzz_date_rules)
      # Every distinct field of the historic tables: rules, offsets, years, untils.
      cat "$tables/Historic.txt" "$fixtures"/*/Historic.txt | tr '\t' '\n' | grep -v '^#' |
        one_per_line "$d" field 600 ;;
    fuzz_time_format)
      {
        printf '%s\n' "h.mm.ss on WWWW D. MMMM YYYY" "YYYY-MM-DD hh:mm:ss TZO" \
          "hh:mm:ss AM/PM 'at' CITY ISDST" "_D MMM YY h:m:s a/p TZA" "WWW DD.MM.YYYY am/pm"
        grep -h 'TimeFormat=' "$fixtures"/*/*.ini | sed 's/^[A-Za-z]*TimeFormat=//'
      } | one_per_line "$d" format 100 ;;
    fuzz_settings)
      for f in "$fixtures"/*/*.ini; do cp "$f" "$d/$(basename "$(dirname "$f")")-$(basename "$f")"; done ;;
    fuzz_favorites)
      for f in "$fixtures"/*/*.ini; do
        grep '^Favorite' "$f" > "$d/$(basename "$(dirname "$f")")-$(basename "$f")" || true
      done ;;
    fuzz_server_inf)
      printf 'NewServer=http://127.0.0.1:8080/files/server.inf\r\nProgramVersion=2.0.1\r\nTimezonetableVersion=2026a\r\n' > "$d/full"
      printf 'ProgramVersion=1.9\nTimezonetableVersion=2025b\n' > "$d/versions"
      printf 'TimezonetableVersion=../city\n' > "$d/unsafe" ;;
    fuzz_time_reply)
      printf '\xEC\xD9\xB9\x00' > "$d/2026"
      printf '\x7C\x55\x81\x80' > "$d/after-2036"
      printf '127.0.0.1:37' > "$d/host-port"
      printf '[::1]:3737' > "$d/ipv6" ;;
    fuzz_country_dbf)
      # The shipped table's header and its first records.
      local dbf=$tables/WorldMap/Country.dbf header record
      header=$(od -An -tu2 -j8 -N2 "$dbf" | tr -d ' ')
      record=$(od -An -tu2 -j10 -N2 "$dbf" | tr -d ' ')
      for n in 1 3 8; do head -c $((header + n * record)) "$dbf" > "$d/country-$n"; printf '\x1A' >> "$d/country-$n"; done ;;
  esac
}

# ---- Runs --------------------------------------------------------------------------------

# The longest input each target is given (bytes). Real files are longer, but a reader's paths
# are all reached by a few records, and long inputs cost the sanitizers time in every
# execution; the seeds are cut into pieces of whole records below these sizes.
max_len_for() {
  case $1 in
    fuzz_city_list|fuzz_historic) echo 8192 ;;
    fuzz_settings|fuzz_favorites) echo 8192 ;;
    fuzz_country_dbf) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

# Adds a run's executions to the target's row of the table under "## Executions" in
# fuzz/README.md, and sets the date of the last long run when this one lasted ten minutes or
# more.
record_run() {  # target executions seconds
  local readme=$root/fuzz/README.md today
  today=$(date -u +%Y-%m-%d)
  awk -v t="$1" -v runs="$2" -v long="$(( $3 >= 600 ))" -v today="$today" -F'|' '
    BEGIN { OFS = "|" }
    /^## / { executions = ($0 == "## Executions") }
    executions && $2 ~ "^ *`" t "` *$" {
      total = $4; gsub(/[ ,]/, "", total); total += runs
      $4 = " " total " "
      if (long) $5 = " " today " "
    }
    { print }' "$readme" > "$readme.new" && mv "$readme.new" "$readme"
}

# Runs one target (and with --keep merges its corpus); what it says goes to findings/TARGET.out
# and its exit status to findings/TARGET.status, so that several targets can run at once.
run_target() {  # target [libFuzzer options...]
  local t=$1
  shift
  local corpus=$build/corpus/$t kept=$root/fuzz/corpus/$t findings=$build/findings/$t
  local log=$build/findings/$t.log out=$build/findings/$t.out status=$build/findings/$t.status
  local max_len rc runs speed
  rm -rf "$corpus/seed"
  mkdir -p "$corpus/seed" "$corpus/work" "$findings" "$kept"
  make_seeds "$t" "$corpus/seed"
  max_len=$(max_len_for "$t")
  set +e
  # libFuzzer counts, for every feature an input reaches, how often it was seen, and looks each
  # one up among the "rare" features: by default every feature seen fewer than 255 times, which
  # after a large kept corpus is thousands of them, so that the look-ups cost more than the
  # reader itself. Rare from 16 on keeps the list short (the historic table's and the time
  # formats' targets run about 1.4 times as fast).
  ( cd "$findings" && "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$findings/" \
      -entropic_feature_frequency_threshold=16 "$@" \
      "$corpus/work" "$kept" "$corpus/seed" ) > "$log" 2>&1
  rc=$?
  set -e
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(( ${runs:-0} / (seconds > 0 ? seconds : 1) ))
  echo "${runs:-0}" > "$build/findings/$t.runs"
  if [ $rc -ne 0 ]; then
    {
      echo "$t: FINDING after ${runs:-?} executions (exit $rc); input and log in $findings/"
      grep -E 'ERROR:|runtime error|property broken|SUMMARY' "$log" | head -5 || true
    } > "$out"
    echo 1 > "$status"
    return
  fi
  echo "$t: ${runs:-?} executions in ${seconds} s (about $speed a second), no finding" > "$out"
  if $keep; then
    # The smallest set of inputs that covers what the kept corpus, the seeds and this run's
    # finds cover, in place of the kept corpus.
    local merged=$corpus/merged
    rm -rf "$merged"
    mkdir -p "$merged"
    ( cd "$findings" && "$build/fuzz/$t" -merge=1 -max_len="$max_len" "$merged" "$kept" \
        "$corpus/work" "$corpus/seed" ) > "$build/findings/$t.merge.log" 2>&1
    rm -rf "$kept"
    mv "$merged" "$kept"
    echo "$t: kept corpus $(find "$kept" -type f | wc -l) inputs, $(du -sk "$kept" | cut -f1) KB" >> "$out"
  fi
  echo 0 > "$status"
}

# CHRONIVO_FUZZ_JOBS targets run at once (default 1), each for the full time on a core of its
# own; the test script runs one per processor.
parallel=${CHRONIVO_FUZZ_JOBS:-1}
mkdir -p "$build/findings"
running=0
for t in "${chosen[@]}"; do
  rm -f "$build/findings/$t.out" "$build/findings/$t.status"
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$t" "$@" &
  running=$((running + 1))
done
wait

failed=()
for t in "${chosen[@]}"; do
  cat "$build/findings/$t.out" 2>/dev/null || echo "$t: the run ended without a result"
  if [ "$(cat "$build/findings/$t.status" 2>/dev/null)" != 0 ]; then
    failed+=("$t")
  elif $keep; then
    record_run "$t" "$(cat "$build/findings/$t.runs")" "$seconds"
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}" >&2
  exit 1
fi

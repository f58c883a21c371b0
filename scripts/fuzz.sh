#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR for SECONDS each, all at once, starting from the committed
# corpus in fuzz/corpus/<name>/ and growing a working one in BUILD_DIR/corpus/<name>/. A crash
# leaves its input in BUILD_DIR/crashes/; add it to fuzz/corpus/<name>/ and it is a test from then on.
#   scripts/fuzz.sh BUILD_DIR SECONDS
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
rm -rf "$build/crashes"
mkdir -p "$build/crashes" "$build/logs"
pids=()
names=()
for target in "$build"/fuzz_*; do
  name=${target##*/fuzz_}
  mkdir -p "$build/corpus/$name"
  # The words of its input: the data files' for the loaders, the script's own for the script;
  # none for the binary formats.
  dict=fuzz/json.dict
  [ -f "fuzz/$name.dict" ] && dict="fuzz/$name.dict"
  case $name in store | picture | sound | font) dict="" ;; esac
  "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 ${dict:+-dict=$dict} \
    -artifact_prefix="$build/crashes/$name-" "$build/corpus/$name" "fuzz/corpus/$name" \
    > "$build/logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=()
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed+=("${names[$i]}")
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/${names[$i]}.log" | grep -o '[0-9]*$')
  echo "fuzz: ${names[$i]}: ${runs:-?} inputs in ${seconds} s"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: found a crash in: ${failed[*]} (see $build/logs/ and $build/crashes/)"
  exit 1
fi
echo "fuzz: nothing found"

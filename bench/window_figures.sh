#!/usr/bin/env bash
# The window console's figures on a private Xvfb display: CPU and resident memory of a program
# waiting in wait_for_key for 10 s, next to the reference freeglut program; the time from the
# process start to the first page in the window, and from a stop key or the close button to the
# end of the process; renders and buffer swaps a second while the page changes all the time and
# while a page waits for a key, and the delay from a key press to the end of the key wait.
#
# Usage: bench/window_figures.sh BUILD_DIR   (e.g. build/release)
set -euo pipefail
build=$(realpath "${1:?usage: window_figures.sh BUILD_DIR}")
here=$(dirname "$(realpath "$0")")
exec "$here/../tests/window/with_xvfb.sh" bash -s "$build" "$here" <<'SCRIPT'
set -euo pipefail
build=$1
source "$2/process_accounting.sh"
program=$build/tests/window/window_test_program
reference=$build/bench/window_reference
ticks=$(getconf CLK_TCK)

"$program" wait >/dev/null &
console_pid=$!
"$reference" &
reference_pid=$!
trap 'kill $console_pid $reference_pid 2>/dev/null || true' EXIT
# Let both settle into their steady state before measuring.
sleep 1
read -r console_cpu reference_cpu <<<"$(cpu_ticks_over_10s $console_pid $reference_pid)"
console_rss=$(rss_kib $console_pid)
reference_rss=$(rss_kib $reference_pid)
kill $console_pid $reference_pid
wait 2>/dev/null || true
trap - EXIT

awk -v c="$console_cpu" -v r="$reference_cpu" -v t="$ticks" \
    -v cr="$console_rss" -v rr="$reference_rss" 'BEGIN {
  printf "CPU over 10 s waiting for a key: %.2f%% of one core (reference: %.2f%%)\n",
         100 * c / t / 10, 100 * r / t / 10
  printf "Resident memory: %d KiB, reference %d KiB, ratio %.3f\n", cr, rr, cr / rr
}'
"$build/bench/window_startup" "$program" 20

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The close button: window_startup above times it (no xdotool command sends WM_DELETE_WINDOW).
for stop in ctrl+Pause ctrl+Scroll_Lock; do
  "$program" echo >/dev/null &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --name '^Untitled$' | head -n1)
  xdotool windowfocus --sync "$window"
  sleep 0.5
  start=$(now_ms)
  xdotool key "$stop"
  status=0
  wait $pid || status=$?
  echo "$stop: the process ended $(($(now_ms) - start)) ms later with exit code $status"
done

"$build/bench/window_timings" "$build/bench/window_timing_program" \
    "$build/bench/libbuffer_swap_counter.so"
SCRIPT

#!/usr/bin/env bash
# The game's figures in a real window on a private Xvfb display: the CPU of the game at the
# prompt for 10 s next to the reference freeglut program (one 640x400 frame drawn 30 times a
# second), its CPU at a page waiting for a key, and the time from an X key event at the prompt
# to the typed letter showing in the window's pixels.
#
# Usage: bench/game_figures.sh BUILD_DIR   (e.g. build/release)
set -euo pipefail
build=$(realpath "${1:?usage: game_figures.sh BUILD_DIR}")
here=$(dirname "$(realpath "$0")")
exec "$here/../tests/window/with_xvfb.sh" bash -s "$build" "$here" <<'SCRIPT'
set -euo pipefail
build=$1
source "$2/process_accounting.sh"
game=$build/game/thimbrelorvaskquendal
reference=$build/bench/window_reference
ticks=$(getconf CLK_TCK)

percent() { awk -v d="$1" -v t="$ticks" 'BEGIN { printf "%.2f", 100 * d / t / 10 }'; }

# Starts the game and plays the introduction up to the first prompt; sets game_pid and window.
start_game_at_prompt() {
  "$game" >/dev/null 2>&1 &
  game_pid=$!
  window=$(xdotool search --sync --onlyvisible --name '^Untitled$' | head -n1)
  xdotool windowfocus --sync "$window"
  sleep 0.5
  for _ in 1 2 3; do
    xdotool key space
    sleep 0.3
  done
  sleep 0.5
}

start_game_at_prompt
"$reference" &
reference_pid=$!
trap 'kill $game_pid $reference_pid 2>/dev/null || true' EXIT
sleep 1
read -r game_cpu reference_cpu <<<"$(cpu_ticks_over_10s $game_pid $reference_pid)"
kill $reference_pid
echo "CPU at the prompt over 10 s: $(percent $game_cpu)% of one core;" \
     "reference $(percent $reference_cpu)%;" \
     "ratio $(awk -v g=$game_cpu -v r=$reference_cpu 'BEGIN { printf "%.2f", g / r }')"

# The help page waits for a key.
xdotool type --delay 80 help
xdotool key Return
sleep 1
echo "CPU at a page waiting for a key over 10 s: $(percent "$(cpu_ticks_over_10s $game_pid)")% of one core"
xdotool key space
sleep 0.5

# At location 20 the prompt stands on row 19 and typing begins in column 3.
"$build/bench/key_latency" "$window" 19 3 50 | tail -n1 | sed 's/^/Key to pixel: /'
kill $game_pid
SCRIPT

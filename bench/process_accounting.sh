# What the kernel has accounted to a process; sourced by the figure scripts.

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# The CPU ticks (user + system) that each given process uses over the next 10 s, measured side
# by side, on one line.
cpu_ticks_over_10s() {
  local pid starts=() used=()
  for pid in "$@"; do starts+=("$(cpu_ticks "$pid")"); done
  sleep 10
  local i=0
  for pid in "$@"; do
    used+=($(($(cpu_ticks "$pid") - starts[i])))
    i=$((i + 1))
  done
  echo "${used[@]}"
}

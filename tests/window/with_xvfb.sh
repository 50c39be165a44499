#!/usr/bin/env bash
# Runs a command on a private Xvfb display of its own: Xvfb picks a free display number and
# reports it on a file descriptor, so parallel runs never collide.
set -euo pipefail
report=$(mktemp)
trap 'rm -f "$report"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$report" 2>/dev/null &
xvfb=$!
for _ in $(seq 1000); do
  [ -s "$report" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "with_xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.01
done
[ -s "$report" ] || { echo "with_xvfb: Xvfb gave no display" >&2; kill "$xvfb"; exit 1; }
export DISPLAY=":$(head -n1 "$report")"
status=0
"$@" || status=$?
kill "$xvfb" 2>/dev/null || true
wait "$xvfb" 2>/dev/null || true
exit "$status"

#!/usr/bin/env bash
# Start-up against the local development server, from launch to the game state: the client runs
# RUNS times (default 5) as a new player whose consent windows an input script passes as soon as
# each has shown (0.6 s after it opens: a tap during the show animation is not taken), and the
# times at which its state machine entered the game state are read from its log. The figure
# excludes the waits start-up prescribes (the half-second pause before the privacy notice); it
# includes the consent windows' show waits and the one-frame yields between the loading steps at
# the client's 60 frames a second. Usage: bench/startup.sh [BUILD_DIR] [RUNS]; BUILD_DIR (default build) holds
# kestrune and kestrune-devserver.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
runs="${2:-5}"
prescribed_wait=0.5
work="$(mktemp -d "${TMPDIR:-/tmp}/kestrune-startup.XXXXXX")"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
hex() { od -An -N"$1" -tx1 /dev/urandom | tr -d ' \n'; }
(umask 077 && printf '{"serverKey": "%s", "prefsPassword": "%s", "prefsSalt": "%s", "attributionDevKey": "bench", "ostrelleUserToken": "%s"}\n' \
  "$(hex 32)" "$(hex 16)" "$(hex 8)" "$(hex 16)" >"$work/secrets.json")
"$build_dir/kestrune-devserver" --state "$work/devserver" --port 0 --secrets "$work/secrets.json" >"$work/announce" &
server_pid=$!
for _ in $(seq 300); do
  grep -q '^listening on ' "$work/announce" && break
  sleep 0.1
done
host="$(sed -n 's/^listening on //p' "$work/announce")"
ca="$(sed -n 's/^ca //p' "$work/announce")"
[ -n "$host" ] || { echo "startup: the development server did not start" >&2; exit 1; }
cat >"$work/startup.play" <<'PLAY'
wait-active App/Canvas/PrivacyPolicy 60
wait 0.6
click App/Canvas/PrivacyPolicy/ConfirmBtn
wait-active App/Canvas/Welcome 30
wait 0.6
drag App/Canvas/Welcome/Slider/HandleArea/Handle 800 0 0.05
click App/Canvas/Welcome/ConfirmBtn 30
wait-active App/Canvas/GameParent/Game/Tutorial1 30
wait 0.2
PLAY
total=0
for run in $(seq "$runs"); do
  start=$(date +%s.%N)
  "$build_dir/kestrune" --data "$build_dir/data" --persistent "$work/persistent-$run" \
    --secrets "$work/secrets.json" --server "$host" --ca "$ca" --play "$work/startup.play" \
    2>"$work/client-$run.err" >/dev/null || { cat "$work/client-$run.err" >&2; exit 1; }
  end=$(date +%s.%N)
  entered="$(sed -n 's/.*StateMachine: Game entered at \([0-9.]*\) s.*/\1/p' "$work/client-$run.err")"
  [ -n "$entered" ] || { echo "startup: run $run did not reach the game state" >&2; cat "$work/client-$run.err" >&2; exit 1; }
  figure=$(awk -v a="$entered" -v b="$prescribed_wait" 'BEGIN { print a - b }')
  printf 'run %d: game state at %.3f s after launch of the engine (%.3f s without the prescribed pause), process %.3f s\n' \
    "$run" "$entered" "$figure" "$(awk -v a="$end" -v b="$start" 'BEGIN { print a - b }')"
  total=$(awk -v a="$total" -v b="$figure" 'BEGIN { print a + b }')
done
printf 'mean start-up to the game state: %.3f s over %d runs\n' "$(awk -v a="$total" -v b="$runs" 'BEGIN { print a / b }')" "$runs"

#!/usr/bin/env bash
# Start-up against the local development server, from the launch of the process to the game
# state, for a new player and for the same player's next launch (a returning player: the same
# storage, past no consent window), RUNS times each (default 5), at the client's own pace (60
# frames a second, as a player sees it). The times come from the client's log lines, stamped as
# they arrive. Their anchor is what start-up must wait: the half-second pause before the privacy
# notice and the one-frame yields between the loading steps; each time is given beside it, with
# what lies beyond it. A new player also waits for the two consent windows, which an input script
# passes as soon as each has shown (0.6 s after it opens: a tap during the show animation is not
# taken); that time is the player's and is given apart. Memory: the peak resident set size of each
# run (/usr/bin/time's maximum resident set size), beside that of the bare client (its first scene
# and 30 frames, no server) as the anchor. Usage: bench/startup.sh [BUILD_DIR] [RUNS]; BUILD_DIR
# (default build) holds kestrune and kestrune-devserver.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
runs="${2:-5}"
export LC_ALL=C
# The prescribed waits: the 500 ms pause of the loading state and its 21 one-frame yields.
pause=0.5
yields=21
frame_rate=60
prescribed=$(awk -v p="$pause" -v y="$yields" -v f="$frame_rate" 'BEGIN { printf "%.3f", p + y / f }')
work="$(mktemp -d "${TMPDIR:-/tmp}/kestrune-startup.XXXXXX")"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
hex() { od -An -N"$1" -tx1 /dev/urandom | tr -d ' \n'; }
server_key="$(hex 32)" prefs_password="$(hex 16)" prefs_salt="$(hex 8)"
# The server's signing secret, and for each run a platform user of its own: a new player.
secrets() {
  (umask 077 && printf '{"serverKey": "%s", "prefsPassword": "%s", "prefsSalt": "%s", "attributionDevKey": "bench", "ostrelleUserToken": "%s"}\n' \
    "$server_key" "$prefs_password" "$prefs_salt" "$(hex 16)" >"$1")
}
secrets "$work/secrets.json"
"$build_dir/kestrune-devserver" --state "$work/devserver" --port 0 --secrets "$work/secrets.json" >"$work/announce" &
server_pid=$!
for _ in $(seq 600); do
  grep -q '^listening on ' "$work/announce" && break
  sleep 0.05
done
host="$(sed -n 's/^listening on //p' "$work/announce")"
ca="$(sed -n 's/^ca //p' "$work/announce")"
[ -n "$host" ] || { echo "startup: the development server did not start" >&2; exit 1; }
cat >"$work/new.play" <<'PLAY'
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
# The tutorial takes up again where the first launch left it; the game state follows within the
# loading's last steps.
cat >"$work/returning.play" <<'PLAY'
wait-active App/Canvas/GameParent/Game/Tutorial1 60
wait 2
PLAY

# Each line of the client's log with the wall time it arrived at.
stamp() { while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done; }
# The stamp of the first log line that holds TEXT, or nothing.
stamp_of() { grep -F -m1 -- "$2" "$1" | cut -d' ' -f1 || true; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a - b }'; }

# Runs the client as PLAYER (new or returning) on storage RUN; prints its figures and adds them
# to the sums.
declare -A sum_total sum_beyond peak_rss
launch() {
  local player="$1" run="$2" log="$work/$1-$2.log"
  local started
  started=$EPOCHREALTIME
  set +e
  /usr/bin/time -f '%M' -o "$work/$player-$run.rss" "$build_dir/kestrune" --data "$build_dir/data" \
    --persistent "$work/persistent-$run" --secrets "$work/secrets-$run.json" --server "$host" --ca "$ca" \
    --play "$work/$player.play" 2>&1 >/dev/null | stamp >"$log"
  local status=${PIPESTATUS[0]}
  set -e
  [ "$status" -eq 0 ] || { cat "$log" >&2; echo "startup: the $player player's run $run failed ($status)" >&2; exit 1; }
  local entered
  entered="$(stamp_of "$log" "StateMachine: Game entered")"
  [ -n "$entered" ] || { cat "$log" >&2; echo "startup: run $run did not reach the game state" >&2; exit 1; }
  local total windows=0 beyond rss
  total=$(seconds "$entered" "$started")
  if [ "$player" = new ]; then
    # From the privacy notice on screen to the age gate's confirm tap (the script's first and
    # seventh lines): the player's own time.
    local opened closed
    opened="$(stamp_of "$log" "play: line 1 wait-active done")"
    closed="$(stamp_of "$log" "play: line 7 click done")"
    [ -n "$opened" ] && [ -n "$closed" ] && windows=$(seconds "$closed" "$opened")
  fi
  beyond=$(awk -v t="$total" -v w="$windows" -v p="$prescribed" 'BEGIN { printf "%.3f", t - w - p }')
  rss=$(awk '{ printf "%.1f", $1 / 1024 }' "$work/$player-$run.rss")
  if [ "$player" = new ]; then
    printf '%-9s run %d: game state %s s after launch (%s s of it in the consent windows); prescribed waits %s s; beyond them %s s; peak RSS %s MB\n' \
      "$player" "$run" "$total" "$windows" "$prescribed" "$beyond" "$rss"
  else
    printf '%-9s run %d: game state %s s after launch; prescribed waits %s s; beyond them %s s; peak RSS %s MB\n' \
      "$player" "$run" "$total" "$prescribed" "$beyond" "$rss"
  fi
  sum_total[$player]=$(awk -v a="${sum_total[$player]:-0}" -v b="$total" 'BEGIN { print a + b }')
  sum_beyond[$player]=$(awk -v a="${sum_beyond[$player]:-0}" -v b="$beyond" 'BEGIN { print a + b }')
  peak_rss[$player]=$(awk -v a="${peak_rss[$player]:-0}" -v b="$rss" 'BEGIN { print (b > a) ? b : a }')
}

/usr/bin/time -f '%M' -o "$work/bare.rss" "$build_dir/kestrune" --data "$build_dir/data" \
  --persistent "$work/persistent-bare" --frames 30 >/dev/null 2>&1
bare_rss=$(awk '{ printf "%.1f", $1 / 1024 }' "$work/bare.rss")
for run in $(seq "$runs"); do
  secrets "$work/secrets-$run.json"
  launch new "$run"
  launch returning "$run"
done
echo "prescribed waits: ${pause} s pause + ${yields} one-frame yields at ${frame_rate} frames a second = ${prescribed} s"
echo "bare client (first scene, 30 frames): peak RSS ${bare_rss} MB"
for player in new returning; do
  mean=$(awk -v a="${sum_total[$player]}" -v n="$runs" 'BEGIN { printf "%.3f", a / n }')
  printf '%-9s mean over %d runs: game state %s s after launch (%.2f x the prescribed waits); beyond the prescribed waits%s %s s; peak RSS %s MB (%.2f x the bare client)\n' \
    "$player" "$runs" "$mean" "$(awk -v a="$mean" -v p="$prescribed" 'BEGIN { print a / p }')" \
    "$([ "$player" = new ] && printf ' and the consent windows' || true)" \
    "$(awk -v a="${sum_beyond[$player]}" -v n="$runs" 'BEGIN { printf "%.3f", a / n }')" \
    "${peak_rss[$player]}" "$(awk -v a="${peak_rss[$player]}" -v b="$bare_rss" 'BEGIN { print a / b }')"
done

#!/usr/bin/env bash
# Starts the program the way the README says (./scripts/run.sh --data DIR) on
# a fresh program folder, offscreen, and checks that it comes up: the main
# window is shown, the folder is made with its dictionary, and the program
# ends cleanly when asked to. Fails if any of that does not happen in time.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
folder="$scratch/program folder"
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="orvanti.startup.info=true"
# Settings of its own: no update server, nothing of the user's.
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"

mkfifo "$scratch/output"
./scripts/run.sh --data "$folder" >"$scratch/output" 2>&1 &
pid=$!
exec 3<"$scratch/output"
log="$scratch/start.log"
# Reads the program's output (the build's first) until the main window says
# it is up; the deadline only bounds a program that never comes up.
found=""
deadline=$((SECONDS + 300))
while [ "$SECONDS" -lt "$deadline" ] && IFS= read -r -t "$((deadline - SECONDS))" line <&3; do
    printf '%s\n' "$line" >>"$log"
    if [[ $line == *"main window shown"* ]]; then found=1; break; fi
done
if [ -z "$found" ]; then
    echo "check-start: the program did not come up:" >&2
    cat "$log" >&2 || true
    kill -KILL "$pid" 2>/dev/null || true
    exit 1
fi
[ -f "$folder/Divi_2000.mdb" ] || { echo "check-start: no dictionary in $folder" >&2; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "check-start: the program ended with status $status when asked to end" >&2
    exit 1
fi
echo "check-start: the program came up on a fresh folder and ended cleanly"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the stand-in services and the game. Both stop when the game does.
# "--account new|veteran|developer" chooses what a newly created account has unlocked; other options go to the game.
set -euo pipefail
checkout=$(cd "$(dirname "$0")" && pwd)
bin=$checkout/build/release/bin

game_options=()
standin_options=()
while [ $# -gt 0 ]; do
    case $1 in
        --account) standin_options+=("$1" "${2:?--account needs one of new, veteran, developer}") && shift ;;
        --account=*) standin_options+=("$1") ;;
        *) game_options+=("$1") ;;
    esac
    shift
done

source "$checkout/tools/common.sh"
(
    cd "$checkout"
    install_packages
    build release hullbreak hullbreak-standin
)

say "Starting the stand-in services"
log=$checkout/build/standin.log
: >"$log"
"$bin/hullbreak-standin" "${standin_options[@]}" >>"$log" 2>&1 &
standin=$!
tail -n +1 -f --pid=$standin "$log" &
trap 'kill $standin 2>/dev/null; wait' EXIT
until grep -qx ready "$log"; do
    if ! kill -0 $standin 2>/dev/null; then
        wait
        trap - EXIT
        say "The stand-in could not start. To join one that is running, start $bin/hullbreak by itself."
        exit 1
    fi
    sleep 0.05
done

say "Starting Hullbreak"
"$bin/hullbreak" "${game_options[@]}"

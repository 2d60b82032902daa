#!/usr/bin/env bash
# Checks the include rules of docs/architecture.md, and prints every line that breaks one.
set -u
cd "$(dirname "$0")/.."

status=0
forbid() {
    local reason=$1 pattern=$2
    shift 2
    if grep -rnE "^#include [<\"]($pattern)" "$@"; then
        echo "^ $reason" >&2
        status=1
    fi
}

layers=(platform core net game abilities presentation backend lounge ai devtools app)
folders_after() { (IFS='|' && echo "(${layers[*]:$1+1})/"); }

for ((index = 1; index < ${#layers[@]} - 1; index++)); do
    [ -d "src/${layers[index]}" ] || continue
    forbid "a header includes only its own folder and earlier ones" "$(folders_after $index)" --include='*.h' "src/${layers[index]}"
done
forbid "the platform and the stand-in know nothing of the game" "$(folders_after 0)" src/platform standin
forbid "the client never uses the stand-in" 'standin/' src
forbid "only the platform includes these libraries" 'SDL|GLES|EGL|bt[A-Z]|Bullet|Detour|Recast|curl/|asio|AL/' --exclude-dir=platform src
exit $status

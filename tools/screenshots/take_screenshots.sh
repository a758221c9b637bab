#!/usr/bin/env bash
# Screenshots of every screen of the game in the desktop window (540 x 960), in the given
# interface languages, for a person to look at. Each screen runs in a fresh game with its own
# data folder, so one screen's state never leaks into the next.
#
#   tools/screenshots/take_screenshots.sh [-b BUILD_DIR] [-o OUT_DIR] [-j JOBS] [-s SCREENS] [LANG...]
#
# LANG is a language index (1 English, 6 German, 8 Japanese, 7 Thai, ...; default: 1 6 8).
# SCREENS lists the screens in the form of screens.txt (default: that file). Without a DISPLAY
# the script starts its own Xvfb. Pictures: OUT_DIR/<lang>/<nn>_<screen>.png.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build"
out="$root/build/screenshots"
jobs=6
screens="$root/tools/screenshots/screens.txt"
while getopts "b:o:j:s:" opt; do
  case $opt in
    b) build="$OPTARG" ;;
    o) out="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    s) screens="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(1 6 8)
game="$build/app/lunchbox"
[ -x "$game" ] || { echo "no game at $game (build first)" >&2; exit 1; }

xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=":$((100 + RANDOM % 800))"
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
fi
cleanup() { [ -z "$xvfb_pid" ] || kill "$xvfb_pid"; }
trap cleanup EXIT

work="$(mktemp -d)"
trap 'cleanup; rm -rf "$work"' EXIT

# One screen a line in $screens: its picture's name, the save it starts from, then the driver
# commands that bring it up. The language is chosen first, in the settings pop-up.

# The saves the screens start from, played headless through the road: the level, then the
# pop-ups that stand over the home screen afterwards, closed as a player closes them.
play_level() {  # LEVEL
  printf 'tap UIStart/btnStart\nwait 3\nautoplay\nwait 10\n'
  case $1 in 1 | 3 | 6 | 7 | 9 | 10) printf 'tap UINewItemUnlocked/BG/btnClose\nwait 1\n' ;; esac
  case $1 in
    1) printf 'tap UISignIn/BG/btnClose\nwait 0.5\n' ;;
    2) printf 'tap UISurprisedCoin/BG/btnClaim\nwait 0.5\ntap UIRate/BG/btnClose\nwait 0.5\n' ;;
    5 | 6 | 7 | 8 | 9 | 10 | 11) printf 'tap UIDiy/BG/btnClose\nwait 0.5\n' ;;
  esac
}
prepare_save() {  # NAME FIRST_LEVEL LAST_LEVEL FROM
  mkdir -p "$work/save-$1"
  [ -z "$4" ] || cp -r "$work/save-$4/." "$work/save-$1/"
  {
    printf 'frames 5\nsdk interstitialReady false\n'
    for level in $(seq "$2" "$3"); do play_level "$level"; done
  } >"$work/save-$1.txt"
  "$game" --headless --data-dir "$work/save-$1" --script "$work/save-$1.txt"
}
mkdir -p "$work/save-fresh"
prepare_save level5 1 4 ""
prepare_save level11 5 10 level5
prepare_save level12 11 11 level11

shoot() {  # LANG NUMBER NAME SAVE COMMANDS
  local lang=$1 n=$2 name=$3 save=$4 commands=$5
  local data="$work/$lang-$n" script="$work/$lang-$n.txt"
  mkdir -p "$data" "$out/$lang"
  cp -r "$work/save-$save/." "$data/"
  {
    echo "sdk openAdReady false"  # a later start would show the app-open advertisement
    echo "wait 0.5"
    echo "open UISetting"
    echo "wait 0.5"
    echo "choose $lang UISetting.dropdownLanguage"
    echo "tap UISetting.btnClose"
    echo "wait 0.3"
    tr ';' '\n' <<<"$commands" | sed 's/^ *//'
    echo "screenshot $out/$lang/$(printf %02d "$n")_$name.png"
  } >"$script"
  if ! "$game" --data-dir "$data" --script "$script" >"$work/$lang-$n.log" 2>&1; then
    echo "$lang $name: failed" >&2
    sed 's/^/  /' "$work/$lang-$n.log" >&2
  fi
}
export -f shoot
export game out work

n=0
for lang in "${languages[@]}"; do
  n=0
  while IFS='|' read -r name save commands; do
    case "$name" in '' | '#'*) continue ;; esac
    n=$((n + 1))
    echo "$lang|$n|$name|$save|$commands"
  done <"$screens"
done | xargs -d '\n' -P "$jobs" -I{} bash -c 'IFS="|" read -r l n s v c <<<"{}"; shoot "$l" "$n" "$s" "$v" "$c"'
echo "screenshots in $out"

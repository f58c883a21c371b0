#!/usr/bin/env bash
# Takes the README's screenshots with the game itself, in its window under Xvfb: the title,
# a story page, the hub, a battle in full swing, a boss dialogue and the end panel.
# Usage: scripts/screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wulin="$build/wulin"

# A fresh player with the saved values given as KEY=VALUE words.
player() {
  local dir="$work/$1"; shift
  rm -rf "$dir"
  for kv in "$@"; do "$wulin" prefs set "${kv%%=*}" "${kv#*=}" --data-dir "$dir" > /dev/null; done
  echo "$dir"
}
# shot NAME DATA_DIR SCRIPT_TEXT [more options]
shot() {
  local name=$1 data=$2 script=$3; shift 3
  printf '%s\n' "$script" > "$work/$name.script"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1400x24" \
    "$wulin" --unpaced --window 720x1280 --data-dir "$data" --script "$work/$name.script" \
    --screenshot "$out/$name.png" "$@" > /dev/null 2> "$work/$name.log" || { cat "$work/$name.log" >&2; exit 1; }
  echo "screenshots: $out/$name.png"
}

# A player some way in: the arrows opened, a few levels learned, hearts bought.
seasoned=(first_game=1 first_info=1 cg_state=1 total_gold=1350 game_gk_index=6 role_max_hp=4
          role_skill_lv0=3 role_skill_unlock1=1 role_skill_unlock2=1 role_skill_unlock3=1 role_skill_unlock4=1
          role_skill_lv1=1 role_skill_lv3=1 item_is_open0=1 item_is_open1=1 item_is_open2=1)

shot title "$(player title)" "frames 150"
shot story "$(player story)" "frames 60
click canvas/btn_menu
frames 30
click canvas/ui_cg
frames 40"
shot hub "$(player hub "${seasoned[@]}")" "frames 60
click canvas/skill_layer/btn_skill3
frames 40" --scene Main
shot battle "$(player battle "${seasoned[@]}")" "autoplay on
seconds 14" --scene Game --seed 3
shot boss "$(player boss "${seasoned[@]}" game_gk_index=9)" "frames 45" --scene Game
shot end "$(player end "${seasoned[@]}" game_gk_index=0)" "autoplay on
seconds 75
autoplay off
frames 40" --scene Game --seed 2

#!/usr/bin/env bash
# Takes the README's screenshots with the game itself, in its window under Xvfb: the title,
# a story page, the hub, a battle in full swing, a boss dialogue and the end panel; then the
# title, the hub and the battle in a window the shape of a 1080 x 2340 phone (19.5:9) and of
# a 1080 x 1920 one (16:9), kept at half their size.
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
# shot NAME DATA_DIR SCRIPT_TEXT [more options]; the window is $window (720x1280 unless set).
window=720x1280
shot() {
  local name=$1 data=$2 script=$3; shift 3
  printf '%s\n' "$script" > "$work/$name.script"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1200x2500x24" \
    "$wulin" --unpaced --window "$window" --data-dir "$data" --script "$work/$name.script" \
    --screenshot "$out/$name.png" "$@" > /dev/null 2> "$work/$name.log" || { cat "$work/$name.log" >&2; exit 1; }
  echo "screenshots: $out/$name.png"
}
# half NAME: the screenshot at half its width and height (librsvg scales it, pngquant packs it).
half() {
  local png="$out/$1.png" w h
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  cp "$png" "$work/full.png"
  printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d">%s</svg>' \
    $((w / 2)) $((h / 2)) "<image width=\"$((w / 2))\" height=\"$((h / 2))\" xlink:href=\"full.png\"/>" > "$work/half.svg"
  rsvg-convert "$work/half.svg" -o "$png"
  pngquant --quality 70-95 --strip --force --output "$png" "$png" 2> /dev/null || true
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
# A battle mid-hit: a volley has just struck as the hero takes a blow (the call an enemy's
# blow makes), so that the picture shows both whatever the autoplay's luck.
shot battle "$(player battle "${seasoned[@]}")" "autoplay on
seconds 13.8
call sp_layer/role:Role.beAttack 1
frames 2" --scene Game --seed 3
shot boss "$(player boss "${seasoned[@]}" game_gk_index=9)" "frames 45" --scene Game
shot end "$(player end "${seasoned[@]}" game_gk_index=0)" "autoplay on
seconds 75
autoplay off
frames 40" --scene Game --seed 2

# The same screens on phones of two shapes: the canvas grows to 1560 tall on the first.
for phone in 1080x2340 1080x1920; do
  window=$phone
  tall=${phone#*x}
  shot "window-title-$tall" "$(player "title-$tall")" "frames 150"
  shot "window-hub-$tall" "$(player "hub-$tall" "${seasoned[@]}")" "frames 60
click canvas/skill_layer/btn_skill5
frames 40" --scene Main
  shot "window-battle-$tall" "$(player "battle-$tall" "${seasoned[@]}")" "autoplay on
seconds 14" --scene Game --seed 3
  for name in title hub battle; do half "window-$name-$tall"; done
done

#!/usr/bin/env bash
# End-to-end check as a person would do it: the built program under a real X server, driven
# through the screen with xdotool only. Keeps its screenshots and names the failing step.
# Usage: e2e.sh PROGRAM [SHOT_DIR]
set -uo pipefail

program="$1"
shots="${2:-$(mktemp -d)}"
mkdir -p "$shots"
work="$(mktemp -d)"
step="start"
xvfb_pid=""
comp_pid=""
app_pid=""
xclip_pid=""

cleanup() {
  [ -n "$xclip_pid" ] && kill "$xclip_pid" 2>/dev/null
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$comp_pid" ] && kill "$comp_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  shot "failed-$(echo "$step" | tr ' /' '__')"
  echo "e2e: FAILED at step '$step': $*" >&2
  echo "e2e: screenshots kept in $shots" >&2
  exit 1
}
shot() { import -display "$DISPLAY" -window root "$shots/$1.png" 2>/dev/null; }
crop() { # crop NAME X Y W H: a region of the screen as a PNG
  import -display "$DISPLAY" -window root -crop "${4}x${5}+${2}+${3}" +repage "$work/$1.png" 2>/dev/null
}
wait_window() { # wait_window NAME: id of the visible window with that exact title
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
window_width() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p'; }
window_origin() { # sets wx wy for a window id
  eval "$(xdotool getwindowgeometry --shell "$1")"
  wx=$X; wy=$Y; ww=$WIDTH; wh=$HEIGHT
}
icon_sizes() { # icon_sizes ID: the sizes the window's _NET_WM_ICON holds, as "16x16 24x24 …"
  xprop -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null |
    sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ' | tr ',' '\n' |
    awk '{ v[NR] = $1 } END { for (i = 1; i + 1 <= NR; i += 2 + v[i] * v[i + 1]) printf "%s%dx%d", (i > 1 ? " " : ""), v[i], v[i + 1] }'
}
icon_sizes_expected="16x16 24x24 32x32 48x48 64x64 128x128 256x256"
click_at() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.3; }
# sweep_to X Y FROM_X: the pointer comes along row Y from FROM_X to X, as a hand brings it. Without
# a compositor a caption at rest is its letters alone: the button lights up, and takes the whole
# of its rectangle, once the pointer has crossed one.
sweep_to() {
  local x
  for ((x = $3; x < $1; x += 2)); do xdotool mousemove --sync "$x" "$2"; done
  xdotool mousemove --sync "$1" "$2"
  sleep 0.3
}
differing() { # differing A B: how many pixels of two pictures differ beyond a level or two
  compare -metric AE -fuzz 1% "$1" "$2" null: 2>&1 | cut -d' ' -f1
}
save_as() { # save_as NAME: 按钮EX4 pressed and NAME typed into the save dialog
  window_origin "$main"
  click_at $((wx + 406 + 68)) $((wy + 304 + 17))
  sleep 1
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
}

for tool in Xvfb xcompmgr xdotool import compare convert identify xclip xprop; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing" >&2; exit 1; }
done

step="start the X server"
screen_w=1600
screen_h=900
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
# A desktop composites translucent windows; without it X shows their raw pixels.
xcompmgr >/dev/null 2>&1 &
comp_pid=$!

step="start the program"
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME"
"$program" >"$work/program.log" 2>&1 &
app_pid=$!
main=$(wait_window "阿岚-铲影坊生成") || fail "no window titled 阿岚-铲影坊生成"
sleep 1
shot "01-main-window"
import -display "$DISPLAY" -window "$main" "$shots/main-window.png" 2>/dev/null

step="main window centred"
window_origin "$main"
[ "$ww" = 702 ] && [ "$wh" = 347 ] || fail "size ${ww}x${wh}, expected 702x347"
[ "$wx" = $(((screen_w - 702) / 2)) ] && [ "$wy" = $(((screen_h - 347) / 2)) ] ||
  fail "at $wx,$wy, expected $(((screen_w - 702) / 2)),$(((screen_h - 347) / 2))"

step="the main window carries the program's icon at each size, for task switchers"
sizes=$(icon_sizes "$main")
[ "$sizes" = "$icon_sizes_expected" ] || fail "_NET_WM_ICON holds '$sizes'"

step="width typed into 编辑框EX1 changes the photo"
crop before $((wx + 16)) $((wy + 40)) 260 260
click_at $((wx + 417 + 28)) $((wy + 60 + 8))
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 "120"
sleep 0.5
crop after $((wx + 16)) $((wy + 40)) 260 260
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 | cut -d' ' -f1)
shot "02-width-120"
[ "${changed%.*}" -gt 500 ] 2>/dev/null || fail "the canvas did not change ($changed pixels)"

step="按钮EX4 saves name.png through the real dialog"
click_at $((wx + 406 + 68)) $((wy + 304 + 17))
sleep 1
shot "03-save-dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$work/name"
xdotool key Return
box=$(wait_window "信息：") || fail "no success box"
shot "04-success-box"
success_w=$(window_width "$box")
xdotool key Return
wait_gone "信息：" || fail "Enter did not close the success box"
sleep 0.5
crop canvas $((wx + 16)) $((wy + 40)) 260 260

step="the file is a 260 x 260 PNG matching the canvas"
[ -f "$work/name.png" ] || fail "no $work/name.png"
format=$(identify -format '%m %w %h' "$work/name.png" 2>/dev/null)
[ "$format" = "PNG 260 260" ] || fail "file is '$format'"
diff=$(compare -metric AE "$work/name.png" "$work/canvas.png" null: 2>&1 | cut -d' ' -f1)
[ "${diff%.*}" -le 0 ] 2>/dev/null || fail "$diff pixels differ from the canvas on screen"

step="the folder of the save is remembered for the next run"
settings="$XDG_CONFIG_HOME/chanyingfang/chanyingfang.conf"
grep -qx "avatarFolder=$work" "$settings" 2>/dev/null ||
  fail "$settings does not name $work: $(cat "$settings" 2>/dev/null | tr '\n' ' ')"

step="Ctrl+C copies the avatar the PNG export wrote"
# The focus is back in 编辑框EX1, with nothing selected.
xdotool key --clearmodifiers ctrl+c
sleep 0.3
timeout 5 xclip -selection clipboard -t TARGETS -o >"$work/targets" 2>/dev/null
grep -qx "image/png" "$work/targets" || fail "the clipboard offers no image/png: $(tr '\n' ' ' <"$work/targets")"
timeout 5 xclip -selection clipboard -t image/png -o >"$work/copied.png" 2>/dev/null
format=$(identify -format '%m %w %h' "$work/copied.png" 2>/dev/null)
[ "$format" = "PNG 260 260" ] || fail "the clipboard holds '$format'"
diff=$(differing "$work/copied.png" "$work/name.png")
[ "${diff%.*}" -le 0 ] 2>/dev/null || fail "$diff pixels differ from the PNG export"

step="Ctrl+V pastes a picture another program put on the clipboard"
window_origin "$main"
preview_x=$((wx + 280 + 4)) preview_y=$((wy + 37 + 21))
convert -size 100x100 xc:'#20c040' "$work/green.png"
convert -size 65x65 xc:'#20c040' "$work/green-preview.png"
crop preview-before "$preview_x" "$preview_y" 65 65
# xclip serves the clipboard until another program takes it.
xclip -quiet -selection clipboard -t image/png -i "$work/green.png" >/dev/null 2>&1 &
xclip_pid=$!
sleep 0.3
xdotool key --clearmodifiers ctrl+v
sleep 0.5
shot "05-pasted-photo"
crop preview-after "$preview_x" "$preview_y" 65 65
changed=$(differing "$work/preview-before.png" "$work/preview-after.png")
[ "${changed%.*}" -gt 2000 ] 2>/dev/null || fail "the preview did not change ($changed pixels)"
off=$(differing "$work/preview-after.png" "$work/green-preview.png")
[ "${off%.*}" -le 0 ] 2>/dev/null || fail "the preview is not the pasted picture ($off pixels differ)"
kill "$xclip_pid" 2>/dev/null
wait "$xclip_pid" 2>/dev/null
xclip_pid=""

step="a right-click on the canvas opens its menu; Esc closes only the menu"
window_origin "$main"
menu_x=$((wx + 16 + 60)) menu_y=$((wy + 40 + 200))
crop canvas-before $((wx + 16)) $((wy + 40)) 260 260
crop beside-before $((menu_x + 4)) $((menu_y + 4)) 120 100
xdotool mousemove --sync "$menu_x" "$menu_y" click 3
sleep 0.5
shot "06-canvas-menu"
crop context-menu $((menu_x - 8)) $((menu_y - 8)) 260 190
cp "$work/context-menu.png" "$shots/context-menu.png"
crop beside-after $((menu_x + 4)) $((menu_y + 4)) 120 100
changed=$(differing "$work/beside-before.png" "$work/beside-after.png")
[ "${changed%.*}" -gt 3000 ] 2>/dev/null || fail "no menu beside the pointer ($changed pixels changed)"
xdotool key Escape
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "Esc in the menu ended the program"
crop canvas-after $((wx + 16)) $((wy + 40)) 260 260
changed=$(differing "$work/canvas-before.png" "$work/canvas-after.png")
[ "${changed%.*}" -le 0 ] 2>/dev/null || fail "the right-click changed the canvas ($changed pixels)"

step="a save into a folder that cannot take the file says so and writes nothing"
# Its parent is a regular file: refused whoever runs the program, root too.
: >"$work/blocker"
listed=$(ls -A "$work")
save_as "$work/blocker/name"
box=$(wait_window "信息：") || fail "no box after the failed save"
sleep 0.3
shot "07-failed-save-box"
# The success box says less than one that names the file and the reason.
failure_w=$(window_width "$box")
[ "$failure_w" -gt "$success_w" ] || fail "the box is $failure_w wide, as the success box is"
xdotool key Return
wait_gone "信息：" || fail "Enter did not close the failure box"
[ "$(ls -A "$work")" = "$listed" ] || fail "the failed save left a file: $(ls -A "$work" | tr '\n' ' ')"
[ -s "$work/blocker" ] && fail "the blocking file was written"

step="按钮EX8 opens the about window, its 按钮EX3 closes it"
click_at $((wx + 13 + 56)) $((wy + 304 + 17))
about=$(wait_window "阿岚") || fail "no about window"
sleep 0.5
shot "08-about-window"
window_origin "$about"
[ "$wx" = $(((screen_w - 326) / 2)) ] && [ "$wy" = $(((screen_h - 302) / 2)) ] ||
  fail "about window at $wx,$wy, expected $(((screen_w - 326) / 2)),$(((screen_h - 302) / 2))"
sizes=$(icon_sizes "$about")
[ "$sizes" = "$icon_sizes_expected" ] || fail "the about window's _NET_WM_ICON holds '$sizes'"
# Where it opens, over the main window, as the user sees it: the README's picture of it.
margin=16
crop about $((wx - margin)) $((wy - margin)) $((ww + 2 * margin)) $((wh + 2 * margin))
cp "$work/about.png" "$shots/about-window.png"
click_at $((wx + 269 + 16)) $((wy + 24 + 12))
wait_gone "阿岚" || fail "the about window stayed open"

step="without a compositor the about window's plates are blended over white"
kill "$comp_pid" 2>/dev/null
wait "$comp_pid" 2>/dev/null
comp_pid=""
window_origin "$main"
click_at $((wx + 13 + 56)) $((wy + 304 + 17))
about=$(wait_window "阿岚") || fail "no about window"
sleep 0.5
window_origin "$about"
# The pointer on 按钮EX7's arrows; its hot plate, white at 60 %, covers the whole button. Here
# the X server shows the raw pixels: blended over white they are white, left translucent grey.
sweep_to $((wx + 83 + 61)) $((wy + 196 + 9)) $((wx + 83))
sleep 0.5
shot "09-about-without-compositor"
crop plate $((wx + 83 + 3)) $((wy + 196 + 3)) 1 1
plate=$(convert "$work/plate.png" -format '%[fx:int(255*min(r,min(g,b)))]' info: 2>/dev/null)
[ "${plate:-0}" -ge 245 ] 2>/dev/null || fail "the plate's corner shows level $plate, not white"
sweep_to $((wx + 269 + 16)) $((wy + 24 + 12)) $((wx + 269))
click_at $((wx + 269 + 16)) $((wy + 24 + 12))
wait_gone "阿岚" || fail "the about window stayed open"

step="by the keyboard alone: tick 调整驾驶员位置, Tab to 换人, Space, a path, Enter"
convert -size 40x80 xc:'#d02020' "$work/portrait.png"
window_origin "$main"
xdotool windowfocus --sync "$main"
sleep 0.5
crop canvas-before-photo $((wx + 16)) $((wy + 40)) 260 260
# From the width box, where the focus is: the height, slogan and count boxes, then the check box.
xdotool key --delay 100 Tab Tab Tab Tab space
crop cue-off $((wx + 619)) $((wy + 98)) 50 24
xdotool key --delay 100 Tab Tab Tab Tab
sleep 0.3
crop cue-on $((wx + 619)) $((wy + 98)) 50 24
shot "10-keyboard-focus-on-换人"
cue=$(compare -metric AE "$work/cue-off.png" "$work/cue-on.png" null: 2>&1 | cut -d' ' -f1)
[ "${cue%.*}" -gt 20 ] 2>/dev/null || fail "换人 shows no focus cue ($cue pixels changed)"
xdotool key space
sleep 1
shot "11-open-dialog-by-keyboard"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$work/portrait.png"
xdotool key Return
sleep 1
crop canvas-photo $((wx + 16)) $((wy + 40)) 260 260
changed=$(compare -metric AE "$work/canvas-before-photo.png" "$work/canvas-photo.png" null: 2>&1 | cut -d' ' -f1)
[ "${changed%.*}" -gt 500 ] 2>/dev/null || fail "the new photo is not on the canvas ($changed pixels)"

step="arrows place the photo while the canvas has the focus"
xdotool key Tab
sleep 0.3
shot "12-keyboard-focus-on-canvas"
crop ring $((wx + 15)) $((wy + 150)) 1 1
ring=$(convert "$work/ring.png" -format '%[fx:int(255*b)] %[fx:int(255*r)]' info: 2>/dev/null)
[ "$ring" = "229 86" ] || fail "no focus ring beside the canvas (blue, red: $ring)"
xdotool key --delay 80 Right Right Right Right Right shift+Down
sleep 0.5
crop canvas-placed $((wx + 16)) $((wy + 40)) 260 260
shot "13-photo-placed-by-arrows"
moved=$(compare -metric AE "$work/canvas-photo.png" "$work/canvas-placed.png" null: 2>&1 | cut -d' ' -f1)
[ "${moved%.*}" -gt 100 ] 2>/dev/null || fail "the arrows did not move the photo ($moved pixels)"

step="Tab to 生成为Png格式图片, Space, a name, Enter saves it"
# From the canvas: 刷新挖掘机, the list, 关于, 访问, Gif, then Png.
xdotool key --delay 100 Tab Tab Tab Tab Tab Tab
sleep 0.3
shot "14-keyboard-focus-on-Png"
xdotool key space
sleep 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$work/keys"
xdotool key Return
wait_window "信息：" >/dev/null || fail "no success box"
xdotool key Return
wait_gone "信息：" || fail "Enter did not close the success box"
sleep 0.5
format=$(identify -format '%m %w %h' "$work/keys.png" 2>/dev/null)
[ "$format" = "PNG 260 260" ] || fail "keys.png is '$format'"
diff=$(compare -metric AE "$work/keys.png" "$work/canvas-placed.png" null: 2>&1 | cut -d' ' -f1)
[ "${diff%.*}" -le 0 ] 2>/dev/null || fail "$diff pixels of keys.png differ from the canvas"

step="Ctrl+Z takes the arrow run back in one step"
xdotool key ctrl+z
sleep 0.5
crop canvas-undone $((wx + 16)) $((wy + 40)) 260 260
diff=$(compare -metric AE "$work/canvas-photo.png" "$work/canvas-undone.png" null: 2>&1 | cut -d' ' -f1)
[ "${diff%.*}" -le 0 ] 2>/dev/null || fail "$diff pixels differ from the canvas before the arrows"

step="Esc ends the program with exit code 0"
window_origin "$main"
click_at $((wx + 350)) $((wy + 20))
xdotool key Escape
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "still running after Esc"
wait "$app_pid"
code=$?
app_pid=""
[ "$code" = 0 ] || fail "exit code $code"

step="a photo given on the command line shows in the preview and on the canvas"
convert -size 120x90 xc:'#00c000' "$work/green.png" || fail "no photo to open"
"$program" "$work/green.png" >"$work/open-with.log" 2>&1 &
app_pid=$!
main=$(wait_window "阿岚-铲影坊生成") || fail "no window titled 阿岚-铲影坊生成"
sleep 1
shot "07-open-with"
window_origin "$main"
crop preview $((wx + 284)) $((wy + 58)) 65 65
green=$(convert "$work/preview.png" -format '%[fx:int(255*g)] %[fx:int(255*max(r,b))]' info:)
read -r g rb <<<"$green"
[ "${g:-0}" -ge 180 ] && [ "${rb:-255}" -le 40 ] || fail "the preview is not the photo ($green)"
# The window on this X server and the renderer on its offscreen platform draw the same avatar.
crop canvas $((wx + 16)) $((wy + 40)) 260 260
"$program" --render "$work/rendered.png" --photo "$work/green.png" 2>>"$work/open-with.log" ||
  fail "--render failed: $(cat "$work/open-with.log")"
diff=$(compare -metric AE "$work/rendered.png" "$work/canvas.png" null: 2>&1 | cut -d' ' -f1)
[ "${diff%.*}" -le 0 ] 2>/dev/null || fail "$diff pixels differ between the canvas and --render"
click_at $((wx + 350)) $((wy + 20))
xdotool key Escape
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "still running after Esc"
app_pid=""

echo "e2e: all steps passed; screenshots in $shots"

#!/usr/bin/env bash
# End-to-end check as a person would do it: the built program under a real X server, driven
# through the screen with xdotool only. Keeps its screenshots and names the failing step. It
# never waits a fixed time: each step waits for what it looks for (a window, the keyboard focus,
# pixels on the screen), for at most $patience seconds, so a loaded machine only makes it slower.
# Usage: e2e.sh PROGRAM [SHOT_DIR [DROP_TARGET]]; DROP_TARGET is tests/drop_target, a plain Qt
# program that takes drops, without which the drag out of the window is not tried.
set -uo pipefail

# On a session bus of its own, as a desktop session has one. Without one, a Qt program on X
# starts a bus itself (D-Bus autolaunch) from a child it forks, which stays behind when the check
# ends, and which can hang before it runs anything under AddressSanitizer.
if [ -z "${CHANYINGFANG_E2E_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "e2e: dbus-run-session is missing" >&2; exit 1; }
  CHANYINGFANG_E2E_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

program="$1"
shots="${2:-$(mktemp -d)}"
drop_target="${3:-}"
mkdir -p "$shots"
work="$(mktemp -d)"
source "$(dirname "${BASH_SOURCE[0]}")/../support/privatehome.sh"
private_home "$work"
# Where the program keeps the files that its drags name.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
step="start"
xvfb_pid=""
comp_pid=""
app_pid=""
xclip_pid=""
target_pid=""

cleanup() {
  [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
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
patience=60
eventually() { # eventually COMMAND...: true once the command succeeds, tried until patience ends
  local end=$((SECONDS + patience))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 | grep .; }
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
wait_window() { eventually visible "$1" >/dev/null && visible "$1"; } # its id
wait_gone() { eventually gone "$1"; }
focused() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
wait_focus() { eventually focused "$1"; } # keys typed now go to the window of that title
close_box() { # close_box WHAT [TITLE]: Enter on the box closes it; the main window has the keys
  local title="${2:-信息：}"
  wait_focus "$title" || fail "the $1 box has not the focus"
  xdotool key Return
  wait_gone "$title" || fail "Enter did not close the $1 box"
  wait_focus "阿岚-铲影坊生成" || fail "the keyboard focus did not come back to the main window"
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
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
# sweep_to X Y FROM_X: the pointer comes along row Y from FROM_X to X, as a hand brings it. Without
# a compositor a caption at rest is its letters alone: the button lights up, and takes the whole
# of its rectangle, once the pointer has crossed one.
sweep_to() {
  local x
  for ((x = $3; x < $1; x += 2)); do xdotool mousemove --sync "$x" "$2"; done
  xdotool mousemove --sync "$1" "$2"
}
differing() { # differing A B: how many pixels of two pictures differ beyond a level or two
  compare -metric AE -fuzz 1% "$1" "$2" null: 2>&1 | cut -d' ' -f1
}
exact() { # exact A B: how many pixels of two pictures differ at all
  compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}
# crop_then NAME X Y W H TEST: crops the region as NAME; true when TEST (a command, run after the
# crop) is. For eventually: the region as it is once the test holds.
crop_then() { crop "$1" "$2" "$3" "$4" "$5" && "${@:6}"; }
more_than() { [ "$(${1} "$2" "$3" | cut -d. -f1)" -gt "$4" ] 2>/dev/null; } # more_than HOW A B N
at_most() { [ "$(${1} "$2" "$3" | cut -d. -f1)" -le "$4" ] 2>/dev/null; }   # at_most HOW A B N
colours_over() { [ "$(identify -format '%k' "$work/$1.png" 2>/dev/null)" -gt "$2" ] 2>/dev/null; }
canvas_at() { echo $((wx + 16)) $((wy + 40)) 260 260; } # the canvas of the main window
# steady NAME X Y W H: the region, cropped again, is still NAME: a drawing is not half done.
steady() { crop "$1-again" "$2" "$3" "$4" "$5" && at_most exact "$work/$1.png" "$work/$1-again.png" 0; }
# painted ID NAME: the window's canvas is drawn on the screen (a picture of many colours).
painted() { window_origin "$1" && crop_then "$2" $(canvas_at) colours_over "$2" 100; }
save_as() { # save_as NAME: 按钮EX4 pressed and NAME typed into the save dialog
  window_origin "$main"
  click_at $((wx + 406 + 68)) $((wy + 304 + 17))
  wait_focus "另存为" || fail "no save dialog"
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
# -noreset: the server stays as it is when its last client leaves, as a desktop's does.
Xvfb -displayfd 3 -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
eventually test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
# A desktop composites translucent windows; without it X shows their raw pixels.
xcompmgr >/dev/null 2>&1 &
comp_pid=$!

step="start the program"
"$program" >"$work/program.log" 2>&1 &
app_pid=$!
main=$(wait_window "阿岚-铲影坊生成") || fail "no window titled 阿岚-铲影坊生成"
eventually painted "$main" before || fail "the canvas is not drawn"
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
click_at $((wx + 417 + 28)) $((wy + 60 + 8))
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 "120"
# Typed one key at a time: the photo is 120 wide once the canvas equals the one --render draws.
"$program" --render "$work/width-120.png" --photo-size 120,65 2>>"$work/program.log" ||
  fail "--render failed: $(cat "$work/program.log")"
eventually crop_then after $(canvas_at) at_most exact "$work/width-120.png" "$work/after.png" 0 ||
  fail "the canvas is not the photo 120 wide ($(exact "$work/width-120.png" "$work/after.png") pixels differ)"
shot "02-width-120"
changed=$(exact "$work/before.png" "$work/after.png")
[ "${changed%.*}" -gt 500 ] 2>/dev/null || fail "the canvas did not change ($changed pixels)"

step="按钮EX4 saves name.png through the real dialog"
click_at $((wx + 406 + 68)) $((wy + 304 + 17))
wait_focus "另存为" || fail "no save dialog"
shot "03-save-dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$work/name"
xdotool key Return
box=$(wait_window "信息：") || fail "no success box"
shot "04-success-box"
success_w=$(window_width "$box")
close_box success

step="the file is a 260 x 260 PNG matching the canvas"
[ -f "$work/name.png" ] || fail "no $work/name.png"
format=$(identify -format '%m %w %h' "$work/name.png" 2>/dev/null)
[ "$format" = "PNG 260 260" ] || fail "file is '$format'"
# Where the box was, the canvas is drawn again.
eventually crop_then canvas $(canvas_at) at_most exact "$work/name.png" "$work/canvas.png" 0 ||
  fail "$(exact "$work/name.png" "$work/canvas.png") pixels differ from the canvas on screen"

step="the folder of the save is remembered for the next run"
settings="$XDG_CONFIG_HOME/chanyingfang/chanyingfang.conf"
grep -qx "avatarFolder=$work" "$settings" 2>/dev/null ||
  fail "$settings does not name $work: $(cat "$settings" 2>/dev/null | tr '\n' ' ')"

step="Ctrl+C copies the avatar the PNG export wrote"
# The focus is back in 编辑框EX1, with nothing selected.
xdotool key --clearmodifiers ctrl+c
offers_png() {
  timeout 5 xclip -selection clipboard -t TARGETS -o >"$work/targets" 2>/dev/null
  grep -qx "image/png" "$work/targets"
}
eventually offers_png ||
  fail "the clipboard offers no image/png: $(tr '\n' ' ' <"$work/targets")"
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
# Pasted once xclip holds the clipboard; the preview is the picture once it is drawn.
eventually offers_png || fail "xclip does not hold the clipboard"
xdotool key --clearmodifiers ctrl+v
eventually crop_then preview-after "$preview_x" "$preview_y" 65 65 \
  at_most differing "$work/preview-after.png" "$work/green-preview.png" 0 ||
  fail "the preview is not the pasted picture ($(differing "$work/preview-after.png" "$work/green-preview.png") pixels differ)"
shot "05-pasted-photo"
changed=$(differing "$work/preview-before.png" "$work/preview-after.png")
[ "${changed%.*}" -gt 2000 ] 2>/dev/null || fail "the preview did not change ($changed pixels)"
kill "$xclip_pid" 2>/dev/null
wait "$xclip_pid" 2>/dev/null
xclip_pid=""

# drag_from_canvas X Y [TARGET_LOG]: pressed on the canvas's top left part, moved to X, Y on the
# screen and let go; with a drop target's log, only once the target has the drag over it.
drag_from_canvas() {
  window_origin "$main"
  local x0=$((wx + 16 + 20)) y0=$((wy + 40 + 20)) i
  xdotool mousemove --sync "$x0" "$y0" mousedown 1
  for i in $(seq 1 10); do
    xdotool mousemove --sync $((x0 + ($1 - x0) * i / 10)) $((y0 + ($2 - y0) * i / 10))
  done
  if [ -n "${3:-}" ]; then
    eventually grep -qx over "$3" || fail "the drag never reached the drop target"
    # One more step, answered by the target's acceptance, before the button is let go.
    xdotool mousemove --sync $(($1 + 3)) $(($2 + 3))
  fi
  xdotool mouseup 1
}

if [ -n "$drop_target" ]; then
  step="the avatar dragged from the canvas into another program"
  mkdir -p "$work/dropped"
  "$drop_target" "$work/dropped" >"$work/drop-target.log" 2>&1 &
  target_pid=$!
  wait_window "drop target" >/dev/null || fail "no drop target window"
  window_origin "$main"
  crop canvas-dragged $(canvas_at)
  drag_from_canvas 120 120 "$work/drop-target.log"
  target_gone() { ! kill -0 "$target_pid" 2>/dev/null; }
  eventually target_gone || fail "the drop target got no drop"
  target_pid=""
  shot "05b-dragged-out"
  grep -qx "image/png" "$work/dropped/formats.txt" ||
    fail "no image/png in the drop: $(tr '\n' ' ' <"$work/dropped/formats.txt")"
  format=$(identify -format '%m %w %h' "$work/dropped/image.png" 2>/dev/null)
  [ "$format" = "PNG 260 260" ] || fail "the dropped image/png is '$format'"
  at_most exact "$work/dropped/image.png" "$work/canvas-dragged.png" 0 ||
    fail "$(exact "$work/dropped/image.png" "$work/canvas-dragged.png") pixels of the dropped picture differ from the canvas"
  cmp -s "$work/dropped/file.png" "$work/dropped/image.png" ||
    fail "the dropped file is not the dropped image/png"
  dropped_file=$(head -n1 "$work/dropped/files.txt")
  case "$dropped_file" in
    "$TMPDIR"/chanyingfang-*/1/铲影坊.png) ;;
    *) fail "the dropped URL names '$dropped_file'" ;;
  esac
  [ "$(stat -c %a "${dropped_file%/*/*}")" = 700 ] || fail "the drags' folder is open to others"
  cmp -s "$dropped_file" "$work/dropped/image.png" || fail "the file is gone or changed after the drop"

  step="the avatar dragged back onto its own window changes nothing"
  window_origin "$main"
  crop preview-before-own-drop $((wx + 284)) $((wy + 58)) 65 65
  drag_from_canvas $((wx + 500)) $((wy + 110))
  # A photo taken would show within the time the preview holds still.
  eventually crop_then preview-after-own-drop $((wx + 284)) $((wy + 58)) 65 65 \
    steady preview-after-own-drop $((wx + 284)) $((wy + 58)) 65 65 || fail "the preview never held still"
  at_most exact "$work/preview-before-own-drop.png" "$work/preview-after-own-drop.png" 0 ||
    fail "the dropped avatar became the photo"
fi

step="a right-click on the canvas opens its menu; Esc closes only the menu"
window_origin "$main"
menu_x=$((wx + 16 + 60)) menu_y=$((wy + 40 + 200))
crop canvas-before $((wx + 16)) $((wy + 40)) 260 260
crop beside-before $((menu_x + 4)) $((menu_y + 4)) 120 100
xdotool mousemove --sync "$menu_x" "$menu_y" click 3
# The menu is up once the region beside the pointer changes and then holds still.
menu_shown() {
  more_than differing "$work/beside-before.png" "$work/beside-after.png" 3000 &&
    crop beside-again $((menu_x + 4)) $((menu_y + 4)) 120 100 &&
    at_most differing "$work/beside-after.png" "$work/beside-again.png" 0
}
eventually crop_then beside-after $((menu_x + 4)) $((menu_y + 4)) 120 100 menu_shown ||
  fail "no menu beside the pointer ($(differing "$work/beside-before.png" "$work/beside-after.png") pixels changed)"
shot "06-canvas-menu"
crop context-menu $((menu_x - 8)) $((menu_y - 8)) 260 190
cp "$work/context-menu.png" "$shots/context-menu.png"
xdotool key Escape
eventually crop_then beside-closed $((menu_x + 4)) $((menu_y + 4)) 120 100 \
  at_most differing "$work/beside-before.png" "$work/beside-closed.png" 0 ||
  fail "Esc did not close the menu"
kill -0 "$app_pid" 2>/dev/null || fail "Esc in the menu ended the program"
crop canvas-after $(canvas_at)
changed=$(differing "$work/canvas-before.png" "$work/canvas-after.png")
[ "${changed%.*}" -le 0 ] 2>/dev/null || fail "the right-click changed the canvas ($changed pixels)"

step="a save into a folder that cannot take the file says so and writes nothing"
# Its parent is a regular file: refused whoever runs the program, root too.
: >"$work/blocker"
listed=$(ls -A "$work")
save_as "$work/blocker/name"
box=$(wait_window "错误：") || fail "no box titled 错误： after the failed save"
shot "07-failed-save-box"
# The success box says less than one that names the file and the reason.
failure_w=$(window_width "$box")
[ "$failure_w" -gt "$success_w" ] || fail "the box is $failure_w wide, as the success box is"
close_box failure "错误："
[ "$(ls -A "$work")" = "$listed" ] || fail "the failed save left a file: $(ls -A "$work" | tr '\n' ' ')"
[ -s "$work/blocker" ] && fail "the blocking file was written"

step="按钮EX8 opens the about window, its 按钮EX3 closes it"
click_at $((wx + 13 + 56)) $((wy + 304 + 17))
about=$(wait_window "阿岚") || fail "no about window"
window_origin "$about"
# Drawn once its logo (图片框EX1) shows on the screen.
eventually crop_then logo $((wx + 118)) $((wy + 37)) 80 88 colours_over logo 100 ||
  fail "the about window is not drawn"
shot "08-about-window"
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
window_origin "$about"
eventually crop_then logo $((wx + 118)) $((wy + 37)) 80 88 colours_over logo 100 ||
  fail "the about window is not drawn"
# The pointer on 按钮EX7's arrows; its hot plate, white at 60 %, covers the whole button. Here
# the X server shows the raw pixels: blended over white they are white, left translucent grey.
# The plate fades in: the corner ends white.
sweep_to $((wx + 83 + 61)) $((wy + 196 + 9)) $((wx + 83))
plate_level() { convert "$work/plate.png" -format '%[fx:int(255*min(r,min(g,b)))]' info: 2>/dev/null; }
white_plate() { [ "$(plate_level)" -ge 245 ] 2>/dev/null; }
eventually crop_then plate $((wx + 83 + 3)) $((wy + 196 + 3)) 1 1 white_plate ||
  fail "the plate's corner shows level $(plate_level), not white"
shot "09-about-without-compositor"
sweep_to $((wx + 269 + 16)) $((wy + 24 + 12)) $((wx + 269))
click_at $((wx + 269 + 16)) $((wy + 24 + 12))
wait_gone "阿岚" || fail "the about window stayed open"

step="by the keyboard alone: tick 调整驾驶员位置, Tab to 换人, Space, a path, Enter"
convert -size 40x80 xc:'#d02020' "$work/portrait.png"
window_origin "$main"
xdotool windowfocus --sync "$main"
wait_focus "阿岚-铲影坊生成" || fail "the main window has not the focus"
crop canvas-before-photo $(canvas_at)
# The right-click gave the canvas the focus: a click puts it back into the width box. From there
# to its check box; then on by its reset button, the height, the slogan's check box and reset
# button, and the slogan box to 换人.
click_at $((wx + 417 + 28)) $((wy + 60 + 8))
xdotool key --delay 100 Tab space
crop cue-off $((wx + 619)) $((wy + 98)) 50 24
xdotool key --delay 100 Tab Tab Tab Tab Tab Tab
eventually crop_then cue-on $((wx + 619)) $((wy + 98)) 50 24 \
  more_than exact "$work/cue-off.png" "$work/cue-on.png" 20 ||
  fail "换人 shows no focus cue ($(exact "$work/cue-off.png" "$work/cue-on.png") pixels changed)"
shot "10-keyboard-focus-on-换人"
xdotool key space
wait_focus "打开" || fail "Space on 换人 opened no open dialog"
shot "11-open-dialog-by-keyboard"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$work/portrait.png"
xdotool key Return
wait_focus "阿岚-铲影坊生成" || fail "the open dialog stayed open"
photo_shown() {
  more_than exact "$work/canvas-before-photo.png" "$work/canvas-photo.png" 500 &&
    steady canvas-photo $(canvas_at)
}
eventually crop_then canvas-photo $(canvas_at) photo_shown ||
  fail "the new photo is not on the canvas ($(exact "$work/canvas-before-photo.png" "$work/canvas-photo.png") pixels)"

step="arrows place the photo while the canvas has the focus"
# From 换人: the count, 刷新挖掘机, the list, then the canvas.
xdotool key --delay 100 Tab Tab Tab Tab
ring_colour() { convert "$work/ring.png" -format '%[fx:int(255*b)] %[fx:int(255*r)]' info: 2>/dev/null; }
ring_shown() { [ "$(ring_colour)" = "229 86" ]; }
eventually crop_then ring $((wx + 15)) $((wy + 150)) 1 1 ring_shown ||
  fail "no focus ring beside the canvas (blue, red: $(ring_colour))"
shot "12-keyboard-focus-on-canvas"
xdotool key --delay 80 Right Right Right Right Right shift+Down
# Moved by the first arrow already; where the last one leaves it shows in the save below, which
# the program reads after every key before it.
eventually crop_then canvas-moved $(canvas_at) \
  more_than exact "$work/canvas-photo.png" "$work/canvas-moved.png" 100 ||
  fail "the arrows did not move the photo ($(exact "$work/canvas-photo.png" "$work/canvas-moved.png") pixels)"
shot "13-photo-placed-by-arrows"

step="Tab to 生成为Png格式图片, Space, a name, Enter saves it"
# From the canvas: 关于, 访问, Gif, then Png.
xdotool key --delay 100 Tab Tab Tab Tab
shot "14-keyboard-focus-on-Png"
xdotool key space
wait_focus "另存为" || fail "Space on 生成为Png格式图片 opened no save dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$work/keys"
xdotool key Return
wait_window "信息：" >/dev/null || fail "no success box"
close_box success
format=$(identify -format '%m %w %h' "$work/keys.png" 2>/dev/null)
[ "$format" = "PNG 260 260" ] || fail "keys.png is '$format'"
eventually crop_then canvas-placed $(canvas_at) at_most exact "$work/keys.png" "$work/canvas-placed.png" 0 ||
  fail "$(exact "$work/keys.png" "$work/canvas-placed.png") pixels of keys.png differ from the canvas"
moved=$(exact "$work/canvas-photo.png" "$work/canvas-placed.png")
[ "${moved%.*}" -gt 100 ] 2>/dev/null || fail "the arrows did not move the photo ($moved pixels)"

step="Ctrl+Z takes the arrow run back in one step"
xdotool key ctrl+z
eventually crop_then canvas-undone $(canvas_at) at_most exact "$work/canvas-photo.png" "$work/canvas-undone.png" 0 ||
  fail "$(exact "$work/canvas-photo.png" "$work/canvas-undone.png") pixels differ from the canvas before the arrows"

step="Esc ends the program with exit code 0"
window_origin "$main"
click_at $((wx + 350)) $((wy + 20))
xdotool key Escape
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
eventually ended || fail "still running after Esc"
wait "$app_pid"
code=$?
app_pid=""
[ "$code" = 0 ] || fail "exit code $code"
leftover=$(find "$TMPDIR" -maxdepth 1 -name 'chanyingfang-*')
[ -z "$leftover" ] || fail "the drags' files outlived the program: $leftover"

step="a photo given on the command line shows in the preview and on the canvas"
convert -size 120x90 xc:'#00c000' "$work/green.png" || fail "no photo to open"
"$program" "$work/green.png" >"$work/open-with.log" 2>&1 &
app_pid=$!
main=$(wait_window "阿岚-铲影坊生成") || fail "no window titled 阿岚-铲影坊生成"
window_origin "$main"
green() { convert "$work/preview.png" -format '%[fx:int(255*g)] %[fx:int(255*max(r,b))]' info:; }
green_preview() {
  local g rb
  read -r g rb <<<"$(green)"
  [ "${g:-0}" -ge 180 ] && [ "${rb:-255}" -le 40 ]
}
eventually crop_then preview $((wx + 284)) $((wy + 58)) 65 65 green_preview ||
  fail "the preview is not the photo ($(green))"
shot "07-open-with"
# The window on this X server and the renderer on its offscreen platform draw the same avatar.
"$program" --render "$work/rendered.png" --photo "$work/green.png" 2>>"$work/open-with.log" ||
  fail "--render failed: $(cat "$work/open-with.log")"
eventually crop_then canvas $(canvas_at) at_most exact "$work/rendered.png" "$work/canvas.png" 0 ||
  fail "$(exact "$work/rendered.png" "$work/canvas.png") pixels differ between the canvas and --render"
click_at $((wx + 350)) $((wy + 20))
xdotool key Escape
eventually ended || fail "still running after Esc"
app_pid=""

echo "e2e: all steps passed; screenshots in $shots"

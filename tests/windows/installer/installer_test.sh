#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the trainer with its real Windows installer under Wine, runs a round of it
# from the keyboard as a learner would, and uninstalls it again; then installs it twice
# in a row and uninstalls that. Wine runs on a private X display with a window manager,
# in a Wine prefix of its own, so the learner's own desktop and Wine are never touched.
#
#   installer_test.sh SETUP.EXE
#
# The portable zip made with the installer (the same name without -setup.exe) is what
# the installed files are checked against. The screenshots of the round are left in the
# current folder.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "installer test: FAILED: $*" >&2
    # What the screen showed then is kept for a person to look at.
    if [ -n "${DISPLAY:-}" ] && [ -n "${results:-}" ]; then
        import -silent -window root "$results/installer_failure.png" 2>/dev/null &&
            echo "installer test: the screen at the failure: $results/installer_failure.png" >&2
    fi
    exit 1
}

if [ "${1:-}" != "--inside" ]; then
    setup=${1:?usage: installer_test.sh SETUP.EXE}
    [ -f "$setup" ] || fail "no installer at $setup"
    for program in Xvfb openbox wine wineboot wineserver xdotool xwininfo xprop import convert python3; do
        command -v "$program" >/dev/null || fail "$program is missing"
    done
    # The whole run is bounded here, below ctest's limit, so that the clean-up always
    # gets its turn: on time-out every process of the run gets SIGTERM, and this
    # script's trap ends the rest by id.
    status=0
    timeout -k 15 "${INSTALLER_TEST_SECONDS:-270}" bash "$0" --inside "$(realpath "$setup")" "$PWD" ||
        status=$?
    [ "$status" -eq 124 ] && echo "installer test: FAILED: timed out" >&2
    exit "$status"
fi

setup=$2
results=$3
name=$(basename "$setup")
[[ $name =~ ^trenumero-([0-9]+\.[0-9]+\.[0-9]+)-win64-setup\.exe$ ]] ||
    fail "$name is not named trenumero-VERSION-win64-setup.exe"
version=${BASH_REMATCH[1]}
zip=${setup%-setup.exe}.zip
[ -f "$zip" ] || fail "no portable zip beside the installer ($zip)"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/trenumero-installer.XXXXXX") || fail "cannot make a scratch folder"
xvfb_pid=
openbox_pid=
trainer_pid=
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    [ -n "$trainer_pid" ] && kill "$trainer_pid" 2>/dev/null
    # Every Windows process of the prefix, and its wineserver, end with this.
    [ -d "$scratch/prefix" ] && WINEPREFIX=$scratch/prefix timeout 30 wineserver -k 2>/dev/null
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

step() {
    printf 'installer test: [%3d s] %s\n' "$SECONDS" "$*"
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

state() {
    # -B: no compiled copy of the script is left in the source tree.
    python3 -B "$here/prefix_state.py" "$@"
}

export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset WAYLAND_DISPLAY
# Wine is set up here from scratch, and the trainer runs as a learner starts it: with
# none of the Wine settings or Qt settings (WINEQT_...) of the other tests of the build.
while IFS='=' read -r variable _; do
    unset "$variable"
done < <(env | grep '^WINE')

# --- The desktop ---------------------------------------------------------------------

# Xvfb picks a free display number and writes it on the descriptor it is given.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset </dev/null >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_for 15 test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
DISPLAY=:$(head -n 1 "$scratch/display")
export DISPLAY

# Openbox with its defaults, but with no key bindings of its own: Alt+F4 then reaches
# the window, as on Windows, where the window's own default handling closes it.
cat >"$scratch/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard/>
</openbox_config>
XML
openbox --sm-disable --config-file "$scratch/openbox.xml" </dev/null >"$scratch/openbox.log" 2>&1 &
openbox_pid=$!
wait_for 15 xprop -root -notype _NET_SUPPORTING_WM_CHECK ||
    fail "openbox did not start: $(cat "$scratch/openbox.log")"
wm_ready() { xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 15 wm_ready || fail "openbox did not take the display: $(cat "$scratch/openbox.log")"

# --- Wine ----------------------------------------------------------------------------

export WINEPREFIX=$scratch/prefix WINEARCH=win64 WINEDEBUG=-all
# Mono and Gecko are not needed and would be offered for download. Wine's menu builder
# would copy every Start-menu shortcut into the host's menus; the shortcut is checked
# in the prefix itself.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Waits until every Windows process of the prefix has ended and Wine has written its
# registry files.
settle() {
    timeout "$1" wineserver -w || fail "Wine did not settle within $1 s after: $2"
}

step "starting Wine in $WINEPREFIX"
timeout 180 wineboot -i >>"$scratch/wine.log" 2>&1 || fail "wineboot -i did not finish within 180 s"
settle 120 "wineboot -i"
users=()
for folder in "$WINEPREFIX"/drive_c/users/*; do
    [ "$(basename "$folder")" = Public ] || users+=("$(basename "$folder")")
done
[ "${#users[@]}" -eq 1 ] || fail "expected one user folder in the prefix, found: ${users[*]}"
user=${users[0]}
bash "$here/../windows-like.sh" "$scratch/wine.log" || fail "cannot make the prefix Windows-like"
settle 60 "the Windows settings"

user_dir=$WINEPREFIX/drive_c/users/$user
install_dir=$user_dir/AppData/Local/Programs/Trenumero
install_dir_win="C:\\users\\$user\\AppData\\Local\\Programs\\Trenumero"
shortcut=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Trenumero.lnk
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Trenumero'

state snapshot "$WINEPREFIX" "$scratch/clean.json" || fail "cannot read the new prefix"

# Runs the installer silently and waits for all it started.
install() {
    local status=0
    timeout 120 wine "$setup" /S >>"$scratch/wine.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "$1: setup.exe /S exited with $status"
    settle 120 "$1"
}

# What an installed copy must look like: the zip's files and the uninstaller, the
# Start-menu shortcut, and the uninstall key with every value Windows reads.
check_installed() {
    local problems
    [ -d "$install_dir" ] || fail "$1: nothing installed at $install_dir"
    problems=$(state installed "$install_dir" "$zip") ||
        fail "$1: the installed files are not the zip's:"$'\n'"$problems"

    [ -f "$shortcut" ] || fail "$1: no Start-menu shortcut at $shortcut"
    local -A link=()
    local field value
    while IFS=$'\t' read -r field value; do
        link[$field]=$value
    done < <(state shortcut "$shortcut")
    [ "${link[target]:-}" = "$install_dir_win\\trenumero.exe" ] ||
        fail "$1: the shortcut starts '${link[target]:-}'"
    [ "${link[workdir]:-}" = "$install_dir_win" ] ||
        fail "$1: the shortcut starts in '${link[workdir]:-}'"
    { [ "${link[icon]:-}" = "$install_dir_win\\trenumero.exe" ] && [ "${link[iconindex]:-}" = 0 ]; } ||
        fail "$1: the shortcut's icon is '${link[icon]:-}', index ${link[iconindex]:-}"

    local -A kind=() data=()
    local type
    while IFS=$'\t' read -r field type value; do
        kind[$field]=$type
        data[$field]=$value
    done < <(state values "$WINEPREFIX" "$uninstall_key") ||
        fail "$1: no key HKCU\\$uninstall_key"
    expect_value() {
        { [ "${kind[$1]:-}" = "$2" ] && [ "${data[$1]:-}" = "$3" ]; } ||
            fail "$check: uninstall value $1 is ${kind[$1]:-missing} '${data[$1]:-}', not $2 '$3'"
    }
    local check=$1
    expect_value DisplayName REG_SZ Trenumero
    expect_value DisplayVersion REG_SZ "$version"
    expect_value Publisher REG_SZ "The Trenumero developers"
    expect_value DisplayIcon REG_SZ "$install_dir_win\\trenumero.exe,0"
    expect_value InstallLocation REG_SZ "$install_dir_win"
    expect_value UninstallString REG_SZ "\"$install_dir_win\\uninstall.exe\""
    expect_value QuietUninstallString REG_SZ "\"$install_dir_win\\uninstall.exe\" /S"
    expect_value NoModify REG_DWORD 1
    expect_value NoRepair REG_DWORD 1
    # The size of what was installed, in KiB, as the folder holds it now.
    local bytes
    bytes=$(find "$install_dir" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
    { [ "${kind[EstimatedSize]:-}" = REG_DWORD ] &&
        [ $((bytes / 1024 - ${data[EstimatedSize]:-0})) -ge 0 ] &&
        [ $((bytes / 1024 - ${data[EstimatedSize]:-0})) -le 1 ]; } ||
        fail "$1: EstimatedSize is ${kind[EstimatedSize]:-missing} '${data[EstimatedSize]:-}';" \
            "the folder holds $((bytes / 1024)) KiB"
}

# Runs the uninstaller as Windows' list of programs does in its silent form. It copies
# itself to the temporary folder, starts the copy and returns at once, so the wait is
# for Wine's processes. The copy and its folder are deleted at the next restart, which
# Wine makes with wineboot -r.
uninstall() {
    local command program arguments status=0
    command=$(state values "$WINEPREFIX" "$uninstall_key" | awk -F'\t' '$1 == "QuietUninstallString" { print $3 }')
    [[ $command =~ ^\"([^\"]+)\"(.*)$ ]] || fail "$1: cannot read QuietUninstallString '$command'"
    program=${BASH_REMATCH[1]}
    read -ra arguments <<<"${BASH_REMATCH[2]}"
    timeout 120 wine "$program" "${arguments[@]}" >>"$scratch/wine.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "$1: the uninstaller exited with $status"
    settle 120 "$1"
    timeout 120 wineboot -r >>"$scratch/wine.log" 2>&1 || fail "$1: wineboot -r did not finish within 120 s"
    settle 120 "$1 and the restart"
}

# Prints what differs between two snapshots, one change a line, apart from what Wine
# changes by itself; fails when anything does.
compare() {
    state compare "$1" "$2"
}

# --- Pixels --------------------------------------------------------------------------

# The screen's pixels in a rectangle of the client area (left, top, width, height),
# into $scratch/region.png; the client area's corner on the screen is at $x,$y.
grab() {
    import -silent -window root -crop "${3}x${4}+$((x + $1))+$((y + $2))" +repage "$scratch/region.png"
}
# Of the last grab: the share of pixels that are exactly red, the number of dark ones
# (text), and the number of colours.
red_share() { convert "$scratch/region.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' -format '%[fx:mean]' info:; }
dark_pixels() { convert "$scratch/region.png" -colorspace Gray -threshold 30% -negate -format '%[fx:round(mean*w*h)]' info:; }
colours() { convert "$scratch/region.png" -format '%k' info:; }
pixel() { convert "$scratch/region.png" -format "%[hex:p{$1,$2}]" info:; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# --- The trainer ---------------------------------------------------------------------

window=
start_trainer() {
    (cd "$install_dir" && exec timeout 120 wine trenumero.exe) >"$scratch/trainer.log" 2>&1 &
    trainer_pid=$!
    find_window() { window=$(xdotool search --onlyvisible --name '^Trenumero$' | head -n 1) && [ -n "$window" ]; }
    wait_for 30 find_window || fail "the trainer's window did not appear within 30 s: $(cat "$scratch/trainer.log")"
    local title
    title=$(xprop -id "$window" -notype _NET_WM_NAME WM_NAME)
    [ "$title" = "_NET_WM_NAME = \"Trenumero\""$'\n'"WM_NAME = \"Trenumero\"" ] ||
        fail "the window's title is not Trenumero: $title"
    # The window is shown once Wine has laid it out; wait until its size holds still.
    local before=
    for _ in $(seq 20); do
        sleep 0.3
        geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
            /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
        [ "$geometry" = "$before" ] && break
        before=$geometry
    done
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
    active() { [ "$(xdotool getactivewindow)" = "$window" ]; }
    wait_for 10 active || fail "the trainer's window did not get the focus"
}

close_trainer() {
    xdotool key --clearmodifiers alt+F4
    local status=0 deadline=$((SECONDS + 20))
    while kill -0 "$trainer_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "Alt+F4 did not close the trainer within 20 s"
        sleep 0.2
    done
    wait "$trainer_pid" || status=$?
    trainer_pid=
    [ "$status" -eq 0 ] || fail "wine trenumero.exe exited with $status: $(cat "$scratch/trainer.log")"
}

# --- 1: install, a round, uninstall --------------------------------------------------

step "installing $name silently"
install "the first install"
check_installed "after the first install"
state snapshot "$WINEPREFIX" "$scratch/installed.json"

step "starting the trainer; Wine leaves the frame to the window manager"
start_trainer
read -r x y width height <<<"$geometry"
extents=$(xprop -id "$window" -notype _NET_FRAME_EXTENTS | sed 's/.*= //')
step "the window's client area is ${width}x${height} at $x,$y; openbox's frame (left, right, top, bottom): $extents"
# Wine's X window is the client area here, so the width inside the frame is exact.
[ "$width" -eq 688 ] || fail "the window is $width px wide inside its frame, not 688"
client_height=$height

# The client area's rectangles of the two fields the round looks at.
number=(8 65 81 27)  # the number to write out
answer=(8 96 673 27) # the learner's answer, shown only in testing mode
model=(8 128 673 27) # the model answer, coloured by the verdict

grab "${answer[@]}"
[ "$(colours)" -eq 1 ] || fail "the answer field shows at the start; the window should start in learning mode"
# The field with the focus has a border of its own colour, read here from the number
# field, which has the focus at the start, and told apart from an unfocused field's.
grab "${number[@]}"
focus_border=$(pixel 10 0)
grab "${model[@]}"
[ "$(pixel 10 0)" != "$focus_border" ] ||
    fail "the number field's border is that of the model answer: the focus is not in the number field"

# Tab: number field, model answer, digit count, the first mode ("Učení"); Down chooses
# the second mode ("Zkoušení"), which shows the answer field.
xdotool key --delay 150 Tab Tab Tab Down
answer_shown() { grab "${answer[@]}" && [ "$(colours)" -gt 1 ]; }
wait_for 10 answer_shown ||
    fail "after Tab, Tab, Tab and Down the answer field did not appear (testing mode not chosen)"
grab "${answer[@]}"
empty=$(dark_pixels)
# Back to the answer field, the only control between the two modes and it in the chain.
xdotool key --delay 150 shift+Tab
xdotool type --delay 100 wrong
# Five letters of 12 points are some 90 dark pixels.
typed() { grab "${answer[@]}" && [ "$(dark_pixels)" -ge $((empty + 40)) ]; }
wait_for 10 typed || fail "what was typed after Shift+Tab does not show in the answer field"
[ "$(pixel 10 0)" = "$focus_border" ] || fail "the answer field does not show the focus after Shift+Tab"
grab "${model[@]}"
at_least 0.01 "$(red_share)" || fail "the model answer is red before the answer was checked"
xdotool key Return
verdict_red() { grab "${model[@]}" && at_least "$(red_share)" 0.7; }
wait_for 10 verdict_red ||
    fail "after Enter the model answer is not red (red share $(red_share)) for the wrong answer"
step "the wrong answer turned the model answer red"

read -r left right top bottom <<<"${extents//,/}"
import -silent -window root -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" \
    +repage "$results/installer_round.png" || fail "cannot take the screenshot"
step "screenshot: $results/installer_round.png"

close_trainer
settle 60 "the trainer"
state snapshot "$WINEPREFIX" "$scratch/after-trainer.json"
changes=$(compare "$scratch/installed.json" "$scratch/after-trainer.json") ||
    fail "running the trainer changed the prefix:"$'\n'"$changes"

# The program counts its height with the frame that Windows reports for the window. With
# a window manager that frame is the manager's on the screen (openbox's above), not the
# one Wine reports; Wine draws its own, the one it reports, with Decorated=N, so that X
# shows the window rectangle the program was told about. Wine's frame has a sizing
# border of the same width on all four sides.
step "starting the trainer again; Wine draws the frame itself"
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f \
    >>"$scratch/wine.log" 2>&1 || fail "cannot set Wine's Decorated"
start_trainer
read -r x y width height <<<"$geometry"
border=$(((width - 688) / 2))
step "the window with Wine's frame is ${width}x${height} at $x,$y: a border of $border px," \
    "$((height - border - client_height)) px from the top to the client area"
{ [ $((width - 688)) -eq $((2 * border)) ] && [ "$border" -gt 0 ]; } ||
    fail "the window is $width px wide with Wine's frame: not 688 and a border on each side"
[ "$height" -eq 250 ] || fail "the window is $height px high with Wine's frame, not 250"
[ $((height - border - client_height)) -gt "$border" ] ||
    fail "Wine's frame has no caption above the client area of $client_height px"
import -silent -window root -crop "${width}x${height}+${x}+${y}" +repage "$results/installer_frame.png" ||
    fail "cannot take the screenshot"
close_trainer
timeout 60 wine reg delete 'HKCU\Software\Wine\X11 Driver' /f >>"$scratch/wine.log" 2>&1 ||
    fail "cannot take Wine's Decorated back"
settle 60 "the second start"

# A file of the learner's in the program's folder stays, and the folders with it.
echo "my notes" >"$install_dir/notes.txt"
step "uninstalling, with a learner's file in the program's folder"
uninstall "the first uninstall"
state snapshot "$WINEPREFIX" "$scratch/uninstalled.json"
changes=$(compare "$scratch/clean.json" "$scratch/uninstalled.json")
expected="added folder: C:/users/$user/AppData/Local/Programs
added folder: C:/users/$user/AppData/Local/Programs/Trenumero
added file of 9 bytes: C:/users/$user/AppData/Local/Programs/Trenumero/notes.txt"
[ "$changes" = "$expected" ] ||
    fail "after the uninstall the prefix is not as before the install with the learner's file added;" \
        "the changes:"$'\n'"${changes:-none}"
rm -r "$user_dir/AppData/Local/Programs"
state snapshot "$WINEPREFIX" "$scratch/uninstalled.json"
changes=$(compare "$scratch/clean.json" "$scratch/uninstalled.json") ||
    fail "after the uninstall the prefix is not as before the install:"$'\n'"$changes"
step "the learner's file stayed; nothing else of the installer is left, and nothing else changed"

# --- 2: install over an installed copy, uninstall ------------------------------------

step "installing twice in a row"
install "the second install"
install "the install over it"
check_installed "after installing twice"
step "uninstalling"
uninstall "the second uninstall"
state snapshot "$WINEPREFIX" "$scratch/uninstalled.json"
changes=$(compare "$scratch/clean.json" "$scratch/uninstalled.json") ||
    fail "after the second uninstall the prefix is not as before the install:"$'\n'"$changes"
step "passed: nothing of the installer is left, and nothing else changed"

#!/usr/bin/env bash
# The Windows program as a user gets it: its installer run silently under
# Wine, on an X server of its own with a window manager, in a Wine prefix of
# its own; then the installed program driven by keyboard alone through the
# system's own file dialogs:
#
# 1. open two banks (the first by its bare name: with no folder remembered,
#    the open dialog starts in Documents), select a sound in each, generate,
#    save under each of the names of a table (the kind written and the name
#    must follow the name typed), save, keep a child, close: the saved bank
#    must be what the Linux build's an1x-breed breeds from the same choices,
#    and the registry must hold the save's folder as LastDir under
#    HKCU\Software\AN1x Splicor;
# 2. start again: the open dialog must start in that folder (a bare name
#    typed there opens the bank saved in it);
# 3. open a bank from a folder whose name lies outside the system's code
#    page as Explorer does on a double click (the command the installer
#    registered for the file type, with the file for %1): the program must
#    have loaded it;
# 4. with a copy running, install and uninstall again: silently they must
#    end with exit code 2 and change nothing; the installer shown must ask
#    to close the copy, end when told Cancel and install when told Retry
#    once it is closed;
# 5. uninstall silently: the program's files, its Start-menu entry, its
#    file types and run-time files must be gone, the settings, keepers and
#    another program's hold on .syx still there.
#
# Before the install another SysEx program holds .syx: the installer must
# leave it its default and only add itself to the programs offered.
#
#   installed_flow.sh SETUP.exe AN1X_BREED EXAMPLES_DIR
#
# AN1X_BREED is the Linux build's. Needs Wine, xvfb-run, openbox and xdotool.
set -euo pipefail

test_name=windows_installed_flow
# shellcheck source-path=SCRIPTDIR source=../ui/x_session.sh
source "$(dirname "$0")/../ui/x_session.sh"
# shellcheck source-path=SCRIPTDIR source=wine_window.sh
source "$(dirname "$0")/wine_window.sh"
run_under_own_x_server 1024x768 "$@"

setup=$(realpath "$1")
breed=$(realpath "$2")
examples=$(realpath "$3")
start_scratch

export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The Unix locale hands non-ASCII names to Wine intact; Windows' own code
# page stays 1252, so that Cyrillic lies outside it as on a Western Windows.
export LC_ALL=C.UTF-8
settings_key='HKCU\Software\AN1x Splicor'
# Wine names the Windows user after the Unix one.
wine_user=${USER:-$(id -un)}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\AN1x Splicor'

stop_wine() {
    wineserver -k 2>/dev/null || true
    stop_scratch
}
trap stop_wine EXIT

# The data of value $2 under key $1 of the prefix's registry (without $2:
# of the key's default value), or nothing.
reg_value() {
    local key=$1 name=${2:-}
    if [[ -n $name ]]; then
        wine reg query "$key" /v "$name" 2>/dev/null
    else
        wine reg query "$key" /ve 2>/dev/null
    fi | tr -d '\r' | sed -n "s/^ *${name:-(Default)} *REG_[A-Z_]* *//p"
}

# Waits until the file $1 exists (or, with $2 gone, no longer does).
wait_for_file() {
    local file=$1 want=${2:-there}
    for _ in $(seq 300); do
        if [[ -e $file ]]; then [[ $want == there ]] && return 0; else [[ $want == gone ]] && return 0; fi
        sleep 0.1
    done
    fail "$file is not $want"
}

# Answers the system's file dialog, which the last key opened, with the path
# $1. Wine titles it with nothing where Windows says "Open" or "Save As", so
# it is known as the window that took the keyboard from the main window.
answer_file_dialog() {
    local path=$1 dialog
    for _ in $(seq 300); do
        main_window_active || break
        sleep 0.1
    done
    main_window_active && fail "no file dialog opened for $path"
    sleep 0.5
    dialog=$(xdotool getactivewindow)
    xdotool type --delay 10 "$path"
    xdotool key Return
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$dialog" || break
        sleep 0.1
    done
    # Wine leaves the keyboard nowhere when the dialog has gone.
    activate_wine_window
}

# Closes the main window (the program writes LastDir then) and waits until
# the program has ended.
close_program() {
    xdotool key alt+F4
    wait "$program_pid" || fail "the program did not end cleanly"
    wait_for_window 'AN1x Splicor$' gone
}

start_window_manager
wineboot --init >/dev/null 2>&1

other_sysex=OtherTool.SysEx
wine reg add 'HKCU\Software\Classes\.syx' /ve /d "$other_sysex" /f >/dev/null 2>&1
wine reg add "HKCU\\Software\\Classes\\$other_sysex\\shell\\open\\command" /ve \
    /d '"C:\other\tool.exe" "%1"' /f >/dev/null 2>&1

# --- Install silently, for the current user.
wine "$setup" /S
install_dir_windows=$(reg_value "$uninstall_key" InstallLocation)
[[ -n $install_dir_windows ]] || fail "the installer registered no uninstaller"
install_dir=$(winepath -u "$install_dir_windows" 2>/dev/null)
program_windows="$install_dir_windows\\an1x-splicor.exe"
[[ -f $install_dir/an1x-splicor.exe && -f $install_dir/an1x-breed.exe ]] ||
    fail "the programs are not in $install_dir"
start_menu=$(winepath -u 'C:\users\'"$wine_user"'\AppData\Roaming\Microsoft\Windows\Start Menu\Programs' 2>/dev/null)
[[ -f "$start_menu/AN1x Splicor.lnk" ]] || fail "there is no Start-menu entry"
[[ $(reg_value 'HKCU\Software\Classes\.an1') == AN1xSplicor.Bank ]] ||
    fail ".an1 files are not the program's"
[[ $(reg_value 'HKCU\Software\Classes\.syx') == "$other_sysex" ]] ||
    fail "the installer took .syx from $other_sysex"
wine reg query 'HKCU\Software\Classes\.syx\OpenWithProgids' /v AN1xSplicor.SysEx >/dev/null 2>&1 ||
    fail "the program is not among those offered for .syx"
[[ $(reg_value "$uninstall_key" Publisher) == "AN1x Splicor developers" ]] ||
    fail "the uninstall entry names no publisher"
size_kib=$(reg_value "$uninstall_key" EstimatedSize)
((${size_kib:-0} > 1024)) || fail "the uninstall entry's size is \"$size_kib\""
for bank in demo-keys-and-pads.an1 demo-bass-and-leads.an1; do
    cmp "$install_dir/examples/$bank" "$examples/$bank" || fail "examples\\$bank is not installed"
done

banks=$WINEPREFIX/drive_c/banks
saved=$WINEPREFIX/drive_c/saved
mkdir -p "$banks" "$saved"
cp "$install_dir/examples/demo-keys-and-pads.an1" "$install_dir/examples/demo-bass-and-leads.an1" \
    "$banks/"
expected=$work/expected
mkdir -p "$expected"

start_installed() {
    wine "$program_windows" "$@" &
    program_pid=$!
    pids+=("$program_pid")
    activate_wine_window
}

# The user's Documents, which Wine links to the Unix home: a folder of the
# prefix's own instead, holding the first bank.
documents=$(winepath -u 'C:\users\'"$wine_user"'\Documents' 2>/dev/null)
rm -f "$documents"
mkdir -p "$documents"
cp "$examples/demo-keys-and-pads.an1" "$documents/"

# Typed in the save dialog, under the filter it starts with (banks); a
# folder for each, as Windows takes x.syx and X.SYX for one name:
# folder, typed, written, kind.
save_table=(
    "1 x x.an1 bank"
    "2 x.an1 x.an1 bank"
    "3 x.syx x.syx sysex"
    "4 X.SYX X.SYX sysex"
)
table=$WINEPREFIX/drive_c/table

# --- 1. Two banks, a sound in each, generate, save, keep a child, close.
start_installed
xdotool key space # the first bank's "..." has the focus
answer_file_dialog 'demo-keys-and-pads.an1' # a bare name: the dialog starts in Documents
xdotool key --delay 100 Tab Down Down # the first list: its third sound
xdotool key --delay 100 Tab space     # the second bank's "..."
answer_file_dialog 'C:\banks\demo-bass-and-leads.an1'
xdotool key --delay 100 Tab Down Down Down Down # the second list: its fifth sound
xdotool key --delay 100 Tab Tab space           # past "Adjust Pitch" to Generate
for row in "${save_table[@]}"; do
    read -r folder typed written kind <<<"$row"
    mkdir -p "$table/$folder"
    xdotool key ctrl+s
    answer_file_dialog "C:\\table\\$folder\\$typed"
done
xdotool key --delay 100 Tab space # the save button
answer_file_dialog 'C:\saved\children.an1'
xdotool key --delay 100 alt+3 Down ctrl+k # the third list: keep a child
close_program

[[ -f $saved/children.an1 ]] || fail "nothing was saved"
"$breed" classic "$banks/demo-keys-and-pads.an1" 3 "$banks/demo-bass-and-leads.an1" 5 \
    -o "$expected/children.an1"
cmp "$saved/children.an1" "$expected/children.an1" ||
    fail "the saved bank is not what the Linux build breeds from the same choices"
"$breed" syx "$expected/children.an1" -o "$expected/children.syx"
for row in "${save_table[@]}"; do
    read -r folder typed written kind <<<"$row"
    wait_for_file "$table/$folder/$written"
    files=$(ls "$table/$folder")
    [[ $files == "$written" ]] || fail "typed $typed, the save wrote \"$files\", not $written"
    if [[ $kind == bank ]]; then
        cmp "$table/$folder/$written" "$expected/children.an1" || fail "typed $typed, no bank was written"
    else
        cmp "$table/$folder/$written" "$expected/children.syx" || fail "typed $typed, no SysEx was written"
    fi
done
echo "$test_name: the save dialog wrote the kind and the name typed: ${save_table[*]}"
last_dir=$(reg_value "$settings_key" LastDir)
[[ $last_dir == 'C:\saved' ]] || fail "LastDir is \"$last_dir\", not the save's folder C:\\saved"
keepers=$(winepath -u 'C:\users\'"$wine_user"'\AppData\Roaming\an1x-splicor\keepers.an1k' 2>/dev/null)
wait_for_file "$keepers"
echo "$test_name: the saved bank is what the Linux build breeds; LastDir is $last_dir"

# --- 2. Again: the open dialog starts in LastDir.
start_installed
xdotool key space
answer_file_dialog 'children.an1' # a bare name: the dialog's own folder
xdotool key --delay 100 Tab Tab space
answer_file_dialog 'C:\banks\demo-bass-and-leads.an1'
xdotool key --delay 100 Tab Tab Tab space # Generate
xdotool key --delay 100 Tab space
answer_file_dialog 'C:\saved\grandchildren.an1'
close_program
"$breed" classic "$saved/children.an1" 1 "$banks/demo-bass-and-leads.an1" 1 \
    -o "$expected/grandchildren.an1"
cmp "$saved/grandchildren.an1" "$expected/grandchildren.an1" ||
    fail "the open dialog did not start in LastDir ($last_dir)"
echo "$test_name: after a restart the open dialog started in $last_dir"

# --- 3. A bank opened as Explorer opens it, from a folder named in Cyrillic.
foreign='C:\Банки'
mkdir -p "$WINEPREFIX/drive_c/Банки"
cp "$examples/demo-keys-and-pads.an1" "$WINEPREFIX/drive_c/Банки/звуки.an1"
# Explorer runs the command of the file type with the file for %1.
open_command=$(reg_value 'HKCU\Software\Classes\AN1xSplicor.Bank\shell\open\command')
[[ $open_command == "\"$program_windows\" \"%1\"" ]] ||
    fail "the bank file type opens with $open_command"
start_installed "$foreign\\звуки.an1"
xdotool key --delay 100 Tab Tab space # the second bank's "..."
answer_file_dialog 'C:\banks\demo-bass-and-leads.an1'
xdotool key --delay 100 Tab Tab Tab space
xdotool key --delay 100 Tab space
answer_file_dialog 'C:\saved\opened.an1'
close_program
"$breed" classic "$banks/demo-keys-and-pads.an1" 1 "$banks/demo-bass-and-leads.an1" 1 \
    -o "$expected/opened.an1"
wait_for_file "$saved/opened.an1"
cmp "$saved/opened.an1" "$expected/opened.an1" ||
    fail "the bank opened from $foreign was not loaded"
echo "$test_name: a bank opened through its file type from $foreign was loaded"

# --- 4. Over a running copy. The uninstaller is run where it is (_?=), not
# from a copy of itself, so that its exit code is its own; its folder by its
# short name, as Wine would quote a name with spaces, which NSIS refuses.
installed_program=$(sha256sum "$install_dir/an1x-splicor.exe")
start_installed
status=0
wine "$setup" /S || status=$?
((status == 2)) || fail "the silent installer over a running copy ended with $status"
status=0
short_dir=$(winepath -s "$install_dir_windows" 2>/dev/null | tr -d '\r')
wine "$short_dir\\Uninstall.exe" /S "_?=$short_dir" || status=$?
((status == 2)) || fail "the silent uninstaller of a running copy ended with $status"
[[ $(sha256sum "$install_dir/an1x-splicor.exe") == "$installed_program" &&
    -n $(reg_value "$uninstall_key" InstallLocation) ]] ||
    fail "the installer or uninstaller changed the running copy's installation"

# The installer's pages are titled "... Setup: PAGE", its boxes "... Setup".
installer_page_title='AN1x Splicor [0-9.]* Setup:'
installer_box_title='AN1x Splicor [0-9.]* Setup$'
installer_boxes() {
    xdotool search --onlyvisible --name "^$installer_box_title" 2>/dev/null | wc -l
}
# Starts the installer shown, gets past its folder page and waits for its
# box. Sets installer_pid and installer_page, the window of its pages.
install_over_running_copy() {
    wine "$setup" &
    installer_pid=$!
    pids+=("$installer_pid")
    wait_for_window "$installer_page_title" shown
    sleep 1
    installer_page=$(xdotool search --onlyvisible --name "^$installer_page_title" | head -1)
    xdotool windowactivate "$installer_page"
    xdotool key Return # Install
    for _ in $(seq 300); do
        (($(installer_boxes) >= 1)) && break
        sleep 0.1
    done
    (($(installer_boxes) >= 1)) || fail "the installer did not ask to close the running copy"
}
# Gives the keyboard to the installer's box.
activate_installer_box() {
    xdotool windowactivate "$(xdotool search --onlyvisible --name "^$installer_box_title" | head -1)"
    sleep 0.5
}

install_over_running_copy
activate_installer_box
xdotool key Escape # Cancel
status=0
wait "$installer_pid" || status=$?
((status == 2)) || fail "the installer told Cancel ended with $status"
xdotool search --onlyvisible --name '^AN1x Splicor [0-9.]* Setup' >/dev/null 2>&1 &&
    fail "the installer told Cancel left a window"
[[ $(sha256sum "$install_dir/an1x-splicor.exe") == "$installed_program" ]] ||
    fail "the installer told Cancel changed the program"

install_over_running_copy
activate_wine_window
close_program
activate_installer_box
xdotool key Return # Retry
# Then Close on the page that says it is done, once it says so.
for _ in $(seq 60); do
    kill -0 "$installer_pid" 2>/dev/null || break
    sleep 2
    xdotool windowactivate "$installer_page" 2>/dev/null && xdotool key Return
done
wait "$installer_pid" || fail "the installer told Retry did not install"
echo "$test_name: over a running copy the installer asked first, and installed once it was closed"

# --- 5. Uninstall silently (the uninstaller runs on from a copy of itself).
runtime_dir=$(winepath -u 'C:\users\'"$wine_user"'\AppData\Local\an1x-splicor' 2>/dev/null)
mkdir -p "$runtime_dir"
touch "$runtime_dir/an1x-splicor-copy-1.lock"
wine "$install_dir_windows\\Uninstall.exe" /S
wait_for_file "$install_dir" gone
[[ ! -e $runtime_dir ]] || fail "the run-time files are still in $runtime_dir"
[[ $(reg_value 'HKCU\Software\Classes\.syx') == "$other_sysex" &&
    -n $(reg_value "HKCU\\Software\\Classes\\$other_sysex\\shell\\open\\command") ]] ||
    fail "the uninstaller did not leave .syx to $other_sysex"
[[ ! -e "$start_menu/AN1x Splicor.lnk" ]] || fail "the Start-menu entry is still there"
[[ -z $(reg_value 'HKCU\Software\Classes\AN1xSplicor.Bank') ]] ||
    fail "the bank file type is still registered"
[[ -z $(reg_value "$uninstall_key" InstallLocation) ]] || fail "the uninstaller is still registered"
[[ $(reg_value "$settings_key" LastDir) == 'C:\saved' ]] || fail "the uninstaller took the settings"
[[ -f $keepers ]] || fail "the uninstaller took the keepers"
echo "$test_name: uninstalled; the settings and keepers stay"
echo "$test_name: passed"

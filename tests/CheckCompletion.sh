#!/usr/bin/env bash
# Drives an1x-breed's bash completion as bash does on Tab, in a folder of a
# few files, and checks what it offers: the commands, a command's own
# options, the words of --keep and --strength, bank files by their
# extensions where a BANK goes, nothing where a number goes.
#
#   CheckCompletion.sh COMPLETION
set -euo pipefail

completion=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch one.an1 TWO.SYX notes.txt
mkdir folder

# shellcheck source=/dev/null
source "$completion"
[[ $(complete -p an1x-breed) == "complete -F _an1x_breed an1x-breed" ]] ||
    { echo "the completion binds nothing to an1x-breed" >&2; exit 1; }

failed=0
# offers "WORDS..." EXPECTED: completes the last word of WORDS.
offers() {
    local words=$1 expected=$2
    read -ra COMP_WORDS <<<"$words"
    [[ $words == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _an1x_breed
    local offered
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    expected=$(printf '%s\n' $expected | sort | tr '\n' ' ')
    if [[ $offered != "$expected" ]]; then
        echo "\"$words\" offers \"$offered\", not \"$expected\"" >&2
        failed=1
    fi
}

offers "an1x-breed c" "check classic chemical climb constrict convert"
offers "an1x-breed --v" "--version"
offers "an1x-breed list -" "--help"
offers "an1x-breed classic --" "--no-pitch --seed --keep --lock --amount --whole --device --help"
offers "an1x-breed mutate a.an1 3 --s" "--strength --seed"
offers "an1x-breed mutate --strength " "gentle medium wild"
offers "an1x-breed chemical --keep filter" "filter filter-eg"
offers "an1x-breed chemical --keep name,sc" "name,scene1 name,scene2"
offers "an1x-breed chemical --keep = fre" "freeeg"
offers "an1x-breed classic " "folder one.an1 TWO.SYX"
offers "an1x-breed classic one.an1 " ""
offers "an1x-breed classic one.an1 1 --seed 4 " "folder one.an1 TWO.SYX"
offers "an1x-breed classic one.an1 1 two.an1 2 -o " "folder one.an1 TWO.SYX notes.txt"
offers "an1x-breed check one.an1 one.an1 one.an1 " "folder one.an1 TWO.SYX"
offers "an1x-breed convert -- " "folder one.an1 TWO.SYX"
offers "an1x-breed show one.an1 1 " ""
offers "an1x-breed show one.an1 1 --diff " "folder one.an1 TWO.SYX"
offers "an1x-breed show --diff one.an1 1 " "folder one.an1 TWO.SYX"
offers "an1x-breed show --diff one.an1 1 two.an1 " ""
offers "an1x-breed help cl" "classic climb"
offers "an1x-breed ports " ""
offers "an1x-breed breed " ""
exit $failed

#!/bin/sh
# Adds the Orvane Kestrune hack to the "programs:" list of ~/.xscreensaver,
# once: a second run changes nothing. Debian's system list has no drop-in
# folder, so each user's own file has to name the hack.
#
# Usage: add-to-xscreensaver [FILE]   (FILE defaults to ~/.xscreensaver)
# A missing FILE starts from the system's list, so the other hacks stay.
set -eu

file=${1:-$HOME/.xscreensaver}
app_defaults=${XSCREENSAVER_APP_DEFAULTS:-/etc/X11/app-defaults/XScreenSaver}
hack="orvane-kestrune -root"
# A resource line, and the same line followed by more entries. The name in
# quotes is what the settings dialog lists.
last_entry="	\"Orvane Kestrune\"	$hack"
entry="$last_entry				    \\n\\"
export last_entry entry

# The entries of a programs: resource, one per line, whether enabled or not.
listed() {
    awk '/^programs:/ { inside = 1 }
         inside { print; if ($0 !~ /\\$/) exit }' "$1" |
        grep -Eq '(^|[[:space:]:/])orvane-kestrune([[:space:]]|\\|$)'
}

if [ ! -e "$file" ]; then
    if [ -r "$app_defaults" ]; then
        awk '/^\*programs:/ { inside = 1 }
             inside { sub(/^\*/, ""); print; if ($0 !~ /\\$/) exit }' "$app_defaults" >"$file.new"
    else
        : >"$file.new"
    fi
    [ -s "$file.new" ] || printf 'programs:\n' >"$file.new"
    mv "$file.new" "$file"
fi

if listed "$file"; then
    echo "$file already lists orvane-kestrune."
    exit 0
fi

if ! grep -q '^programs:' "$file"; then
    printf 'programs:\t\\\n%s\n' "$last_entry" >>"$file"
else
    # Put the hack first. Whatever stood on the programs: line itself (an
    # entry, with or without a continuation) moves to the line after it.
    awk '
        done || !/^programs:/ { print; next }
        {
            done = 1
            value = $0; sub(/^programs:[ \t]*/, "", value)
            print "programs:\t\\"
            if (value == "") { print ENVIRON["last_entry"]; next }
            print ENVIRON["entry"]
            if (value != "\\") print "\t\t\t\t" value
        }' "$file" >"$file.new"
    cat "$file.new" >"$file"
    rm -f "$file.new"
fi
echo "Added \"$hack\" to the programs: list of $file."

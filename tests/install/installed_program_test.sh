#!/usr/bin/env bash
# The installed program itself, run from a read-only prefix: its command line,
# and a first and a later start by a user whose data folder is temporary.
set -euo pipefail
prefix=$1
program=$prefix/bin/kr2004
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The command line answers without a display; both programs write the
# version as the about box does (1.00.000).
for name in kr2004 kr2004-batch; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$name" --version >"$work/out"
    grep -qxE "$name [0-9]+\.[0-9]{2}\.[0-9]{3}" "$work/out" || fail "$name --version printed: $(cat "$work/out")"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help >"$work/out"
grep -q -- '--version' "$work/out" && grep -q '^Usage: kr2004' "$work/out" || fail "--help printed: $(cat "$work/out")"
status=0
"$program" --no-such-option >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status, not 2"
[ ! -s "$work/out" ] || fail "an unknown option wrote to standard output"
grep -q "no-such-option" "$work/err" || fail "an unknown option was not named: $(cat "$work/err")"

# Each program's manual page, gzipped, renders without a warning, has the
# sections man-pages(7) asks of it with a one-line NAME, and shows every
# option its --help lists as a tagged paragraph of its own under OPTIONS.
sections_kr2004='NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES SEE_ALSO'
sections_batch='NAME SYNOPSIS DESCRIPTION OPTIONS EXIT_STATUS ENVIRONMENT FILES EXAMPLES SEE_ALSO'
for name in kr2004 kr2004-batch; do
    page=$prefix/share/man/man1/$name.1.gz
    [ -f "$page" ] || fail "no manual page $page"
    gzip -t "$page" || fail "$page is not gzipped"
    MANWIDTH=200 man --warnings -l "$page" 2>"$work/man.err" >"$work/man.out" || fail "man -l $page: $(cat "$work/man.err")"
    [ ! -s "$work/man.err" ] || fail "man -l $page warned: $(cat "$work/man.err")"
    if [ "$name" = kr2004 ]; then sections=$sections_kr2004; else sections=$sections_batch; fi
    [ "$(grep -E '^[A-Z][A-Z ]*$' "$work/man.out" | tr ' ' _ | tr '\n' ' ' | sed 's/ $//')" = "$sections" ] \
        || fail "$page has the sections $(grep -E '^[A-Z][A-Z ]*$' "$work/man.out" | tr '\n' ' '), not $sections"
    sed -n '/^NAME$/,/^SYNOPSIS$/p' "$work/man.out" | grep -qE "^ +$name - [a-zA-Z]" || fail "$page has no NAME line"
    [ "$(sed -n '/^NAME$/,/^SYNOPSIS$/p' "$work/man.out" | grep -c .)" = 3 ] || fail "$page: NAME is not one line"
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$prefix/bin/$name" --help >"$work/help"
    sed -n '/^OPTIONS$/,/^[A-Z]/p' "$work/man.out" >"$work/options"
    while read -r term _; do
        pattern=$(printf '%s' "$term" | sed 's/[][\.*^$]/\\&/g')
        grep -qE -- "^ {7}$pattern( |$)" "$work/options" || fail "$page: $term of --help is not a tagged paragraph of OPTIONS"
    done < <(grep -E '^ {0,4}-{1,2}[a-z]' "$work/help")
done
grep -q -- '--columns' "$work/man.out" || fail "kr2004-batch.1 does not show --columns"

snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
before=$(snapshot)

export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
stores=$XDG_DATA_HOME/Kovrane/KR2004

# Starts the program and waits until the print-data store, the last thing
# start-up makes, is there; then ends it.
start_until_print_store() {
    "$program" >"$work/run.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 300); do
        [ -f "$stores/Dideroru.mdb" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended at start-up: $(cat "$work/run.log")"
        sleep 0.1
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    [ -f "$stores/Dideroru.mdb" ] || fail "no print-data store in $stores after 30 s"
}

start_until_print_store
[ -f "$stores/Settings.mdb" ] || fail "no settings store in $stores"
sqlite3 "$work/shipped.mdb" <"$prefix/share/kr2004/settings_schema.sql"
[ "$(sqlite3 "$stores/Settings.mdb" 'SELECT * FROM Setup')" = "$(sqlite3 "$work/shipped.mdb" 'SELECT * FROM Setup')" ] \
    || fail "the user's settings are not the shipped ones"
[ "$(sqlite3 "$stores/Dideroru.mdb" 'SELECT count(*) FROM IRP5Mon')" = 1 ] || fail "the print-data store has no records"

# A later start keeps what the user saved; a store the user lost is made again.
sqlite3 "$stores/Settings.mdb" 'UPDATE Setup SET UIFLimit = 9100'
rm "$stores/Dideroru.mdb"
start_until_print_store
[ "$(sqlite3 "$stores/Settings.mdb" 'SELECT UIFLimit = 9100 FROM Setup')" = 1 ] || fail "the saved setting was overwritten"

[ "$(snapshot)" = "$before" ] || fail "the program changed its installed files"
echo "installed program: command line, first and second start passed"

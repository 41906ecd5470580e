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

# The command line answers without a display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version >"$work/out"
grep -qx 'kr2004 [0-9]*\.[0-9]*\.[0-9]*' "$work/out" || fail "--version printed: $(cat "$work/out")"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help >"$work/out"
grep -q -- '--version' "$work/out" && grep -q '^Usage: kr2004' "$work/out" || fail "--help printed: $(cat "$work/out")"
status=0
"$program" --no-such-option >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status, not 2"
[ ! -s "$work/out" ] || fail "an unknown option wrote to standard output"
grep -q "no-such-option" "$work/err" || fail "an unknown option was not named: $(cat "$work/err")"

# Each program's manual page, as man shows it, says what its --help says:
# every option and argument the help lists stands on the page.
for name in kr2004 kr2004-batch; do
    page=$prefix/share/man/man1/$name.1
    [ -f "$page" ] || fail "no manual page $page"
    MANWIDTH=200 man -l "$page" 2>"$work/man.err" >"$work/man.out" || fail "man -l $page: $(cat "$work/man.err")"
    ! grep -qi 'troff\|warning' "$work/man.err" || fail "man -l $page warned: $(cat "$work/man.err")"
    grep -q "^NAME" "$work/man.out" && grep -q "^SYNOPSIS" "$work/man.out" || fail "$page lacks NAME or SYNOPSIS"
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$prefix/bin/$name" --help >"$work/help"
    while read -r term _; do
        grep -qF -- "$term" "$work/man.out" || fail "$page does not show $term of --help"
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

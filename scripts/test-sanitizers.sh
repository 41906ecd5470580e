#!/usr/bin/env bash
# Builds the project a second time, with AddressSanitizer and
# UndefinedBehaviorSanitizer, in its own folder (build-asan/ unless given),
# and runs the same CTest suite there, offscreen. Any memory error, leak or
# undefined behaviour stops the test program that meets it, so the test fails.
#
# Left out here, because they test packaging rather than the code and so
# are not built: the install into a read-only prefix and the tests of the
# installed program and the .deb (an ASan program is not what gets installed),
# and the benchmarks (run by hand, never by a test). Not run: the configure
# script test (it builds nothing) and the "long" differential run. Debugging
# information is kept to what a report's stack trace needs (-g1: functions and
# lines), which makes the build a good deal cheaper.
#
#   scripts/test-sanitizers.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$root/build-asan}"

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
options=(
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
    -DKR_BUILD_BENCHMARKS=OFF
    -DKR_TEST_INSTALL=OFF
    "-DCMAKE_CXX_FLAGS=$sanitize"
    "-DCMAKE_EXE_LINKER_FLAGS=$sanitize"
    "-DCMAKE_SHARED_LINKER_FLAGS=$sanitize"
)
if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# The build runs its own tools (the store maker, the icon maker) with the
# sanitizers too, so the options hold from here on.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leaks inside the system's font and graphics libraries, not ours.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"

started=$SECONDS
echo "Sanitizer build in $build_dir ..."
cmake -S "$root" -B "$build_dir" --no-warn-unused-cli "${options[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"


left_out='^configure_moved_tree_tests$'
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" -LE long -E "$left_out"
echo "Sanitizer build and tests took $((SECONDS - started)) s."

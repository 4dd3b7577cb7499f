#!/usr/bin/env bash
# fuzz/clean_run_test.sh CLEAN_RUN PATH_SOLVER: the fuzzing scripts' check of
# a run's end (runs_cleanly in fuzz/common.sh) on small stand-in solvers, and
# on the path solver: that it runs the program where it finds <task>.in, hands
# clean_run the right ending (exit status, signal, time-out) and files, and
# keeps what clean_run says. CLEAN_RUN is a built clean_run
# (testsupport/clean_run_main.cpp). Exit status 0 when all pass.
set -u
CLEAN_RUN=$1
RUN_SECONDS=1
path_solver=$2
source "$(dirname "$0")/common.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/clean-run-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# stand_in NAME BODY: a solver that runs the shell commands BODY.
stand_in() {
    printf '#!/bin/sh\n%s\n' "$2" >"$scratch/$1"
    chmod +x "$scratch/$1"
}
printf '6 10 5 5\n' >"$scratch/input"

failures=0
# expect TASK SOLVER clean|bad PATTERN: SOLVER run on the input ends cleanly
# or not, and what clean_run says matches PATTERN (a bash pattern).
expect() {
    local got=bad
    runs_cleanly "$1" "$2" "$scratch/input" && got=clean
    if [ $got != "$3" ] || [[ $OUTCOME != $4 ]]; then
        echo "FAIL: $1 run by $(basename "$2"): $got, \"$OUTCOME\"; expected $3, \"$4\""
        failures=$((failures + 1))
    fi
}

stand_in reads-input 'read a b c d <pelmora.in && echo $((a + b)) >pelmora.out'
stand_in leading-zero 'echo 007 >pelmora.out'
stand_in minus-zero 'echo -0 >pelmora.out'
stand_in no-line-feed 'printf 16 >pelmora.out'
stand_in no-output 'exit 0'
stand_in rejects 'echo "pelmora: pelmora.in:1:1: n: expected an integer, found \"x\"" >&2; : >pelmora.out; exit 1'
stand_in rejects-twice 'echo "pelmora: a" >&2; echo "pelmora: b" >&2; : >pelmora.out; exit 1'
stand_in rejects-with-output 'echo "pelmora: a" >&2; echo 5 >pelmora.out; exit 1'
stand_in exit-3 ': >pelmora.out; exit 3'
stand_in sanitizer 'echo "==1==ERROR: AddressSanitizer: heap-buffer-overflow" >&2; : >pelmora.out; exit 1'
stand_in segfault ': >pelmora.out; kill -SEGV $$'
stand_in hangs 'exec sleep 20'
stand_in path-extra-line 'echo "4 17 18 23" >&2; echo "4 17 18 23" >&2; echo 9 >path.out'

expect pelmora "$scratch/reads-input" clean answered
expect pelmora "$scratch/leading-zero" bad '*pelmora.out is not one integer line*'
expect pelmora "$scratch/minus-zero" bad '*pelmora.out is not one integer line*'
expect pelmora "$scratch/no-line-feed" bad '*pelmora.out is not one integer line*'
expect pelmora "$scratch/no-output" bad 'exit status 0: no pelmora.out'
expect pelmora "$scratch/rejects" clean rejected
expect pelmora "$scratch/rejects-twice" bad '*2 lines on stderr*'
expect pelmora "$scratch/rejects-with-output" bad '*pelmora.out holds 2 bytes*'
expect pelmora "$scratch/exit-3" bad 'exit status 3'
expect pelmora "$scratch/sanitizer" bad '*sanitizer report*'
expect pelmora "$scratch/segfault" bad 'killed by signal 11 *'
expect pelmora "$scratch/hangs" bad 'timed out (no end within 1 s)'
expect path "$scratch/path-extra-line" bad '*2 lines on stderr*'
expect path "$path_solver" clean answered
expect pencils "$path_solver" bad '*: no pencils.out'

shown=$(runs_cleanly path "$path_solver" "$scratch/input" show)
expected=$'--- stderr\n4 17 18 23\n--- path.out (status 0)\n9\n---'
if [ "$shown" != "$expected" ]; then
    echo "FAIL: runs_cleanly path ... show printed:"
    echo "$shown"
    failures=$((failures + 1))
fi

echo "$failures failures"
[ $failures = 0 ]

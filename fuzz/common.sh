# Shared by fuzz/run, fuzz/replay and fuzz/make-corpus (sourced, not run).
# Builds a solver for fuzzing and checks whether one run of it ended cleanly,
# by the rules of the project's robustness sweep (through clean_run, which
# shares the tests' code).

FUZZ_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$FUZZ_DIR/.." && pwd)
FUZZ_BUILD=${FUZZ_BUILD:-$ROOT/build/fuzz} # the fuzz builds and runs
# The tasks and the read buffer of fuzz builds, from the registry: the rows
# "task NAME ..." and the line "small-input-buffer-bytes N" of tasks.txt. The
# buffer is small, so that small inputs cross its end many times; "default"
# builds with the solver's own buffer.
TASKS=$(awk '$1 == "task" { printf "%s%s", sep, $2; sep = " " }' "$ROOT/tasks.txt")
SMALL_BUFFER=$(awk '$1 == "small-input-buffer-bytes" { print $2 }' "$ROOT/tasks.txt")
[ -n "$TASKS" ] && [ -n "$SMALL_BUFFER" ] || { echo "fuzz: cannot read the tasks from $ROOT/tasks.txt" >&2; exit 2; }

die() { echo "fuzz: $*" >&2; exit 2; }

check_task() {
    local t
    for t in $TASKS; do [ "$t" = "$1" ] && return 0; done
    die "unknown task '$1' (one of: $TASKS)"
}

# afl-fuzz and its tools, installed from Debian's packages when missing.
ensure_afl() {
    command -v afl-fuzz >/dev/null && command -v afl-cmin >/dev/null && return 0
    echo "fuzz: afl++ is missing; installing the Debian package afl++" >&2
    local sudo=""
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || die "not root and no sudo: install the package afl++ by hand"
        sudo=sudo
    fi
    $sudo apt-get update -qq || die "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq afl++ >/dev/null || die "cannot install afl++"
    command -v afl-fuzz >/dev/null || die "afl++ installed but afl-fuzz is not on PATH"
}

# The first of AFL++'s C++ compiler wrappers that builds a sanitized program
# here (afl-clang-fast++ instruments through LLVM and starts a fork server).
AFL_CXX=""
pick_compiler() {
    [ -n "$AFL_CXX" ] && return 0
    # A folder of its own, so that runs started side by side do not share it.
    local dir cxx
    dir=$(mktemp -d)
    printf '#include <vector>\nint main() { std::vector<int> v(3); return v[1]; }\n' >"$dir/probe.cpp"
    for cxx in afl-clang-fast++ afl-c++ afl-g++-fast; do
        command -v "$cxx" >/dev/null || continue
        if AFL_QUIET=1 "$cxx" -std=c++20 -fsanitize=address,undefined "$dir/probe.cpp" -o "$dir/probe" \
            >/dev/null 2>&1 && "$dir/probe"; then
            AFL_CXX=$cxx
            rm -rf "$dir"
            return 0
        fi
    done
    rm -rf "$dir"
    die "none of afl-clang-fast++, afl-c++, afl-g++-fast builds a sanitized program"
}

# binary_path TASK BUFFER: where the fuzz build of TASK with that buffer lives.
binary_path() { echo "$FUZZ_BUILD/bin/$1-buffer-$2"; }

# build_solver TASK BUFFER: the solver built for fuzzing (AFL instrumentation,
# AddressSanitizer, UndefinedBehaviorSanitizer), rebuilt when its source or
# this file is newer. BUFFER is a byte count or "default". Prints its path.
build_solver() {
    local task=$1 buffer=$2 src="$ROOT/$1/$1.cpp" bin
    bin=$(binary_path "$task" "$buffer")
    [ -f "$src" ] || die "no solver source $src"
    if [ -x "$bin" ] && [ "$bin" -nt "$src" ] && [ "$bin" -nt "$FUZZ_DIR/common.sh" ]; then
        echo "$bin"
        return 0
    fi
    pick_compiler
    mkdir -p "$(dirname "$bin")"
    local define=()
    [ "$buffer" != default ] && define=("-DINPUT_BUFFER_BYTES=$buffer")
    echo "fuzz: building $task (buffer $buffer) with $AFL_CXX" >&2
    AFL_QUIET=1 "$AFL_CXX" -std=c++20 -O1 -g -Wall -Wextra -fsanitize=address,undefined \
        -fno-sanitize-recover=all -fno-omit-frame-pointer "${define[@]}" "$src" -o "$bin.tmp" >&2 ||
        die "cannot build $task"
    mv "$bin.tmp" "$bin"
    echo "$bin"
}

# What AFL++ needs from the sanitizers: a report aborts the run, so that it
# counts as a crash. Leak checks are left to the tests' sanitizer build: the
# check at exit costs several times a whole run.
export ASAN_OPTIONS="abort_on_error=1:symbolize=0:detect_leaks=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

# The program that tells whether a run ended cleanly by the rules the tests
# use (whyNotClean in testsupport/clean_run.h): clean_run
# (testsupport/clean_run_main.cpp), which takes the tasks' answer forms from
# the header CMake writes from tasks.txt. It is built by CMake in
# $FUZZ_BUILD/cmake, a release build without the tests (no GoogleTest), which
# rebuilds it when a source has changed. CLEAN_RUN, when set, names one
# already built (the CMake build has one: build/release/testsupport/clean_run).
CLEAN_RUN=${CLEAN_RUN:-}
clean_run_program() {
    [ -n "$CLEAN_RUN" ] && return 0
    local build="$FUZZ_BUILD/cmake"
    mkdir -p "$build"
    # One configure and build at a time: runs started side by side share it.
    # A build made before the target was renamed or moved knows no such
    # target: it is configured again, then built again.
    (
        flock 9
        configure() { cmake -S "$ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null; }
        [ -f "$build/CMakeCache.txt" ] || configure || exit 1
        cmake --build "$build" --target clean_run >/dev/null 2>&1 ||
            { configure && cmake --build "$build" --target clean_run >/dev/null; }
    ) 9>"$build/.lock" || die "cannot build clean_run"
    CLEAN_RUN=$build/testsupport/clean_run
}

# Seconds a checked run may take; then it is stopped (TERM, and KILL a second
# later) and counts as a hang.
RUN_SECONDS=${RUN_SECONDS:-10}

# ended_cleanly TASK STATUS OUT ERR: whether a run of TASK's solver that
# ended with STATUS as timeout(1) reports it (124: stopped at the time limit;
# above 128: killed by signal STATUS - 128), left its <task>.out at OUT (which
# may be missing) and its stderr in ERR, ended cleanly. Sets OUTCOME to
# "answered", "rejected" or why the run did not end cleanly; returns 0 for the
# first two.
ended_cleanly() {
    local ending found
    clean_run_program
    if [ "$2" = 124 ]; then
        ending=timeout
    elif [ "$2" -gt 128 ]; then
        ending=signal:$(($2 - 128))
    else
        ending=exit:$2
    fi
    OUTCOME=$("$CLEAN_RUN" "$1" "$ending" "$3" "$4")
    found=$?
    [ "$OUTCOME" = "timed out" ] && OUTCOME="timed out (no end within $RUN_SECONDS s)"
    case $found in 0 | 1) return $found ;; *) die "$CLEAN_RUN failed on task $1, ending $ending" ;; esac
}

# runs_cleanly TASK BINARY INPUT [SHOW]: runs BINARY on INPUT as <task>.in in
# a scratch directory and tells whether the run ended cleanly
# (ended_cleanly). With SHOW, prints the run's stderr and output.
runs_cleanly() {
    local task=$1 bin=$2 input=$3 show=${4:-} dir status clean
    [[ $bin == /* ]] || bin=$PWD/$bin # the run starts in the scratch directory
    dir=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-run.XXXXXX")
    cp "$input" "$dir/$task.in"
    # (the braces keep bash from reporting a run that a signal ended)
    { (cd "$dir" && exec timeout -k 1 "$RUN_SECONDS" "$bin") >/dev/null 2>"$dir/stderr"; } 2>/dev/null
    status=$?
    ended_cleanly "$task" "$status" "$dir/$task.out" "$dir/stderr"
    clean=$?
    if [ -n "$show" ]; then
        echo "--- stderr"
        head -c 4000 "$dir/stderr"
        echo "--- $task.out (status $status)"
        [ -f "$dir/$task.out" ] && head -c 400 "$dir/$task.out"
        echo "---"
    fi
    rm -rf "$dir"
    return $clean
}

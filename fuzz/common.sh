# Shared by fuzz/run, fuzz/replay and fuzz/make-corpus (sourced, not run).
# Builds a solver for fuzzing and judges one run of it by the rules of the
# project's robustness sweep.

FUZZ_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$FUZZ_DIR/.." && pwd)
FUZZ_BUILD="$ROOT/build/fuzz"
TASKS="pelmora pencils seating laugh path"

# The read buffer of fuzz builds: small, so that small inputs cross its end
# many times. "default" builds with the solver's own buffer.
SMALL_BUFFER=64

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

# Lines in a file (a last line without a line feed counts).
count_lines() { awk 'END { print NR }' "$1"; }

# well_formed FILE: the file holds an answer of the form that task_rules set.
well_formed() {
    local text
    text=$(cat "$1" 2>/dev/null; printf x)
    text=${text%x}
    local integer=$'^-?[0-9]+\n$' natural=$'^[0-9]+\n$' seats=$'^YES\n([01] )*[01]\n$'
    case $TASK_FORM in
        integer) [[ $text =~ $integer ]] ;;
        natural) [[ $text =~ $natural ]] ;;
        seating) [[ $text == $'NO\n' || $text =~ $seats ]] ;;
    esac
}

# The answer's form and the stderr lines of a normal run, per task.
task_rules() {
    TASK_OK_STDERR=0
    case $1 in
        pelmora) TASK_FORM=integer ;;
        pencils | laugh) TASK_FORM=natural ;;
        seating) TASK_FORM=seating ;;
        path) TASK_FORM=integer TASK_OK_STDERR=1 ;;
    esac
}

# judge TASK BINARY INPUT [SHOW]: runs BINARY on INPUT as <task>.in in a
# scratch directory and sets VERDICT to "answered", "rejected" or what went
# wrong; returns 0 for the first two. With SHOW, prints the run's stderr and
# output. A run is clean when it exits 0 with a well-formed answer (and no
# more stderr than a normal run writes), or exits 1 with an empty <task>.out
# and one line on stderr (after what a normal run writes); never a signal, a
# time-out or a sanitizer report.
judge() {
    local task=$1 bin=$2 input=$3 show=${4:-} dir status
    task_rules "$task"
    dir=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-judge.XXXXXX")
    cp "$input" "$dir/$task.in"
    # (the braces keep bash from reporting a run that a signal ended)
    { (cd "$dir" && exec timeout -s KILL 10 "$bin") >/dev/null 2>"$dir/stderr"; } 2>/dev/null
    status=$?
    local err_lines out_exists=0 out_empty=0 clean=1
    err_lines=$(count_lines "$dir/stderr")
    [ -f "$dir/$task.out" ] && out_exists=1
    [ -f "$dir/$task.out" ] && [ ! -s "$dir/$task.out" ] && out_empty=1
    grep -aqE 'Sanitizer|runtime error' "$dir/stderr" && clean=0
    if [ $clean = 0 ]; then
        VERDICT="sanitizer report (status $status)"
    elif [ $status = 137 ]; then
        VERDICT="hang or SIGKILL (no end within 10 s)"
    elif [ $status -gt 128 ]; then
        VERDICT="killed by signal $((status - 128))"
    elif [ $status = 0 ] && [ $out_exists = 1 ] && well_formed "$dir/$task.out" &&
        [ "$err_lines" -le $TASK_OK_STDERR ]; then
        VERDICT=answered
    elif [ $status = 1 ] && [ $out_empty = 1 ] && [ "$err_lines" -ge 1 ] &&
        [ "$err_lines" -le $((1 + TASK_OK_STDERR)) ]; then
        VERDICT=rejected
    else
        VERDICT="bad ending: status $status, $err_lines stderr lines, $task.out $([ $out_exists = 1 ] &&
            echo "of $(wc -c <"$dir/$task.out") bytes" || echo missing)"
    fi
    if [ -n "$show" ]; then
        echo "--- stderr"
        head -c 4000 "$dir/stderr"
        echo "--- $task.out (status $status)"
        [ -f "$dir/$task.out" ] && head -c 400 "$dir/$task.out"
        echo "---"
    fi
    rm -rf "$dir"
    case $VERDICT in answered | rejected) return 0 ;; *) return 1 ;; esac
}

// seating: n seats in a circle each hold 0 or 1; given, for every seat i, the
// number of ones among the 2k+1 seats i-k..i+k (seat numbers modulo n), print
// "YES" and a seating that reproduces every count, or "NO". Input seating.in:
// n, k, then the n counts. Output seating.out: "YES" and the seating, or "NO".
// The difference of two neighbouring counts links seat p to seat p+b, b = 2k+1,
// so the seating is rebuilt along the gcd(n, b) cycles of step b; cycles that no
// difference fixes are filled whole, and the result is verified at the end.
// Time O(n); memory: the counts and the seats, 4 + 4 bytes per seat, and a bit per cycle.
// The seats are one array of n ints, 0 or 1, that main allocates and passes
// down (rebuild, walk, push); a seat is first written when its cycle gets its
// values, and checkAnswer and writeSeating then read them.
#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif

static const char* const taskName = "seating";
static const char* const inName = "seating.in";
static const char* const outName = "seating.out";

// This file's name without its folder, whichever separator the compiler used.
static const char* sourceName()
{
    const char* name = __FILE__;
    for (const char* p = __FILE__; *p; p++)
        if (*p == '/' || *p == '\\') name = p + 1;
    return name;
}

// A failed internal check: its condition, this file's name and the line; exit 1.
[[noreturn]] void checkFailed(const char* condition, int line)
{
    fprintf(stderr, "seating: %s:%d: check failed: %s\n", sourceName(), line, condition);
    exit(1);
}

// (p + step) mod n, for a seat 0 <= p < n and a step 0 <= step <= n.
static inline long long stepOn(long long p, long long step, long long n) { return p + step >= n ? p + step - n : p + step; }

int gcd(int a, int b) { return a == 0 ? b : gcd(b % a, a); } // Euclid, by remainders

// Writes value into count cells: start first, then each time step further on
// (modulo n). One whole cycle when count is its length.
void push(int start, bool value, int* cells, int n, int step, int count)
{
    for (long long i = 0, p = start; i < count; i++, p = stepOn(p, step, n)) cells[p] = value;
}

// d(p): value of seat p+b minus value of seat p in any seating that fits, the
// change of the count from the window of seat p+k to that of seat p+k+1.
static inline long long difference(const std::vector<int>& counts, long long p, int n, int k)
{
    long long at = stepOn(p, k, n);
    return (long long)counts[stepOn(at, 1, n)] - counts[at];
}

// Every free cycle has as many seats below b as any other (b/c of them). The
// check stays on line 72: its report names that line.
static void checkFreeCycle(int globCnt, int cnt)
{
    if (globCnt != cnt) checkFailed("globCnt == cnt", __LINE__);
}

// True when every window of the seating cells[0..n-1] holds exactly its count
// of non-zero cells; the window of seat i is seats i-k..i+k, modulo n. Stops at
// the first window that differs. Needs 0 <= k < n (false otherwise).
bool checkAnswer(const int* cells, int n, int k, const std::vector<int>& counts)
{
    if (n < 1 || k < 0 || k >= n) return false;
    int running = 0;
    for (int i = n - k; i < n; i++) running += cells[i] != 0;
    for (int i = 0; i <= k; i++) running += cells[i] != 0;
    if (running != counts[0]) return false;
    // From window i-1 to window i, seat i+k enters and seat i-k-1 leaves. Once
    // window i-1 matched, counts[i-1] is its count (0..n), so window i matches
    // exactly when counts[i] - counts[i-1], even taken modulo 2^32, equals
    // (enter) - (leave). Batches of these tests run without a branch per
    // seat, in stretches in which neither seat wraps round the circle.
    constexpr int batch = 1024;
    auto differs = [](const int* in, const int* out, const int* want, long long j) {
        return unsigned(want[j]) - unsigned(want[j - 1]) - unsigned((in[j] != 0) - (out[j] != 0));
    };
    for (long long i = 1, enter = stepOn(k, 1, n), leave = (n - k) % n; i < n;) {
        long long run = std::min({n - i, n - enter, n - leave}), j = 0;
        const int *in = cells + enter, *out = cells + leave, *want = counts.data() + i;
        for (unsigned any = 0; j + batch <= run; j += batch) {
            for (int t = 0; t < batch; t++) any |= differs(in, out, want, j + t);
            if (any) return false;
        }
        for (; j < run; j++)
            if (differs(in, out, want, j)) return false;
        i += run;
        enter = stepOn(enter, run, n);
        leave = stepOn(leave, run, n);
    }
    return true;
}

// Sets the seats of a determined cycle from its differences, L steps of b from
// seat p (which holds v) back to p. False when a seat would leave 0..1.
static bool walk(int* seats, const std::vector<int>& counts, int n, int k, int b, int L, long long p, int v)
{
    long long at = stepOn(p, k, n), value = v; // the count of the window of seat p+k
    for (long long left = L; left > 0;) {
        // Steps in which neither seat p+b nor count at+1 goes past n-1 run
        // without wrapping; the step that wraps is taken on its own.
        long long run = std::min({left, p + b < n ? (n - 1 - b - p) / b + 1 : 0,
                                  at + 1 < n ? (n - 2 - at) / b + 1 : 0});
        if (run == 0) {
            value += (long long)counts[stepOn(at, 1, n)] - counts[at];
            p = stepOn(p, b, n);
            at = stepOn(at, b, n);
            if (value != 0 && value != 1) return false;
            seats[p] = int(value);
            left--;
            continue;
        }
        const int* count = counts.data() + at;
        for (int *seat = seats + p + b, *last = seat + (run - 1) * b;; seat += b, count += b) {
            value += (long long)count[1] - count[0];
            if (value != 0 && value != 1) return false;
            *seat = int(value);
            if (seat == last) break;
        }
        p += run * b;
        at = stepOn(at, run * b, n);
        left -= run;
    }
    return true;
}

// Rebuilds the seating in seats (n cells, not yet written) from the counts and
// verifies it. True when seats then holds a seating that reproduces every count.
static bool rebuild(int* seats, const std::vector<int>& counts, int n, int k)
{
    int b = 2 * k + 1;
    int c = gcd(n, b);
    int L = n / c;
    int globCnt = -1;
    std::vector<bool> freeCycle(static_cast<size_t>(c)); // cycle i starts at seat i
    for (int i = 0; i < c; i++) {
        long long pos = i;
        int cnt = 0;
        bool determined = false;
        for (int seen = 0; seen < L && !determined; seen++) {
            long long d = difference(counts, pos, n, k);
            long long next = stepOn(pos, b, n);
            if (d == 1 || d == -1) {
                int v = d == 1;
                seats[next] = v;
                if (!walk(seats, counts, n, k, b, L, next, v)) return false;
                determined = true;
            }
            if (pos < b) cnt++;
            pos = next;
        }
        if (determined) continue;
        if (globCnt == -1) globCnt = cnt;
        checkFreeCycle(globCnt, cnt);
        freeCycle[size_t(i)] = true; // its seats stay unwritten for now
    }
    if (globCnt != -1) {
        // The ones among seats 0..2k so far: seat i lies in cycle i mod c, and
        // the seats of free cycles are not written yet, so they do not count.
        long long rest = counts[k];
        for (size_t cycle = 0; cycle < size_t(c); cycle++)
            if (!freeCycle[cycle])
                for (long long i = (long long)cycle; i <= 2 * k; i += c) rest -= seats[i] == 1;
        if (rest % globCnt != 0 || rest < 0) return false;
        long long q = rest / globCnt;
        long long freeSeen = 0; // the first q free cycles get ones
        for (int i = 0; i < c; i++)
            if (freeCycle[size_t(i)]) push(i, freeSeen++ < q, seats, n, b, L);
    }
    return checkAnswer(seats, n, k, counts);
}

// ---- input: the same in every solver ----
// The task files, and whitespace-separated tokens read once, front to back,
// through one reused buffer. Edit this block in one solver, then copy it to
// the others with tools/sync-input-block <task>.
//
// The cursor protocol:
// - inBuf[inPos, inLen) holds the bytes not yet taken; inBuf[inLen] is always
//   0, a stop byte that ends every digit and blank loop without a test of the
//   buffer's end (seven more bytes follow it, for eight-byte loads).
// - inToken is the start of the last token read: a report names it, so
//   refill() keeps it. refill() drops what comes before min(inPos, inToken),
//   moves the rest to the front, reads more behind it and renumbers inPos
//   and inToken; a token cut by the end of one read is then whole again.
//   skipBlanks() lets the last token go, so that any run of blanks can be
//   dropped.
// - A caller that parses in place holds its own pointer p into inBuf (the
//   loops of readIntAt, and pencils' and seating's readers): inPos is stale
//   meanwhile. Anything that may refill moves the bytes, so p goes back into
//   inPos before such a call and is taken from inPos after it (readIntAt does
//   both around readNumber); the caller stores p into inPos when it is done.
// - The place of a token (line:column) is counted from the bytes already
//   read, so an error report never reads the input again: it works on a
//   pipe too. Items are named by a printf format with up to two indices
//   ("a[%lld]").
//
// Every part is used by some program: the fast path (scanInt, readIntAt,
// readInt) by all, the general path and its reports (readNumber, tokenText,
// failAtToken, placeOf) behind it, skipBlanks and refill directly by laugh's
// word scan, and initialRoom by the programs that keep their items.

#ifndef INPUT_BUFFER_BYTES
#define INPUT_BUFFER_BYTES (1 << 20)
#endif
static const size_t inCapacity = INPUT_BUFFER_BYTES;
static_assert(inCapacity >= 64, "a token's shown text must fit in the buffer");
// The stop byte, and seven more so that an eight-byte load that starts at or
// before the stop byte stays inside the array.
static char inBuf[inCapacity + 8];
static size_t inPos = 0, inLen = 0;
static size_t inToken = 0;        // start of the last token, kept for a report on it
static bool inEof = false;        // nothing more to read after inBuf[inLen - 1]
static long long inOffset = 0;    // file offset of inBuf[0]
static long long inLine = 1, inColumn = 1; // place of inBuf[0]
static bool inCountLines = true;  // false once no later report names a place
// A token longer than the buffer is read in pieces; its place and shown text
// are kept here, for the token whose rest starts at file offset inSavedFor.
static long long inSavedFor = -1, inSavedLine, inSavedColumn;
static std::string inSavedText;

[[noreturn]] static void fail(const std::string& message)
{
    fprintf(stderr, "%s: %s\n", taskName, message.c_str());
    exit(1);
}

// Opens the task files before anything is read, so that <task>.out exists
// (empty) whatever happens next. The input is read as bytes ("rb"), so that
// every platform reads the same tokens; the answer is written as text.
static void openTaskFiles()
{
    FILE* in = freopen(inName, "rb", stdin);
    int inErrno = errno;
    if (!freopen(outName, "w", stdout)) fail(std::string("cannot open ") + outName + ": " + strerror(errno));
    if (!in) fail(std::string("cannot open ") + inName + ": " + strerror(inErrno));
}

// Writes out whatever the answer left buffered; a failed write is an error.
static void closeOutput()
{
    if (fflush(stdout) != 0 || ferror(stdout)) fail(std::string("cannot write ") + outName + ": " + strerror(errno));
}

static inline bool isBlank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The line feeds among [p, end). Sixteen byte-wide counters take sixteen
// bytes a step, which compilers turn into one vector compare and subtract;
// a chunk of 128 bytes adds at most 8 to each, so none of them overflows.
static long long countLineEnds(const char* p, const char* end)
{
    long long lines = 0;
    for (; end - p >= 128; p += 128) {
        unsigned char lane[16] = {};
        for (int j = 0; j < 128; j += 16)
            for (int l = 0; l < 16; l++) lane[l] += p[j + l] == '\n';
        for (int l = 0; l < 16; l++) lines += lane[l];
    }
    for (; p < end; p++) lines += *p == '\n';
    return lines;
}

// Line and column of inBuf[at]. The line's start is looked for only when a
// line feed comes before at (then one stops the search): on an input of one
// long line, a refill would otherwise scan the whole buffer back again.
static void placeOf(size_t at, long long& line, long long& column)
{
    long long lines = countLineEnds(inBuf, inBuf + at);
    line = inLine + lines;
    if (lines == 0) {
        column = inColumn + (long long)at;
        return;
    }
    size_t lineStart = at;
    while (inBuf[lineStart - 1] != '\n') lineStart--;
    column = (long long)(at - lineStart) + 1;
}

// Drops the bytes before the last token (or before inPos, if that comes
// first), moves the rest to the front and reads more behind it.
static void refill()
{
    size_t keep = inPos < inToken ? inPos : inToken;
    if (inCountLines) placeOf(keep, inLine, inColumn);
    memmove(inBuf, inBuf + keep, inLen - keep);
    inOffset += (long long)keep;
    inLen -= keep;
    inPos -= keep;
    inToken -= keep;
    if (!inEof && inLen < inCapacity) {
        size_t want = inCapacity - inLen;
        size_t got = fread(inBuf + inLen, 1, want, stdin);
        if (got < want) {
            if (ferror(stdin)) fail(std::string("cannot read ") + inName + ": " + strerror(errno));
            inEof = true;
        }
        inLen += got;
    }
    inBuf[inLen] = 0;
}

// The last token as a message shows it: at most 40 bytes, unprintable bytes
// escaped, "..." when it goes on.
static std::string tokenText()
{
    if (inSavedFor == inOffset + (long long)inToken) return inSavedText;
    while (!inEof && inLen - inToken <= 40) {
        inPos = inToken;
        refill();
    }
    std::string text;
    for (size_t i = inToken; i < inLen && !isBlank((unsigned char)inBuf[i]); i++) {
        if (text.size() >= 40) return text + "...";
        unsigned char c = (unsigned char)inBuf[i];
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') text += char(c);
        else {
            char escaped[8];
            snprintf(escaped, sizeof escaped, "\\x%02x", c);
            text += escaped;
        }
    }
    return text;
}

// Reports a problem with the last token: "<in>:line:column: item: why".
[[noreturn]] static void failAtToken(const char* item, long long i, long long j, const std::string& why)
{
    long long line = inSavedLine, column = inSavedColumn;
    if (inSavedFor != inOffset + (long long)inToken) placeOf(inToken, line, column);
    char name[128];
    snprintf(name, sizeof name, item, i, j);
    fail(std::string(inName) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + name + ": " + why);
}

// Skips blanks, reading more as it goes: the next token, or the end of the
// input, is then at inPos. The last token is no longer kept from here on, so
// that refill can drop every blank before the next one, however many.
static void skipBlanks()
{
    for (;;) {
        while (isBlank((unsigned char)inBuf[inPos])) inPos++;
        inToken = inPos;
        if (inPos < inLen || inEof) return;
        refill();
    }
}

// The slow, general path of readInt: any token, and every failure.
static long long readNumber(long long lo, long long hi, const char* item, long long i, long long j)
{
    skipBlanks();
    if (inPos == inLen) failAtToken(item, i, j, "expected an integer, found end of file");
    size_t p = inPos;
    bool negative = inBuf[p] == '-', digits = false, tooBig = false;
    p += inBuf[p] == '-' || inBuf[p] == '+';
    unsigned long long magnitude = 0;
    for (;;) {
        for (unsigned d; (d = (unsigned char)inBuf[p] - '0') < 10; p++) {
            digits = true;
            if (magnitude >= 1000000000000000000ULL) tooBig = true;
            else magnitude = magnitude * 10 + d;
        }
        if (p < inLen || inEof) break;
        if (inToken == 0 && inLen == inCapacity) {
            // The token fills the buffer: keep its place and shown text, and
            // let refill drop the bytes read so far.
            if (inSavedFor != inOffset) {
                placeOf(0, inSavedLine, inSavedColumn);
                inSavedText = tokenText();
            }
            inSavedFor = inOffset + (long long)p;
            inToken = p;
        }
        inPos = p;
        refill();
        p = inPos;
    }
    if (!digits || (p < inLen && !isBlank((unsigned char)inBuf[p])))
        failAtToken(item, i, j, "expected an integer, found \"" + tokenText() + "\"");
    long long value = negative ? (long long)(0 - magnitude) : (long long)magnitude;
    if (tooBig || magnitude > (negative ? 1ULL << 63 : (1ULL << 63) - 1) || value < lo || value > hi)
        failAtToken(item, i, j,
                    tokenText() + " is out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    inPos = p;
    return value;
}

// Parses the usual token in place: blanks, an optional '-', 1 to 17 digits,
// then a blank. Moves p to the token's first byte and returns the byte after
// its digits, with value set; returns nullptr for anything else (a '+', a
// long or malformed token, or the stop byte at the end of the data), which
// then goes to readNumber.
static inline const char* scanInt(const char*& p, long long& value)
{
    while (isBlank((unsigned char)*p)) p++;
    const char* q = p + (*p == '-');
    const char* digits = q;
    unsigned long long magnitude = 0;
    for (unsigned d; (d = (unsigned char)*q - '0') < 10; q++) magnitude = magnitude * 10 + d;
    if (q == digits || q - digits > 17 || !isBlank((unsigned char)*q)) return nullptr;
    value = *p == '-' ? -(long long)magnitude : (long long)magnitude;
    return q;
}

// Reads the next token from p on as an integer in [lo, hi] and moves p past
// it, or reports the token as item and exits: at the end of the input, when
// the token is not wholly a decimal integer, or when it is out of range. The
// usual token is parsed in place; readNumber takes the rest, and may refill
// the buffer (p then points into the new data).
static inline long long readIntAt(const char*& p, long long lo, long long hi, const char* item, long long i = 0,
                                  long long j = 0)
{
    const char* start = p;
    long long value;
    const char* end = scanInt(start, value);
    if (end && value >= lo && value <= hi) {
        inToken = size_t(start - inBuf);
        p = end;
        return value;
    }
    inPos = size_t(start - inBuf);
    value = readNumber(lo, hi, item, i, j);
    p = inBuf + inPos;
    return value;
}

// readIntAt at the reading position.
static inline long long readInt(long long lo, long long hi, const char* item, long long i = 0, long long j = 0)
{
    const char* p = inBuf + inPos;
    long long value = readIntAt(p, lo, hi, item, i, j);
    inPos = size_t(p - inBuf);
    return value;
}

// Room to make at first for declared items that are still to come: no more
// than the rest of the input can hold when its size is known (an item takes
// at least minBytes bytes with its separator), and a modest amount when it is
// not (a pipe, or a file whose reported size is below what has already been
// read from it, as a file of /proc reports 0). Only a first guess: callers
// grow their containers as the items arrive, whatever it says. Never 0 while
// an item is declared.
[[maybe_unused]] static size_t initialRoom(long long declared, long long minBytes)
{
    long long room = 1 << 16;
    struct stat st;
    long long taken = inOffset + (long long)inPos;
    if (fstat(fileno(stdin), &st) == 0 && S_ISREG(st.st_mode) && (long long)st.st_size >= taken)
        room = ((long long)st.st_size - taken) / minBytes + 1;
    if (room > declared) room = declared;
    return size_t(room > 0 ? room : 0);
}
// ---- end of input ----

// ---- Memory and byte words ----

// On Linux, asks for transparent huge pages on the whole 2 MiB pages inside
// [data, data + bytes), before they are first touched: the first touches of
// fresh memory then fault once per 2 MiB instead of once per 4 KiB, and those
// faults are a large part of the run time otherwise. Elsewhere it does nothing.
static void adviseHugePages([[maybe_unused]] void* data, [[maybe_unused]] size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const uintptr_t hugePage = uintptr_t(2) << 20;
    uintptr_t begin = (uintptr_t(data) + hugePage - 1) & ~(hugePage - 1);
    uintptr_t end = (uintptr_t(data) + bytes) & ~(hugePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// Room for count ints, not yet touched; on Linux it starts on a 2 MiB
// boundary, so that every page of it can be huge.
static int* newInts(size_t count)
{
    size_t bytes = std::max<size_t>(count, 1) * sizeof(int);
#if defined(__linux__)
    const size_t hugePage = size_t(2) << 20;
    bytes = (bytes + hugePage - 1) / hugePage * hugePage;
    void* ints = aligned_alloc(hugePage, bytes);
#else
    void* ints = malloc(bytes);
#endif
    if (!ints) throw std::bad_alloc();
    adviseHugePages(ints, bytes);
    return static_cast<int*>(ints);
}

// The eight bytes at p as one number, p[0] in the lowest byte, and back.
static inline uint64_t load8(const char* p)
{
    uint64_t x = 0;
    if constexpr (std::endian::native == std::endian::little) memcpy(&x, p, 8);
    else for (int i = 7; i >= 0; i--) x = x << 8 | (unsigned char)p[i];
    return x;
}
static inline void store8(char* p, uint64_t x)
{
    if constexpr (std::endian::native == std::endian::little) memcpy(p, &x, 8);
    else for (int i = 0; i < 8; i++) p[i] = char(x >> 8 * i);
}

// A word whose bytes 0, 2, 4, 6 hold even and bytes 1, 3, 5, 7 hold odd.
static constexpr uint64_t alternating(unsigned char even, unsigned char odd)
{
    return 0x0001000100010001ULL * (even | unsigned(odd) << 8);
}

// ---- Input of the counts ----

// Parses the counts that follow in the buffer, in place, into out (at most
// max of them), and stops before anything else: the stop byte at the end of
// the data, or a token that only readNumber reads. Returns how many it parsed.
static size_t parseCounts(int* out, size_t max)
{
    const char* p = inBuf + inPos;
    size_t parsed = 0;
    while (parsed < max) {
        // The common case first: four one-digit counts, each after one blank
        // (" 3 0 2 1"), and a blank after the last, eight bytes at a time.
        // Xor with ' ' at the even bytes and '0' at the odd ones turns the
        // blanks into 0 and the digits into 0..9; a digit byte above 9 gets
        // a high bit when 6 is added, so bad is not 0 unless the form holds.
        while (max - parsed >= 4) {
            uint64_t x = load8(p) ^ alternating(' ', '0');
            uint64_t bad = (x | (x + alternating(0, 6))) & alternating(0xff, 0xf0);
            // With bad 0, p[0..7] are data (the stop byte never fits the
            // form), so p[8] is at most the stop byte.
            if (bad || !isBlank((unsigned char)p[8])) break;
            out[parsed] = int(x >> 8 & 15);
            out[parsed + 1] = int(x >> 24 & 15);
            out[parsed + 2] = int(x >> 40 & 15);
            out[parsed + 3] = int(x >> 56);
            parsed += 4;
            p += 8;
        }
        if (parsed == max) break;
        long long value;
        const char* start = p;
        const char* end = scanInt(start, value);
        if (!end || value < INT_MIN || value > INT_MAX) break;
        out[parsed++] = int(value);
        p = end;
    }
    inPos = size_t(p - inBuf);
    return parsed;
}

// Reads the n counts; the array grows as they arrive.
static std::vector<int> readCounts(int n)
{
    std::vector<int> counts;
    counts.reserve(initialRoom(n, 2));
    adviseHugePages(counts.data(), counts.capacity() * sizeof(int));
    int piece[4096]; // counts parsed in place, not yet appended
    while (counts.size() < size_t(n)) {
        size_t parsed = parseCounts(piece, std::min(sizeof piece / sizeof *piece, size_t(n) - counts.size()));
        counts.insert(counts.end(), piece, piece + parsed);
        if (parsed == 0) counts.push_back(int(readInt(INT_MIN, INT_MAX, "counts[%lld]", (long long)counts.size())));
    }
    return counts;
}

// ---- Output: through one reused buffer ----

static char outBuf[1 << 16];
static size_t outLen = 0;

static void flushOut()
{
    if (outLen > 0 && fwrite(outBuf, 1, outLen, stdout) != outLen)
        fail(std::string("cannot write ") + outName + ": " + strerror(errno));
    outLen = 0;
}

static void writeText(const char* text)
{
    size_t length = strlen(text);
    if (outLen + length > sizeof outBuf) flushOut();
    memcpy(outBuf + outLen, text, length);
    outLen += length;
}

// "YES", then the seats 0 or 1 on one line, separated by single spaces.
static void writeSeating(const int* seats, int n)
{
    writeText("YES\n");
    for (int i = 0; i < n;) {
        if (outLen + 2 > sizeof outBuf) flushOut();
        int room = std::min(n - i, int((sizeof outBuf - outLen) / 2)); // the seats written now
        char* out = outBuf + outLen;
        const int* from = seats + i;
        int j = 0;
        // Four seats "a b c d " in one eight-byte store: '0' plus the seat at
        // the even bytes, ' ' at the odd ones.
        for (; j + 4 <= room; j += 4)
            store8(out + 2 * j, alternating('0', ' ') | uint64_t(from[j]) | uint64_t(from[j + 1]) << 16 |
                                    uint64_t(from[j + 2]) << 32 | uint64_t(from[j + 3]) << 48);
        for (; j < room; j++) {
            out[2 * j] = char('0' + from[j]);
            out[2 * j + 1] = ' ';
        }
        outLen += 2 * size_t(room);
        i += room;
    }
    outBuf[outLen - 1] = '\n';
}

int main()
{
    openTaskFiles();
    try {
        long long n = readInt(INT_MIN, INT_MAX, "n");
        if (n < 1) failAtToken("n", 0, 0, "n = " + std::to_string(n) + " is below 1");
        long long k = readInt(INT_MIN, INT_MAX, "k");
        if (k < 0) failAtToken("k", 0, 0, "k = " + std::to_string(k) + " is below 0");
        if (2 * k + 1 > n)
            failAtToken("k", 0, 0, "2k+1 = " + std::to_string(2 * k + 1) + " exceeds n = " + std::to_string(n));

        std::vector<int> counts = readCounts(int(n));
        int* seats = newInts(size_t(n));
        if (rebuild(seats, counts, int(n), int(k))) writeSeating(seats, int(n));
        else writeText("NO\n");
        free(seats);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    flushOut();
    closeOutput();
    return 0;
}

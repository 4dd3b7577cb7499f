// seating: n seats in a circle each hold 0 or 1; given, for every seat i, the
// number of ones among the 2k+1 seats i-k..i+k (seat numbers modulo n), print
// "YES" and a seating that reproduces every count, or "NO". Input seating.in:
// n, k, then the n counts. Output seating.out: "YES" and the seating on one
// line, or "NO".
// The difference of two neighbouring counts links seat p to seat p+b, b = 2k+1,
// so the seating is rebuilt along the gcd(n, b) cycles of step b; cycles that no
// difference fixes are filled whole, and the result is verified at the end.
// Time O(n); memory: the counts and the seats, 4 + 4 bytes per seat, and a bit per cycle.
#include <sys/mman.h>
#include <sys/stat.h>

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

static const char* const inName = "seating.in";
static const char* const outName = "seating.out";

// The n seats, 0 or 1; a cell is first written when its cycle gets its values.
int* ans = nullptr;

// ---- Errors ----

// A failed internal check: its condition, this file's name and the line; exit 1.
[[noreturn]] void checkFailed(const char* condition, int line)
{
    fprintf(stderr, "seating: %s:%d: check failed: %s\n", strrchr("/" __FILE__, '/') + 1, line, condition);
    exit(1);
}

[[noreturn]] static void fail(const std::string& message)
{
    fprintf(stderr, "seating: %s\n", message.c_str());
    exit(1);
}

int gcd(int a, int b) { return a == 0 ? b : gcd(b % a, a); } // Euclid, by remainders

// Writes value into count cells: start first, then each time step further on
// (modulo n). One whole cycle when count is its length.
void push(int start, bool value, int* cells, int n, int step, int count)
{
    long long p = start;
    for (int i = 0; i < count; i++) {
        cells[p] = value;
        p += step;
        if (p >= n) p -= n;
    }
}

// d(p): value of seat p+b minus value of seat p in any seating that fits, the
// change of the count from the window of seat p+k to that of seat p+k+1.
static inline long long difference(const std::vector<int>& counts, long long p, int n, int k)
{
    long long at = p + k >= n ? p + k - n : p + k;
    long long next = at + 1 == n ? 0 : at + 1;
    return (long long)counts[next] - counts[at];
}

// Every free cycle has as many seats below b as any other (b/c of them).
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
    // (enter) - (leave). Whole blocks of these tests run without a branch per
    // seat, in stretches in which neither seat wraps round the circle.
    constexpr int block = 1024;
    auto differs = [](const int* in, const int* out, const int* want, long long j) {
        return unsigned(want[j]) - unsigned(want[j - 1]) - unsigned((in[j] != 0) - (out[j] != 0));
    };
    for (long long i = 1, enter = k + 1 == n ? 0 : k + 1, leave = n - k; i < n;) {
        long long run = std::min({n - i, n - enter, n - leave}), j = 0;
        const int *in = cells + enter, *out = cells + leave, *want = counts.data() + i;
        for (unsigned any = 0; j + block <= run; j += block) {
            for (int t = 0; t < block; t++) any |= differs(in, out, want, j + t);
            if (any) return false;
        }
        for (; j < run; j++)
            if (differs(in, out, want, j)) return false;
        i += run;
        enter = enter + run == n ? 0 : enter + run;
        leave = leave + run == n ? 0 : leave + run;
    }
    return true;
}

// Sets the seats of a determined cycle from its differences, L steps of b from
// seat p (which holds v) back to p. False when a seat would leave 0..1.
static bool walk(const std::vector<int>& counts, int n, int k, int b, int L, long long p, int v)
{
    long long at = p + k >= n ? p + k - n : p + k, value = v; // at = (p+k) mod n
    for (long long left = L; left > 0;) {
        // Steps in which neither seat p+b nor count at+1 goes past n-1 run
        // without wrapping; the step that wraps is taken on its own.
        long long run = std::min({left, p + b < n ? (n - 1 - b - p) / b + 1 : 0,
                                  at + 1 < n ? (n - 2 - at) / b + 1 : 0});
        if (run == 0) {
            value += (long long)counts[at + 1 == n ? 0 : at + 1] - counts[at];
            p = p + b >= n ? p + b - n : p + b;
            at = at + b >= n ? at + b - n : at + b;
            if (value != 0 && value != 1) return false;
            ans[p] = int(value);
            left--;
            continue;
        }
        const int* count = counts.data() + at;
        for (int *seat = ans + p + b, *last = seat + (run - 1) * b;; seat += b, count += b) {
            value += (long long)count[1] - count[0];
            if (value != 0 && value != 1) return false;
            *seat = int(value);
            if (seat == last) break;
        }
        p += run * b;
        at = at + run * b >= n ? at + run * b - n : at + run * b;
        left -= run;
    }
    return true;
}

// Rebuilds the seating in ans (n cells, not yet written) from the counts and
// verifies it. True when ans then holds a seating that reproduces every count.
static bool rebuild(const std::vector<int>& counts, int n, int k)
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
            long long next = pos + b >= n ? pos + b - n : pos + b;
            if (d == 1 || d == -1) {
                int v = d == 1;
                ans[next] = v;
                if (!walk(counts, n, k, b, L, next, v)) return false;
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
                for (long long i = (long long)cycle; i <= 2 * k; i += c) rest -= ans[i] == 1;
        if (rest % globCnt != 0 || rest < 0) return false;
        long long q = rest / globCnt;
        long long freeSeen = 0; // the first q free cycles get ones
        for (int i = 0; i < c; i++)
            if (freeCycle[size_t(i)]) push(i, freeSeen++ < q, ans, n, b, L);
    }
    return checkAnswer(ans, n, k, counts);
}

// ---- Input: whitespace-separated tokens through one reused buffer ----

static char inBuf[(1 << 16) + 1]; // the bytes read, then a 0 that ends every scan
static size_t inPos = 0, inLen = 0;
static long long inStart = 0; // file offset of inBuf[0]

// The next byte without taking it, or -1 at the end of the input.
static inline int peekByte()
{
    if (inPos == inLen) {
        inStart += (long long)inLen;
        inPos = 0;
        inLen = fread(inBuf, 1, sizeof inBuf - 1, stdin);
        inBuf[inLen] = 0;
        if (inLen == 0) {
            if (ferror(stdin)) fail(std::string("cannot read ") + inName + ": " + strerror(errno));
            return -1;
        }
    }
    return (unsigned char)inBuf[inPos];
}

static inline bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

static inline void skipSpace()
{
    for (int c = peekByte(); c >= 0 && isSpace(c); c = peekByte()) ++inPos;
}

// Why the last readNumber failed, and where its token starts.
enum ReadError { readEof, readNotNumber, readOutOfRange };
static ReadError readError;
static long long tokenOffset;

// Reads the next token as an integer in [lo, hi]. False when the input has
// ended or the token is not wholly such a number; reportRead then explains.
static bool readNumber(long long& value, long long lo, long long hi)
{
    skipSpace();
    tokenOffset = inStart + (long long)inPos;
    int c = peekByte();
    if (c < 0) { readError = readEof; return false; }
    bool negative = c == '-';
    if (c == '-' || c == '+') { ++inPos; c = peekByte(); }
    unsigned long long magnitude = 0;
    bool digits = false, tooBig = false;
    for (; c >= '0' && c <= '9'; c = peekByte()) {
        digits = true;
        if (magnitude > 1000000000000000000ULL) tooBig = true;
        else magnitude = magnitude * 10 + unsigned(c - '0');
        ++inPos;
    }
    if (!digits || (c >= 0 && !isSpace(c))) { readError = readNotNumber; return false; }
    if (tooBig || magnitude > (negative ? 1ULL << 63 : (1ULL << 63) - 1)) { readError = readOutOfRange; return false; }
    value = negative ? (long long)(0 - magnitude) : (long long)magnitude;
    if (value < lo || value > hi) { readError = readOutOfRange; return false; }
    return true;
}

// The line:column of a file offset and, from there, the token's text (at most
// 40 bytes, unprintable bytes escaped), read again from the input file.
static std::string describeToken(long long offset, std::string& text)
{
    FILE* f = fopen(inName, "rb");
    long long line = 1, column = 1;
    for (long long i = 0; f && i < offset; ++i) {
        int c = fgetc(f);
        if (c == EOF) break;
        if (c == '\n') line++, column = 1;
        else column++;
    }
    for (int c; f && (c = fgetc(f)) != EOF && !isSpace(c);) {
        if (text.size() >= 40) { text += "..."; break; }
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') text += char(c);
        else { char esc[8]; snprintf(esc, sizeof esc, "\\x%02x", c); text += esc; }
    }
    if (f) fclose(f);
    return std::string(inName) + ":" + std::to_string(line) + ":" + std::to_string(column);
}

// Reports the last failed read for the item it was meant to fill.
[[noreturn]] static void reportRead(const std::string& item, long long lo, long long hi)
{
    std::string text;
    std::string place = describeToken(tokenOffset, text);
    if (readError == readEof) fail(place + ": " + item + ": expected an integer, found end of file");
    if (readError == readNotNumber) fail(place + ": " + item + ": expected an integer, found \"" + text + "\"");
    fail(place + ": " + item + ": " + text + " is out of range [" + std::to_string(lo) + ", " +
         std::to_string(hi) + "]");
}

// Reports a number that was read but breaks a bound, at its token.
[[noreturn]] static void reportBound(long long offset, const std::string& item, const std::string& why)
{
    std::string text;
    fail(describeToken(offset, text) + ": " + item + ": " + why);
}

// Asks for transparent huge pages on a large array before it is first touched:
// here a fault per 2 MiB costs much less than 512 faults on 4 KiB pages.
static void adviseHugePages(const void* data, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const uintptr_t huge = uintptr_t(2) << 20;
    uintptr_t begin = (uintptr_t(data) + huge - 1) & ~(huge - 1), end = (uintptr_t(data) + bytes) & ~(huge - 1);
    if (end > begin) madvise((void*)begin, end - begin, MADV_HUGEPAGE);
#endif
}

// n seats, not yet written, on huge pages where the system allows: the array
// starts on a 2 MiB boundary so that every page of it can be huge.
static int* allocateSeats(size_t n)
{
    const size_t huge = size_t(2) << 20;
    size_t bytes = (n * sizeof(int) + huge - 1) / huge * huge;
    int* seats = static_cast<int*>(aligned_alloc(huge, bytes));
    if (!seats) throw std::bad_alloc();
    adviseHugePages(seats, bytes);
    return seats;
}

// The eight bytes from p as one number, p[0] lowest.
static inline uint64_t littleEndian8(const unsigned char* p)
{
    uint64_t x = 0;
    if constexpr (std::endian::native == std::endian::little) memcpy(&x, p, 8);
    else for (int i = 7; i >= 0; i--) x = x << 8 | p[i];
    return x;
}

// Parses the counts that follow in the buffer, in place, into out (at most
// max of them). Stops before anything unusual: a token that may go on past the
// buffer, a sign '+', more than 10 digits, a value outside 32 bits, no number;
// readNumber then takes that token. Returns how many counts were parsed.
static size_t parseCounts(int* out, size_t max)
{
    const unsigned char* p = (const unsigned char*)inBuf + inPos;
    const unsigned char* end = (const unsigned char*)inBuf + inLen;
    size_t parsed = 0;
    while (parsed < max) {
        // The common case first: four one-digit counts, each after one blank
        // (" 3 0 2 1"), and white space after the last, eight bytes at a time.
        // In x the blanks become 0 and the digits 0..9; bad marks anything else.
        while (max - parsed >= 4 && end - p > 8 && isSpace(p[8])) {
            uint64_t x = littleEndian8(p) ^ 0x3020302030203020;
            uint64_t bad = (x | (x + 0x0600060006000600)) & 0xf0fff0fff0fff0ff;
            if (bad) break;
            out[parsed] = int(x >> 8 & 15);
            out[parsed + 1] = int(x >> 24 & 15);
            out[parsed + 2] = int(x >> 40 & 15);
            out[parsed + 3] = int(x >> 56);
            parsed += 4;
            p += 8;
        }
        if (parsed == max) break;
        const unsigned char* t = p;
        while (isSpace(*t)) ++t; // the 0 after the buffer ends this
        const unsigned char* start = t;
        bool negative = *t == '-';
        t += negative;
        unsigned digit = unsigned(*t) - '0';
        if (digit >= 10) break;
        unsigned long long magnitude = digit;
        while ((digit = unsigned(*++t) - '0') < 10) magnitude = magnitude * 10 + digit;
        if (!isSpace(*t) || t - start > 11) break; // also a token that reaches the buffer's end
        long long value = negative ? -(long long)magnitude : (long long)magnitude;
        if (value < INT_MIN || value > INT_MAX) break;
        out[parsed++] = int(value);
        p = t;
    }
    inPos = size_t((const char*)p - inBuf);
    return parsed;
}

// Reads the n counts. The array grows as counts arrive, never beyond what the
// rest of the file can hold (a count and a separator take two bytes at least),
// so a file that declares more counts than it has fails before much is allocated.
static std::vector<int> readCounts(int n)
{
    std::vector<int> counts;
    struct stat st;
    if (fstat(fileno(stdin), &st) == 0 && S_ISREG(st.st_mode)) {
        long long room = (st.st_size - inStart - (long long)inPos) / 2 + 1;
        counts.reserve(size_t(room < 0 ? 0 : room < n ? room : n));
        adviseHugePages(counts.data(), counts.capacity() * sizeof(int));
    }
    int block[4096];
    while (counts.size() < size_t(n)) {
        size_t parsed = parseCounts(block, std::min(sizeof block / sizeof *block, size_t(n) - counts.size()));
        counts.insert(counts.end(), block, block + parsed);
        if (parsed == 0 && counts.size() < size_t(n)) {
            long long value;
            if (!readNumber(value, INT_MIN, INT_MAX)) reportRead("counts[" + std::to_string(counts.size()) + "]", INT_MIN, INT_MAX);
            counts.push_back(int(value));
        }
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

// Stores x in the eight bytes from p, lowest byte first.
static inline void storeLittleEndian8(unsigned char* p, uint64_t x)
{
    if constexpr (std::endian::native == std::endian::little) memcpy(p, &x, 8);
    else for (int i = 0; i < 8; i++) p[i] = (unsigned char)(x >> 8 * i);
}

// "YES", then the seats 0 or 1 on one line, separated by single spaces.
static void writeSeating(const int* seats, int n)
{
    writeText("YES\n");
    for (int i = 0; i < n;) {
        if (outLen + 2 > sizeof outBuf) flushOut();
        int block = std::min(n - i, int((sizeof outBuf - outLen) / 2));
        unsigned char* out = (unsigned char*)outBuf + outLen;
        const int* from = seats + i;
        int j = 0;
        for (; j + 4 <= block; j += 4) // four seats "a b c d " in one eight-byte store
            storeLittleEndian8(out + 2 * j, 0x2030203020302030 | uint64_t(from[j]) | uint64_t(from[j + 1]) << 16 |
                                                uint64_t(from[j + 2]) << 32 | uint64_t(from[j + 3]) << 48);
        for (; j < block; j++) {
            out[2 * j] = (unsigned char)('0' + from[j]);
            out[2 * j + 1] = ' ';
        }
        outLen += 2 * size_t(block);
        i += block;
    }
    outBuf[outLen - 1] = '\n';
}

int main()
{
    FILE* in = freopen(inName, "r", stdin);
    int inErrno = errno;
    if (!freopen(outName, "w", stdout)) fail(std::string("cannot open ") + outName + ": " + strerror(errno));
    if (!in) fail(std::string("cannot open ") + inName + ": " + strerror(inErrno));

    try {
        long long n, k;
        if (!readNumber(n, INT_MIN, INT_MAX)) reportRead("n", INT_MIN, INT_MAX);
        if (n < 1) reportBound(tokenOffset, "n", "n = " + std::to_string(n) + " is below 1");
        if (!readNumber(k, INT_MIN, INT_MAX)) reportRead("k", INT_MIN, INT_MAX);
        if (k < 0) reportBound(tokenOffset, "k", "k = " + std::to_string(k) + " is below 0");
        if (2 * k + 1 > n)
            reportBound(tokenOffset, "k", "2k+1 = " + std::to_string(2 * k + 1) + " exceeds n = " + std::to_string(n));

        std::vector<int> counts = readCounts(int(n));
        ans = allocateSeats(size_t(n));
        if (rebuild(counts, int(n), int(k))) writeSeating(ans, int(n));
        else writeText("NO\n");
        free(ans);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    flushOut();
    if (fflush(stdout) != 0 || ferror(stdout)) fail(std::string("cannot write ") + outName + ": " + strerror(errno));
    return 0;
}

// pelmora: the number of contiguous stretches of the sequence whose last value
// is a maximum of the stretch (ties allowed), less the largest gain that one
// position earns by climbing its chain of nextNotSmaller links while
// a[w] - a[i] + 1 <= K (nothing is subtracted when no gain is positive).
// Input pelmora.in: n, K, then a[0] .. a[n-1]. Output pelmora.out: one number.
// Time O(n log n): a range-maximum table, two bisections per position for its
// links, a walk of the link forest and binary lifting for the climb.
// Memory: one table of floor(log2 n) + 1 rows of n ints (20 rows at n = 10^6,
// 30 at most), used first for the range maxima and then for the lifting, plus
// seven ints per position for the arrays: about 110 MB at n = 10^6.
#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>
#include <sys/mman.h>
#include <sys/stat.h>

static const char* const inName = "pelmora.in";
static const char* const outName = "pelmora.out";

// Thirty table rows serve every range and every climb shorter than 2^30
// positions, which bounds n.
static const int maxRows = 30;
static const long long maxN = (1LL << maxRows) - 1;

[[noreturn]] static void fail(const std::string& message)
{
    fprintf(stderr, "pelmora: %s\n", message.c_str());
    exit(1);
}

// ---- Input: whitespace-separated tokens through one reused buffer ----

static char inBuf[(1 << 20) + 1]; // one byte more for a stop byte after the data
static size_t inPos = 0, inLen = 0;
static long long inStart = 0; // file offset of inBuf[0]

// The next byte without taking it, or -1 at the end of the input.
static inline int peekByte()
{
    if (inPos == inLen) {
        inStart += (long long)inLen;
        inPos = 0;
        inLen = fread(inBuf, 1, sizeof inBuf - 1, stdin);
        inBuf[inLen] = 0; // stops the fast number loop at the end of the data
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
    for (;;) {
        while (inPos < inLen && isSpace((unsigned char)inBuf[inPos])) ++inPos;
        if (inPos < inLen) return;
        int c = peekByte();
        if (c < 0 || !isSpace(c)) return;
    }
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

// Reports the last failed readNumber for the item it was meant to fill.
[[noreturn]] static void reportRead(const std::string& item, long long lo, long long hi)
{
    std::string text;
    std::string place = describeToken(tokenOffset, text);
    if (readError == readEof) fail(place + ": " + item + ": expected an integer, found end of file");
    if (readError == readNotNumber) fail(place + ": " + item + ": expected an integer, found \"" + text + "\"");
    fail(place + ": " + item + ": " + text + " is out of range [" + std::to_string(lo) + ", " +
         std::to_string(hi) + "]");
}

// Reads the next token as an int. Fast path: a token that lies wholly in the
// buffer, parsed in place (the byte after the data stops the digit loop);
// anything else, errors included, goes through readNumber.
static inline bool readInt(int& value)
{
    const char* p = inBuf + inPos;
    const char* end = inBuf + inLen;
    while (p < end && isSpace((unsigned char)*p)) ++p;
    bool negative = *p == '-';
    const char* q = p + (*p == '-' || *p == '+');
    const char* digits = q;
    long long magnitude = 0;
    while (unsigned(*q - '0') < 10 && q - digits < 11) magnitude = magnitude * 10 + (*q++ - '0');
    long long number = negative ? -magnitude : magnitude;
    if (q > digits && q < end && isSpace((unsigned char)*q) && number >= INT_MIN && number <= INT_MAX) {
        value = int(number);
        inPos = size_t(q - inBuf);
        return true;
    }
    inPos = size_t(p - inBuf);
    long long slow;
    if (!readNumber(slow, INT_MIN, INT_MAX)) return false;
    value = int(slow);
    return true;
}

// Reads n values into a. Room is reserved only for as many values as the input
// file can hold (every value takes at least two bytes with its separator), so
// a file that declares far more values than it holds fails at the first
// missing one instead of reserving memory for all of them.
static void readValues(int n, std::vector<int>& a)
{
    struct stat st;
    long long room = n;
    if (fstat(fileno(stdin), &st) == 0 && S_ISREG(st.st_mode)) room = std::min<long long>(n, st.st_size / 2 + 1);
    a.reserve(size_t(room));
    for (int i = 0; i < n; ++i) {
        int value;
        if (!readInt(value)) reportRead("a[" + std::to_string(i) + "]", INT_MIN, INT_MAX);
        a.push_back(value);
    }
}

// ---- The table: rows of n ints, shared by rangeMax and then jump ----

// Room for count ints, not yet touched, backed by huge pages where the kernel
// grants them (first touches of fresh small pages dominate the run time).
static int* newTable(size_t count)
{
    const size_t hugePage = size_t(2) << 20;
    size_t bytes = (std::max<size_t>(count, 1) * sizeof(int) + hugePage - 1) / hugePage * hugePage;
    void* table = aligned_alloc(hugePage, bytes);
    if (!table) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(table, bytes, MADV_HUGEPAGE);
#endif
    return static_cast<int*>(table);
}

// floorLog[k] = floor(log2 k) for 1 <= k <= n; cell 0 holds 0.
static std::vector<int> makeFloorLog(int n)
{
    std::vector<int> floorLog(size_t(n) + 1, 0);
    for (int k = 2; k <= n; ++k) floorLog[k] = floorLog[k / 2] + 1;
    return floorLog;
}

// rangeMax row j (at rangeMax + j * n) holds at i the largest of
// a[i .. min(n - 1, i + 2^j - 1)]. Only rows 0 .. floorLog[n] are built: no
// range is longer than n, so no query reads a higher row.
static void buildRangeMax(int* rangeMax, int rows, const std::vector<int>& a)
{
    size_t n = a.size();
    std::copy(a.begin(), a.end(), rangeMax);
    for (int j = 0; j + 1 < rows; ++j) {
        const int* row = rangeMax + j * n;
        int* next = rangeMax + (j + 1) * n;
        size_t half = size_t(1) << j;
        size_t i = 0;
        for (; i + half < n; ++i) next[i] = std::max(row[i], row[i + half]);
        for (; i < n; ++i) next[i] = row[i];
    }
}

// For every position i, by bisection over the table: nextNotSmaller[i], the
// nearest later position with a value not smaller than a[i] (-1 if none), and
// prevGreater[i], the nearest earlier position with a greater value (-1 if
// none). Returns baseCount, the sum of i - prevGreater[i].
//
// Each bisection halves the candidate range by reading one table cell: from
// the longest power of two that fits down to 1, a window of 2^j positions next
// to the part already known to hold no match is either skipped whole (its
// maximum shows no match in it) or kept, and the next, half as long, window is
// tried inside it. About log2 n cells per search, one cell per step.
// The last branchFreeSteps steps of a search read cells near i and go either way
// unpredictably, so they add their step without a branch; the earlier steps
// branch, which lets the processor read ahead instead of waiting on each cell
// (together about a third faster than either way alone).
static const int branchFreeSteps = 4;
static long long findLinks(const std::vector<int>& a, const int* rangeMax, const int* floorLog,
                           std::vector<int>& nextNotSmaller, std::vector<int>& prevGreater)
{
    size_t n = a.size();
    long long baseCount = 0;
    for (size_t i = 0; i < n; ++i) {
        int x = a[i];
        // Right search: a[i+1 .. pos-1] are all smaller than x.
        size_t pos = i + 1;
        if (pos < n) {
            for (int j = floorLog[n - pos]; j >= 0; --j) {
                size_t width = size_t(1) << j;
                if (j >= branchFreeSteps) {
                    if (pos + width <= n && rangeMax[j * n + pos] < x) pos += width;
                } else {
                    pos += (pos + width <= n && rangeMax[j * n + pos] < x) ? width : 0;
                }
            }
        }
        nextNotSmaller[i] = pos < n ? int(pos) : -1;

        // Left search: a[pos .. i-1] are all at most x.
        pos = i;
        if (pos > 0) {
            for (int j = floorLog[pos]; j >= 0; --j) {
                size_t width = size_t(1) << j;
                if (j >= branchFreeSteps) {
                    if (width <= pos && rangeMax[j * n + pos - width] <= x) pos -= width;
                } else {
                    pos -= (width <= pos && rangeMax[j * n + pos - width] <= x) ? width : 0;
                }
            }
        }
        // pos = 0: no earlier value is greater than x.
        prevGreater[i] = int(pos) - 1;
        baseCount += (long long)(i - pos + 1);
    }
    return baseCount;
}

// ---- The forest of nextNotSmaller links ----

// length[v]: depth of v in the forest (a root has depth 1); sumPath[v]: the sum
// of prevGreater over the path from v's root down to v, both ends included.
static std::vector<int> length;
static std::vector<long long> sumPath;

// Walks the forest. A parent always lies to the right of its child, so going
// from n - 1 down to 0 meets every parent before its children: each node takes
// its values from its parent, with no recursion and no child lists (the forest
// needs no graph of its own, and a chain of n nodes needs no deep stack).
static void walkForest(const std::vector<int>& nextNotSmaller, const std::vector<int>& prevGreater)
{
    int n = int(nextNotSmaller.size());
    length.assign(size_t(n), 0);
    sumPath.assign(size_t(n), 0);
    for (int v = n - 1; v >= 0; --v) {
        int parent = nextNotSmaller[v];
        if (parent < 0) {
            length[v] = 1;
            sumPath[v] = prevGreater[v];
        } else {
            length[v] = length[parent] + 1;
            sumPath[v] = sumPath[parent] + prevGreater[v];
        }
    }
}

// jump row j (at jump + j * n) holds at v the node 2^j steps above v, or v's
// root when the tree is not that tall; a root points to itself. Rows
// 0 .. floorLog[n] reach every ancestor (a tree is less than 2^(floorLog[n]+1)
// nodes tall); higher rows would hold only roots.
static void buildJump(int* jump, int rows, const std::vector<int>& nextNotSmaller)
{
    size_t n = nextNotSmaller.size();
    for (size_t v = 0; v < n; ++v) jump[v] = nextNotSmaller[v] < 0 ? int(v) : nextNotSmaller[v];
    for (int j = 1; j < rows; ++j) {
        const int* below = jump + (j - 1) * n;
        int* row = jump + j * n;
        for (size_t v = 0; v < n; ++v) row[v] = below[below[v]];
    }
}

// Climbs every position i as far as a[w] - a[i] + 1 <= K allows (exact, in 64
// bits; the values along a root path never decrease, so the test holds up to
// the stop node and fails above it) and returns the largest gain, at least 0.
// The gain of i sums i - prevGreater[u] over the nodes u from i up to the stop
// node, the stop node excluded. A node d steps below its root starts at row
// ceil(log2 d), the lowest whose entry for it is the root: higher rows would
// only test the root again. (A root takes no step at all; the top row also
// serves when ceil(log2 d) lies above it, as the rows reach 2^rows - 1 steps.)
static long long bestGainOf(const std::vector<int>& a, int K, const int* jump, int rows)
{
    size_t n = a.size();
    long long bestGain = 0;
    for (size_t i = 0; i < n; ++i) {
        int d = length[i] - 1;
        if (d == 0) continue;
        int cur = int(i);
        long long limit = (long long)K + a[i] - 1; // a[w] <= limit
        for (int j = std::min(rows - 1, int(std::bit_width(unsigned(d - 1)))); j >= 0; --j) {
            int w = jump[j * n + cur];
            if (j >= branchFreeSteps) {
                if (a[w] <= limit) cur = w;
            } else {
                cur = a[w] <= limit ? w : cur; // short steps: no branch, as in findLinks
            }
        }
        long long gain = (long long)(length[i] - length[cur]) * (long long)i + sumPath[cur] - sumPath[i];
        if (bestGain < gain) bestGain = gain;
    }
    return bestGain;
}

int main()
{
    FILE* in = freopen(inName, "r", stdin);
    int inErrno = errno;
    if (!freopen(outName, "w", stdout)) fail(std::string("cannot open ") + outName + ": " + strerror(errno));
    if (!in) fail(std::string("cannot open ") + inName + ": " + strerror(inErrno));

    try {
        long long value;
        if (!readNumber(value, 0, maxN)) reportRead("n", 0, maxN);
        int n = int(value);
        if (!readNumber(value, INT_MIN, INT_MAX)) reportRead("K", INT_MIN, INT_MAX);
        int K = int(value);
        std::vector<int> a;
        readValues(n, a);

        long long baseCount, bestGain;
        {
            std::vector<int> floorLog = makeFloorLog(n);
            int rows = floorLog[n] + 1;
            int* table = newTable(size_t(rows) * size_t(n));
            buildRangeMax(table, rows, a);
            std::vector<int> nextNotSmaller(a.size()), prevGreater(a.size());
            baseCount = findLinks(a, table, floorLog.data(), nextNotSmaller, prevGreater);
            walkForest(nextNotSmaller, prevGreater);
            // rangeMax is no longer needed: its rows become jump.
            buildJump(table, rows, nextNotSmaller);
            bestGain = bestGainOf(a, K, table, rows);
            free(table);
        }

        printf("%lld\n", baseCount - bestGain);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    if (fflush(stdout) != 0 || ferror(stdout)) fail(std::string("cannot write ") + outName + ": " + strerror(errno));
    return 0;
}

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
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif

static const char* const taskName = "pelmora";
static const char* const inName = "pelmora.in";
static const char* const outName = "pelmora.out";

// Thirty table rows serve every range and every climb shorter than 2^30
// positions, which bounds n.
static const int maxRows = 30;
static const long long maxN = (1LL << maxRows) - 1;

// ---- input: the same in every solver ----
// The task files, and whitespace-separated tokens read once, front to back,
// through one reused buffer: inBuf[inPos, inLen) holds the bytes not yet
// taken, and inBuf[inLen] is always 0, a stop byte that ends every digit and
// blank loop without a test of the buffer's end. refill() moves the bytes
// still needed (from the start of the last token on) to the front and reads
// more behind them, so a token that crosses the end of one read stays whole.
// The place of a token (line:column) is counted from the bytes already read,
// so an error report never reads the input again: it works on a pipe too.
// Items are named by a printf format with up to two indices ("a[%lld]").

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

// Line and column of inBuf[at].
static void placeOf(size_t at, long long& line, long long& column)
{
    long long lines = countLineEnds(inBuf, inBuf + at);
    line = inLine + lines;
    size_t lineStart = at;
    while (lineStart > 0 && inBuf[lineStart - 1] != '\n') lineStart--;
    column = lines == 0 ? inColumn + (long long)at : (long long)(at - lineStart) + 1;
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

// The slow, general path of readInt: any token, and every failure.
static long long readNumber(long long lo, long long hi, const char* item, long long i, long long j)
{
    for (;;) {
        while (isBlank((unsigned char)inBuf[inPos])) inPos++;
        inToken = inPos;
        if (inPos < inLen || inEof) break;
        refill();
    }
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
// not (a pipe). Containers grow from there as the items arrive.
[[maybe_unused]] static size_t initialRoom(long long declared, long long minBytes)
{
    long long room = 1 << 16;
    struct stat st;
    if (fstat(fileno(stdin), &st) == 0 && S_ISREG(st.st_mode))
        room = ((long long)st.st_size - inOffset - (long long)inPos) / minBytes + 1;
    return size_t(room < 0 ? 0 : room < declared ? room : declared);
}
// ---- end of input ----

// Reads the n values into a, which grows as they arrive.
static void readValues(int n, std::vector<int>& a)
{
    a.reserve(initialRoom(n, 2));
    for (int i = 0; i < n; ++i) a.push_back(int(readInt(INT_MIN, INT_MAX, "a[%lld]", i)));
}

// ---- The table: rows of n ints, shared by rangeMax and then jump ----

// Room for count ints, not yet touched. On Linux the block starts on a 2 MiB
// boundary and asks for transparent huge pages, so that the first touches of
// fresh memory fault once per 2 MiB instead of once per 4 KiB; elsewhere it
// is plain memory.
static int* newTable(size_t count)
{
    size_t bytes = std::max<size_t>(count, 1) * sizeof(int);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const size_t hugePage = size_t(2) << 20;
    bytes = (bytes + hugePage - 1) / hugePage * hugePage;
    void* table = aligned_alloc(hugePage, bytes);
    if (table) madvise(table, bytes, MADV_HUGEPAGE);
#else
    void* table = malloc(bytes);
#endif
    if (!table) throw std::bad_alloc();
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
    openTaskFiles();
    try {
        int n = int(readInt(0, maxN, "n"));
        int K = int(readInt(INT_MIN, INT_MAX, "K"));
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
    closeOutput();
    return 0;
}

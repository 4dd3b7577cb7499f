// pencils: chooses exactly k of n groups of integers so that the spread of the
// choice (the greatest value in the chosen groups minus the least value in
// them) is as small as possible, and prints that least spread, capped at
// 1000000010. A choice made only of empty groups has spread 0; when no choice
// exists (k < 1 or k > n) the answer is 1000000010.
// Input pencils.in: n >= 0, k, then n groups, each a count m >= 0 and its m
// values (all signed 32-bit). Output pencils.out: one number.
// Error messages name items with 0-based indices: "count of group 0",
// "value 0 of group 0".
// Each group is reduced to the pair (least, greatest value) while it is read;
// the values are never stored. The pairs are sorted and swept once from the
// last to the first, keeping the k - 1 smallest greatest values seen so far.
// Time O(input + n log k) (the sort is a linear radix sort); memory 16 bytes
// per group (pairs and the sort's scratch) plus 4 bytes per kept value.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <sys/stat.h>
#include <vector>

static const char* const inName = "pencils.in";
static const char* const outName = "pencils.out";

// The answer when no choice exists, and the cap on every spread.
static const long long noChoice = 1000000010;

[[noreturn]] static void fail(const std::string& message)
{
    fprintf(stderr, "pencils: %s\n", message.c_str());
    exit(1);
}

// ---- Input: whitespace-separated tokens through one reused buffer ----

static const size_t inCapacity = 1 << 20;
static char inBuf[inCapacity + 1]; // inBuf[inLen] is always 0, a stop byte for the scans
static size_t inPos = 0, inLen = 0;
static long long inStart = 0; // file offset of inBuf[0]
static bool inEof = false;

// Moves the unread bytes to the front of the buffer and fills the rest.
static void refill()
{
    memmove(inBuf, inBuf + inPos, inLen - inPos);
    inStart += (long long)inPos;
    inLen -= inPos;
    inPos = 0;
    if (!inEof) {
        size_t got = fread(inBuf + inLen, 1, inCapacity - inLen, stdin);
        if (got < inCapacity - inLen) {
            if (ferror(stdin)) fail(std::string("cannot read ") + inName + ": " + strerror(errno));
            inEof = true;
        }
        inLen += got;
    }
    inBuf[inLen] = 0;
}

// The next byte without taking it, or -1 at the end of the input.
static inline int peekByte()
{
    if (inPos == inLen) {
        if (inEof) return -1;
        refill();
        if (inPos == inLen) return -1;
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

// readNumber for a 32-bit item. The usual token (optional '-', at most 10
// digits, lying whole in the buffer) is parsed straight from the buffer;
// anything else goes through readNumber, which also explains failures.
static inline bool readInt(int& value, int lo, int hi)
{
    for (;;) {
        while (isSpace((unsigned char)inBuf[inPos])) ++inPos; // stops at the 0 after the data
        if (inPos < inLen || inEof) break;
        refill();
    }
    if (inLen - inPos < 16 && !inEof) refill(); // a short token then lies whole in the buffer
    const char* p = inBuf + inPos;
    bool negative = *p == '-';
    p += negative;
    const char* digits = p;
    unsigned long long magnitude = 0;
    for (unsigned d; (d = unsigned(*p) - '0') <= 9; ++p) magnitude = magnitude * 10 + d;
    if (p != digits && p - digits <= 10 && (isSpace((unsigned char)*p) || p == inBuf + inLen)) {
        long long x = negative ? -(long long)magnitude : (long long)magnitude;
        if (x >= lo && x <= hi) {
            value = int(x);
            inPos = size_t(p - inBuf);
            return true;
        }
    }
    long long x;
    if (!readNumber(x, lo, hi)) return false;
    value = int(x);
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

// ---- Group pairs ----

// A group's pair (smallest, largest) packed in one 64-bit word: smallest in
// the high half, the complement of largest in the low half, both shifted so
// that unsigned order is signed order. Ascending words are ascending smallest,
// and equal smallest by descending largest (any order of equal smallest serves
// the sweep).
// An empty group has no values: its pair is (INT_MAX, INT_MIN), the all-ones
// word, which sorts after every non-empty group's pair (a non-empty group with
// smallest INT_MAX also has largest INT_MAX), and its largest is the lowest
// possible, so it never raises the greatest largest of a choice.
static inline uint64_t packPair(int smallest, int largest)
{
    uint32_t high = uint32_t(smallest) ^ 0x80000000u;
    uint32_t low = ~(uint32_t(largest) ^ 0x80000000u);
    return uint64_t(high) << 32 | low;
}
static inline int smallestOf(uint64_t pair) { return int(uint32_t(pair >> 32) ^ 0x80000000u); }
static inline int largestOf(uint64_t pair) { return int(~uint32_t(pair) ^ 0x80000000u); }
static const uint64_t emptyPair = ~0ULL;

// Reads the count and values of group i and returns its pair.
static uint64_t reduceGroup(int i)
{
    int m;
    if (!readInt(m, 0, INT_MAX)) reportRead("count of group " + std::to_string(i), 0, INT_MAX);
    int smallest = INT_MAX, largest = INT_MIN;
    for (int j = 0; j < m; ++j) {
        int x;
        if (!readInt(x, INT_MIN, INT_MAX))
            reportRead("value " + std::to_string(j) + " of group " + std::to_string(i), INT_MIN, INT_MAX);
        smallest = std::min(smallest, x);
        largest = std::max(largest, x);
    }
    return packPair(smallest, largest);
}

// ---- Sort ----

// Sorts the pairs by smallest and, among equal smallest, puts empty groups
// last: a stable LSD radix sort on bits 31..63 of the words (smallest, then
// the top bit of the complemented largest, which is 1 only for empty groups
// among pairs with smallest INT_MAX), three passes of 11 bits.
static void sortPairs(std::vector<uint64_t>& pairs)
{
    const int digitBits = 11, buckets = 1 << digitBits, passes = 3;
    std::vector<size_t> start(passes * buckets);
    for (uint64_t pair : pairs)
        for (int pass = 0; pass < passes; ++pass)
            ++start[pass * buckets + (pair >> (31 + digitBits * pass) & (buckets - 1))];
    std::vector<uint64_t> scratch(pairs.size());
    uint64_t* from = pairs.data();
    uint64_t* to = scratch.data();
    for (int pass = 0; pass < passes; ++pass) {
        size_t* first = &start[pass * buckets];
        size_t sum = 0;
        for (int b = 0; b < buckets; ++b) {
            size_t count = first[b];
            first[b] = sum;
            sum += count;
        }
        int shift = 31 + digitBits * pass;
        for (size_t i = 0; i < pairs.size(); ++i) to[first[from[i] >> shift & (buckets - 1)]++] = from[i];
        std::swap(from, to);
    }
    // An odd number of passes leaves the sorted words in scratch.
    pairs.swap(scratch);
}

// ---- The sweep ----

// The retained values are kept in a max-heap of at most k - 1 entries (the
// k - 1 smallest largest values seen so far): a new value enters while there
// is room, and otherwise replaces the greatest when it is below it. This
// gives the same values as inserting every value into an ordered multiset
// and then removing the greatest whenever k are held, and is much faster: on
// 2.2 million groups with k = n / 2 the sweep took about 0.1 s with this heap
// against about 2.1 s with std::multiset (a node allocation per insertion).
static void replaceGreatest(std::vector<int>& heap, int value)
{
    size_t size = heap.size(), i = 0;
    for (;;) {
        size_t child = 2 * i + 1;
        if (child >= size) break;
        if (child + 1 < size && heap[child + 1] > heap[child]) ++child;
        if (heap[child] <= value) break;
        heap[i] = heap[child];
        i = child;
    }
    heap[i] = value;
}

// The least spread over all sets of exactly k groups, capped at noChoice;
// pairs is sorted and 1 <= k <= pairs.size().
// Position i, swept from the last to the first, forms the candidate made of
// its group and the k - 1 groups after it with the smallest largest values:
// the group at i has the least smallest of that set, and every set of k groups
// is matched or beaten by the candidate at its first member. Empty groups come
// last; a candidate at an empty group is a set of only empty groups, spread 0.
static long long leastSpread(const std::vector<uint64_t>& pairs, int k)
{
    long long best = noChoice;
    size_t room = size_t(k - 1);
    std::vector<int> kept; // the k - 1 smallest largest values after position i
    kept.reserve(room);
    for (size_t i = pairs.size(); i-- > 0;) {
        uint64_t pair = pairs[i];
        int smallest = smallestOf(pair), largest = largestOf(pair);
        if (kept.size() == room) {
            long long candidate = 0;
            if (pair != emptyPair) candidate = (long long)(room == 0 ? largest : std::max(kept[0], largest)) - smallest;
            best = std::min(best, candidate);
            if (room > 0 && largest < kept[0]) replaceGreatest(kept, largest);
        } else {
            kept.push_back(largest);
            std::push_heap(kept.begin(), kept.end());
        }
    }
    return best;
}

int main()
{
    FILE* in = freopen(inName, "r", stdin);
    int inErrno = errno;
    if (!freopen(outName, "w", stdout)) fail(std::string("cannot open ") + outName + ": " + strerror(errno));
    if (!in) fail(std::string("cannot open ") + inName + ": " + strerror(inErrno));

    try {
        int n, k;
        if (!readInt(n, 0, INT_MAX)) reportRead("n", 0, INT_MAX);
        if (!readInt(k, INT_MIN, INT_MAX)) reportRead("k", INT_MIN, INT_MAX);

        // Each group takes at least two more bytes of the file (a separator and
        // a digit), so a false n cannot make the array larger than the file allows.
        std::vector<uint64_t> pairs;
        size_t room = size_t(n);
        struct stat st;
        if (fstat(fileno(stdin), &st) == 0 && S_ISREG(st.st_mode)) {
            long long rest = (long long)st.st_size - (inStart + (long long)inPos);
            room = std::min(room, size_t(std::max(rest, 0LL) / 2 + 1));
        }
        pairs.reserve(room);
        for (int i = 0; i < n; ++i) pairs.push_back(reduceGroup(i));

        long long best = noChoice;
        if (k >= 1 && k <= n) {
            sortPairs(pairs);
            best = leastSpread(pairs, k);
        }
        printf("%lld\n", best);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    if (fflush(stdout) != 0 || ferror(stdout)) fail(std::string("cannot write ") + outName + ": " + strerror(errno));
    return 0;
}

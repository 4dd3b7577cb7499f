// validate: checks that one path input, on stdin, keeps the task's limits and
// its exact layout; exits 42 when it does and 43 when it does not, with one
// line on stderr naming the item, its place and the rule it breaks.
// The layout: one line "x1 x2 x3 x4", tokens separated by one blank, ended by
// a line feed, nothing else. Limits: four signed 64-bit integers for which
// d1 = 4(x1-x3), d2 = 4x4-3, d3 = 4x3-2, d4 = 4(x2-x4)+3 and the answer
// (m/2+1) * ((m+1)/2+1), m the least of them, fit in signed 64 bits.
// Time and memory O(1) beyond the input.
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

// ---- validate: the same in every file that carries it ----
// The input, read whole from stdin, and a cursor over it that knows the line
// and column of the byte it stands on. Every reader takes the item's name for
// its report; a report ends the program with status 43 (42 is a valid input).
static std::string text;
static size_t at = 0;
static long long line = 1, column = 1;

[[noreturn]] static void rejectAt(long long l, long long c, const std::string& item, const std::string& why)
{
    fprintf(stderr, "validate: stdin:%lld:%lld: %s: %s\n", l, c, item.c_str(), why.c_str());
    exit(43);
}
[[noreturn]] static void reject(const std::string& item, const std::string& why) { rejectAt(line, column, item, why); }

static void readInput()
{
    char buf[1 << 16];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, stdin)) > 0) text.append(buf, got);
    if (ferror(stdin)) {
        fprintf(stderr, "validate: stdin: cannot read it\n");
        exit(43);
    }
}

static void step()
{
    if (text[at] == '\n') {
        line++;
        column = 1;
    } else {
        column++;
    }
    at++;
}

// What stands at the cursor, for a report: a token in quotes (its first 20
// bytes), a blank, a line feed, another byte by its code, or the end.
static std::string found()
{
    if (at == text.size()) return "end of file";
    unsigned char c = (unsigned char)text[at];
    if (c == ' ') return "a blank";
    if (c == '\n') return "a line feed";
    if (c == '\r') return "a carriage return";
    if (!isgraph(c)) {
        char code[16];
        snprintf(code, sizeof code, "byte 0x%02x", c);
        return code;
    }
    size_t end = at;
    while (end < text.size() && end - at < 20 && isgraph((unsigned char)text[end])) end++;
    return "\"" + text.substr(at, end - at) + "\"";
}

// One integer in canonical form (an optional minus sign, then digits with no
// leading zero; no "-0"), within [lo, hi].
static long long readInteger(long long lo, long long hi, const std::string& item)
{
    long long l = line, c = column;
    size_t start = at, end = at;
    if (end < text.size() && text[end] == '-') end++;
    size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') end++;
    if (end == digits || (end < text.size() && isgraph((unsigned char)text[end])))
        reject(item, "expected an integer, found " + found());
    std::string token = text.substr(start, end - start);
    if (end - digits > 1 && text[digits] == '0') rejectAt(l, c, item, "\"" + token + "\" has a leading zero");
    if (token == "-0") rejectAt(l, c, item, "\"-0\" is not the canonical 0");
    // At most 19 digits, whose value fits in 64 unsigned bits; then the
    // signed 64-bit range, then [lo, hi].
    bool negative = text[start] == '-', inRange = end - digits <= 19;
    unsigned long long magnitude = 0;
    for (size_t p = digits; inRange && p < end; p++) magnitude = magnitude * 10 + unsigned(text[p] - '0');
    inRange = inRange && magnitude <= (negative ? 1ULL << 63 : (1ULL << 63) - 1);
    long long value = negative ? (long long)(0 - magnitude) : (long long)magnitude;
    if (!inRange || value < lo || value > hi)
        rejectAt(l, c, item, token + " is out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    while (at < end) step();
    return value;
}

// The one blank between two tokens of a line; item is the token after it.
static void readBlank(const std::string& item)
{
    if (at == text.size() || text[at] != ' ') reject(item, "expected one blank before it, found " + found());
    step();
}

// The line feed that ends a line; item is the last token of the line.
static void readLineEnd(const std::string& item)
{
    if (at == text.size() || text[at] != '\n') reject(item, "expected a line feed after it, found " + found());
    step();
}

// Nothing after the last line.
static void readEnd()
{
    if (at != text.size()) reject("end", "expected end of file after the last line, found " + found());
}
// ---- end of validate ----

static bool fits(__int128 v) { return v >= LLONG_MIN && v <= LLONG_MAX; }

int main()
{
    readInput();
    __int128 x[4];
    const char* names[4] = {"x1", "x2", "x3", "x4"};
    for (int i = 0; i < 4; i++) {
        if (i > 0) readBlank(names[i]);
        x[i] = readInteger(LLONG_MIN, LLONG_MAX, names[i]);
    }
    readLineEnd("x4");
    readEnd();
    __int128 d[4] = {4 * (x[0] - x[2]), 4 * x[3] - 3, 4 * x[2] - 2, 4 * (x[1] - x[3]) + 3};
    __int128 m = d[0];
    for (int i = 0; i < 4; i++) {
        if (!fits(d[i])) rejectAt(1, 1, "d" + std::to_string(i + 1), "does not fit in signed 64 bits");
        if (d[i] < m) m = d[i];
    }
    if (!fits((m / 2 + 1) * ((m + 1) / 2 + 1))) rejectAt(1, 1, "answer", "does not fit in signed 64 bits");
    return 42;
}

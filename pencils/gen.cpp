// pencils_gen <seed> [spelled | large | half|one <values> [mixed|9digit|wide|small]
//                    | list <k> [<m> <value>...]... | groups <n> <k> <mlo> <mhi> <vlo> <vhi> [<width>]]:
// prints one pencils input.
// With only a seed: the small case the differential test uses for that seed;
// spelled: the same case with its numbers and blanks spelled in other ways
// (gen.h, spelledPencilsInput), as the spelled-input test writes it; large:
// the large case the reference test uses for that seed (largePencilsCase).
// With a shape: <values> values in groups, k = n / 2 (half) or k = 1 (one);
// the values (gen.h, writeLargePencils) are mixed unless named.
// list: k and the groups given as the input holds them, each its count m and
// its m values ("list 2 3 3 1 2 0": k = 2, the groups {3, 1, 2} and {}); the
// seed is not used. groups: n random groups of mlo to mhi
// values from [vlo, vhi], each group within <width> of its own centre when a
// width is given (gen.h, writeRandomGroups), at most 10^6 groups and
// n * mhi <= 2 * 10^6 values.
// list and groups, and half and one up to 2 * 10^6 values, write the exact
// layout of a test: "n k", then a line per group, its count and its values.
// A bad argument (a seed that is not a decimal number, an unknown shape, a
// number out of range, one too many or too few) gets the usage line and
// status 2.
#include "gen.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static const char* const usage =
    "usage: pencils_gen <seed> [spelled | large | half|one <values> [mixed|9digit|wide|small]"
    " | list <k> [<m> <value>...]... | groups <n> <k> <mlo> <mhi> <vlo> <vhi> [<width>]]\n";

// Whether text is wholly a decimal integer (an optional '-', then 1 to 18
// digits) within [lo, hi]; sets value.
static bool integerArg(const char* text, long long lo, long long hi, long long& value)
{
    const char* digits = text + (text[0] == '-');
    size_t count = strspn(digits, "0123456789");
    if (count == 0 || count > 18 || digits[count] != '\0') return false;
    value = strtoll(text, nullptr, 10);
    return value >= lo && value <= hi;
}

// Whether text is wholly a seed: decimal digits only, within 64 bits.
static bool seedArg(const char* text, uint64_t& seed)
{
    size_t count = strspn(text, "0123456789");
    if (count == 0 || text[count] != '\0') return false;
    errno = 0;
    seed = strtoull(text, nullptr, 10);
    return errno == 0;
}

// The list shape's case, from argv[3] (k) on; false when an argument is bad
// (a count that is not a number from 0 on, or fewer values than it says).
static bool listCase(int argc, char** argv, PencilsCase& c)
{
    long long k, m = 0, v, values = 0;
    if (argc < 4 || !integerArg(argv[3], INT_MIN, INT_MAX, k)) return false;
    c.k = int(k);
    for (int i = 4; i < argc; i += int(m) + 1) {
        if (!integerArg(argv[i], 0, argc - i - 1, m) || (long long)c.groups.size() == pencilsMaxGroups) return false;
        values += m;
        c.groups.emplace_back();
        for (int j = i + 1; j <= i + int(m); j++) {
            if (!integerArg(argv[j], INT_MIN, INT_MAX, v)) return false;
            c.groups.back().push_back(int(v));
        }
    }
    return values <= pencilsMaxValues;
}

// The groups shape, from argv[3] (n) on; false when an argument is bad.
static bool groupsShape(int argc, char** argv, PencilsGroupsShape& s)
{
    if (argc != 9 && argc != 10) return false;
    bool good = integerArg(argv[3], 0, pencilsMaxGroups, s.n) && integerArg(argv[4], INT_MIN, INT_MAX, s.k) &&
                integerArg(argv[5], 0, pencilsMaxValues, s.mlo) && integerArg(argv[6], s.mlo, pencilsMaxValues, s.mhi) &&
                s.n * s.mhi <= pencilsMaxValues && integerArg(argv[7], INT_MIN, INT_MAX, s.vlo) &&
                integerArg(argv[8], s.vlo, INT_MAX, s.vhi);
    return good && (argc == 9 || integerArg(argv[9], 0, s.vhi - s.vlo, s.width));
}

int main(int argc, char** argv)
{
    uint64_t seed = 0;
    std::string shape = argc >= 3 ? argv[2] : "";
    PencilsValues values = PencilsValues::mixed;
    long long size = 0;
    PencilsCase listed;
    PencilsGroupsShape groups;
    bool good = argc >= 2 && seedArg(argv[1], seed);
    if (good && argc >= 3) {
        if (shape == "spelled" || shape == "large")
            good = argc == 3;
        else if (shape == "half" || shape == "one")
            good = (argc == 4 || (argc == 5 && pencilsValuesNamed(argv[4], values))) &&
                   integerArg(argv[3], 0, 1000000000, size);
        else if (shape == "list")
            good = listCase(argc, argv, listed);
        else if (shape == "groups")
            good = groupsShape(argc, argv, groups);
        else
            good = false;
    }
    if (!good) {
        fputs(usage, stderr);
        return 2;
    }
    Rng rng(seed);
    if (argc == 2 || shape == "spelled" || shape == "large") {
        bool large = shape == "large";
        PencilsCase c = large ? largePencilsCase(rng) : smallPencilsCase(rng);
        std::string input = large ? largePencilsInput(c, rng) : shape == "spelled" ? spelledPencilsInput(c, rng) : pencilsInput(c, rng);
        fwrite(input.data(), 1, input.size(), stdout);
    } else if (shape == "list") {
        writePencilsCase(listed, stdout);
    } else if (shape == "groups") {
        writeRandomGroups(rng, groups, stdout);
    } else {
        writeLargePencils(rng, size, shape == "one", stdout, values);
    }
    return 0;
}

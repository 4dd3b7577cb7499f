// seating_gen <seed> [<shape> <n>]: prints one seating input.
// With only a seed: the small case the differential test uses for that seed.
// Shapes: k0, k1, tenth (k = n/10), whole (2k+1 = n); with the suffix "-no" one
// count is raised by one, so that the answer is "NO".
#include "gen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    std::string shape = argc == 4 ? argv[2] : "";
    bool no = shape.size() > 3 && shape.compare(shape.size() - 3, 3, "-no") == 0;
    if (no) shape.resize(shape.size() - 3);
    bool knownShape = shape == "k0" || shape == "k1" || shape == "tenth" || shape == "whole";
    if (argc != 2 && !(argc == 4 && knownShape && atoi(argv[3]) >= 1)) {
        fprintf(stderr, "usage: seating_gen <seed> [k0|k1|tenth|whole[-no] <n>]\n");
        return 2;
    }
    Rng rng(strtoull(argv[1], nullptr, 10));
    if (argc == 2) {
        SeatingCase t = smallSeatingCase(rng);
        fputs(seatingInput(t, rng).c_str(), stdout);
        return 0;
    }
    SeatingCase t = largeSeatingCase(rng, shape, atoi(argv[3]), no);
    std::string text = std::to_string(t.n) + " " + std::to_string(t.k) + "\n";
    for (int i = 0; i < t.n; i++) {
        text += std::to_string(t.counts[i]);
        text += i + 1 < t.n ? ' ' : '\n';
        if (text.size() >= (1 << 20)) fwrite(text.data(), 1, text.size(), stdout), text.clear();
    }
    fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

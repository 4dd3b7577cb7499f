// laugh_gen <seed> [large <length>]: prints one laugh input.
// With only a seed: the small case the differential test uses for that seed.
#include "gen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2 && !(argc == 4 && strcmp(argv[2], "large") == 0)) {
        fprintf(stderr, "usage: laugh_gen <seed> [large <length>]\n");
        return 2;
    }
    Rng rng(strtoull(argv[1], nullptr, 10));
    if (argc == 2) {
        std::string word = smallLaughWord(rng);
        fputs(laughInput(word, rng).c_str(), stdout);
        return 0;
    }
    std::string word = largeLaughWord(rng, atoll(argv[3]));
    printf("%zu\n", word.size());
    fwrite(word.data(), 1, word.size(), stdout);
    putchar('\n');
    return 0;
}

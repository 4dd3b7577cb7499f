// pencils_gen <seed> [spelled | large | half|one <values> [mixed|9digit|wide|small]]:
// prints one pencils input.
// With only a seed: the small case the differential test uses for that seed;
// spelled: the same case with its numbers and blanks spelled in other ways
// (gen.h, spelledPencilsInput), as the spelled-input test writes it; large:
// the large case the reference test uses for that seed (largePencilsCase).
// With a shape: <values> values in groups, k = n / 2 (half) or k = 1 (one);
// the values (gen.h, writeLargePencils) are mixed unless named.
#include "gen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    PencilsValues values = PencilsValues::mixed;
    bool shaped = (argc == 4 || (argc == 5 && pencilsValuesNamed(argv[4], values))) &&
                  (strcmp(argv[2], "half") == 0 || strcmp(argv[2], "one") == 0);
    bool spelled = argc == 3 && strcmp(argv[2], "spelled") == 0, large = argc == 3 && strcmp(argv[2], "large") == 0;
    if (argc != 2 && !shaped && !spelled && !large) {
        fprintf(stderr, "usage: pencils_gen <seed> [spelled | large | half|one <values> [mixed|9digit|wide|small]]\n");
        return 2;
    }
    Rng rng(strtoull(argv[1], nullptr, 10));
    if (argc <= 3) {
        PencilsCase c = large ? largePencilsCase(rng) : smallPencilsCase(rng);
        std::string input = large ? largePencilsInput(c, rng) : spelled ? spelledPencilsInput(c, rng) : pencilsInput(c, rng);
        fwrite(input.data(), 1, input.size(), stdout);
        return 0;
    }
    writeLargePencils(rng, atoll(argv[3]), strcmp(argv[2], "one") == 0, stdout, values);
    return 0;
}

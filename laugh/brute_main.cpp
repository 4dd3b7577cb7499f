// laugh_brute: the brute force of brute.h as a program, for checking a test
// set: reads laugh.in (a valid input: n, then the word) and writes the greatest
// length of an alternating a/h stretch to laugh.out. It tries every stretch,
// O(n^3) time: beyond maxN letters it writes nothing and exits 3.
#include "brute.h"

#include <cstdio>
#include <string>

static const int maxN = 400;

int main()
{
    FILE* in = fopen("laugh.in", "r");
    if (!in) {
        fprintf(stderr, "laugh_brute: cannot open laugh.in\n");
        return 1;
    }
    int n;
    if (fscanf(in, "%d", &n) != 1 || n < 0) {
        fprintf(stderr, "laugh_brute: laugh.in: expected the length n\n");
        return 1;
    }
    if (n > maxN) return 3;
    char word[maxN + 2] = "";
    if (n > 0 && (fscanf(in, "%401s", word) != 1 || std::string(word).size() != size_t(n))) {
        fprintf(stderr, "laugh_brute: laugh.in: expected a word of %d letters\n", n);
        return 1;
    }
    fclose(in);
    FILE* out = fopen("laugh.out", "w");
    if (!out || fprintf(out, "%d\n", bruteLaugh(word)) < 0 || fclose(out) != 0) {
        fprintf(stderr, "laugh_brute: cannot write laugh.out\n");
        return 1;
    }
    return 0;
}

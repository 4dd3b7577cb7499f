// pelmora_brute: the brute force's answer (brute.h) to pelmora.in, written
// to pelmora.out, for checking the answers of small tests. Valid inputs only.
// Above maxN values it writes nothing and exits with status 3: the brute
// force takes about n^4 steps on a long chain.
#include "brute.h"

#include <cstdio>
#include <vector>

static const int maxN = 100;

int main()
{
    FILE* in = fopen("pelmora.in", "r");
    if (!in) {
        fprintf(stderr, "pelmora_brute: cannot open pelmora.in\n");
        return 1;
    }
    int n, K;
    if (fscanf(in, "%d %d", &n, &K) != 2 || n < 0) {
        fprintf(stderr, "pelmora_brute: cannot read n and K\n");
        return 1;
    }
    if (n > maxN) {
        fprintf(stderr, "pelmora_brute: n = %d is beyond its reach (at most %d)\n", n, maxN);
        return 3;
    }
    std::vector<int> a(static_cast<size_t>(n));
    for (int& v : a)
        if (fscanf(in, "%d", &v) != 1) {
            fprintf(stderr, "pelmora_brute: cannot read the values\n");
            return 1;
        }
    FILE* out = fopen("pelmora.out", "w");
    if (!out || fprintf(out, "%lld\n", brutePelmora(a, K)) < 0 || fclose(out) != 0) {
        fprintf(stderr, "pelmora_brute: cannot write pelmora.out\n");
        return 1;
    }
    return 0;
}

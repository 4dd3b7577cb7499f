// seating_brute: the brute force's answer (brute.h, every seating tried) to
// seating.in, written to seating.out in the solver's form: "NO", or "YES" and
// the seating on one line. Inputs of more than maxN seats are beyond it: it
// writes nothing and exits 3. For valid inputs only (a test tool); 2^n
// seatings of n windows each, well under a second at maxN.
#include "brute.h"

#include <cstdio>
#include <vector>

static const int maxN = 18;

int main()
{
    FILE* in = fopen("seating.in", "r");
    int n, k;
    if (!in || fscanf(in, "%d%d", &n, &k) != 2) {
        fprintf(stderr, "seating_brute: cannot read seating.in\n");
        return 1;
    }
    if (n > maxN) return 3;
    std::vector<int> counts(n);
    for (int& x : counts)
        if (fscanf(in, "%d", &x) != 1) {
            fprintf(stderr, "seating_brute: cannot read the counts of seating.in\n");
            return 1;
        }
    fclose(in);
    std::optional<std::vector<int>> seats = bruteSeating(n, k, counts);
    FILE* out = fopen("seating.out", "w");
    if (!out) {
        fprintf(stderr, "seating_brute: cannot write seating.out\n");
        return 1;
    }
    if (!seats) fprintf(out, "NO\n");
    else {
        fprintf(out, "YES\n");
        for (int i = 0; i < n; i++) fprintf(out, i + 1 < n ? "%d " : "%d\n", (*seats)[i]);
    }
    return fclose(out) == 0 ? 0 : 1;
}

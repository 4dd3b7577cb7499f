// wrong answer: spreads in 32 bits
// The best spread and each candidate are ints: a spread above 2^31 - 1 (values
// of both signs far apart) wraps to a negative number, which then wins. The
// difference is taken in unsigned arithmetic and stored into an int, as the
// machine's 32-bit subtraction does, so that the wrap is certain.
// Otherwise the plain method: pairs sorted by least, a multiset sweep.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

static const int cap = 1000000010;

static int leastSpread(std::vector<std::pair<int, int>>& pairs, long long choose)
{
    std::sort(pairs.begin(), pairs.end());
    std::multiset<int> kept;
    int best = cap;
    for (size_t i = pairs.size(); i-- > 0;) {
        auto [least, greatest] = pairs[i];
        if ((long long)kept.size() == choose - 1) {
            int top = kept.empty() ? greatest : std::max(greatest, *kept.rbegin());
            int spread = int32_t(uint32_t(top) - uint32_t(least));
            best = std::min(best, spread);
        }
        kept.insert(greatest);
        if ((long long)kept.size() == choose) kept.erase(std::prev(kept.end()));
    }
    return best;
}

int main()
{
#ifndef TASK_STDIO
    if (!freopen("pencils.in", "r", stdin) || !freopen("pencils.out", "w", stdout)) {
        fprintf(stderr, "cannot open pencils.in or pencils.out\n");
        return 1;
    }
#endif
    int n, k;
    if (scanf("%d %d", &n, &k) != 2) {
        fprintf(stderr, "cannot read n and k\n");
        return 1;
    }
    std::vector<std::pair<int, int>> pairs;
    long long empty = 0;
    for (int i = 0; i < n; i++) {
        int m;
        if (scanf("%d", &m) != 1) {
            fprintf(stderr, "cannot read a count\n");
            return 1;
        }
        if (m == 0) {
            empty++;
            continue;
        }
        int least = 0, greatest = 0;
        for (int j = 0; j < m; j++) {
            int x;
            if (scanf("%d", &x) != 1) {
                fprintf(stderr, "cannot read a value\n");
                return 1;
            }
            if (j == 0 || x < least) least = x;
            if (j == 0 || x > greatest) greatest = x;
        }
        pairs.push_back({least, greatest});
    }
    int best = cap;
    if (k >= 1 && k <= n) best = k <= empty ? 0 : leastSpread(pairs, k - empty);
    printf("%d\n", best);
    return 0;
}

// wrong answer: a set instead of a multiset keeps the greatest values
// Groups with equal greatest values then count once: with k groups that all
// end at the same value there are never k - 1 kept, and no choice is seen.
// Otherwise the plain method: pairs sorted by least, the sweep.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

static const long long cap = 1000000010;

static long long leastSpread(std::vector<std::pair<int, int>>& pairs, long long choose)
{
    std::sort(pairs.begin(), pairs.end());
    std::set<int> kept;
    long long best = cap;
    for (size_t i = pairs.size(); i-- > 0;) {
        auto [least, greatest] = pairs[i];
        if ((long long)kept.size() == choose - 1) {
            long long top = kept.empty() ? greatest : std::max(greatest, *kept.rbegin());
            best = std::min(best, top - least);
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
    long long best = cap;
    if (k >= 1 && k <= n) best = k <= empty ? 0 : leastSpread(pairs, k - empty);
    printf("%lld\n", best);
    return 0;
}

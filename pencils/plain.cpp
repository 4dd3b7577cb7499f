// pencils, the plain way: chooses exactly k of n groups of integers so that
// the spread of the choice (the greatest value in the chosen groups minus the
// least value in them) is as small as possible, and prints that least spread,
// capped at 1000000010; 1000000010 when no choice exists (k < 1 or k > n).
// An empty group adds no values, and a choice made only of empty groups has
// spread 0.
// Each group is reduced to the pair (least, greatest) of its values while it
// is read; empty groups are only counted. With e empty groups and k <= e the
// answer is 0; otherwise a best choice is the e empty groups and a best one of
// k - e groups with values. For that, the pairs are sorted by least value and
// swept from the last to the first, keeping in a multiset the k - e - 1
// smallest greatest values seen so far: the group at hand has the least value
// of the choice made of it and those groups, and some best choice is made so.
// Spreads are formed in 64 bits (values are signed 32-bit).
// Reads pencils.in, writes pencils.out (stdin and stdout with -DTASK_STDIO).
// Time O(input + n log n), memory O(n).
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

static const long long cap = 1000000010;

// The least spread of `choose` groups (1 <= choose <= pairs' size), each
// given by its (least, greatest) pair, capped.
static long long leastSpread(std::vector<std::pair<int, int>>& pairs, long long choose)
{
    std::sort(pairs.begin(), pairs.end());
    std::multiset<int> kept; // the choose - 1 smallest greatest values after the position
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
    if (!freopen("pencils.in", "r", stdin)) {
        fprintf(stderr, "plain: cannot open pencils.in\n");
        return 1;
    }
    if (!freopen("pencils.out", "w", stdout)) {
        fprintf(stderr, "plain: cannot open pencils.out\n");
        return 1;
    }
#endif
    int n, k;
    if (scanf("%d %d", &n, &k) != 2 || n < 0) {
        fprintf(stderr, "plain: cannot read n and k\n");
        return 1;
    }
    std::vector<std::pair<int, int>> pairs; // (least, greatest) of each group with values
    long long empty = 0;
    for (int i = 0; i < n; i++) {
        int m;
        if (scanf("%d", &m) != 1 || m < 0) {
            fprintf(stderr, "plain: cannot read the count of group %d\n", i);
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
                fprintf(stderr, "plain: cannot read value %d of group %d\n", j, i);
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

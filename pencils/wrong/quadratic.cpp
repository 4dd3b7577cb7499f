// time limit exceeded: each group's choice found by scanning all later groups
// For each group, as the one with the least value of a choice, the greatest
// values of all groups after it in sorted order are gathered and the
// (k - 1)-th smallest found: right, but O(n^2) time.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

static const long long cap = 1000000010;

static long long leastSpread(std::vector<std::pair<int, int>>& pairs, long long choose)
{
    std::sort(pairs.begin(), pairs.end());
    long long best = cap;
    std::vector<int> later;
    for (size_t i = 0; i + size_t(choose) <= pairs.size(); i++) {
        auto [least, greatest] = pairs[i];
        long long top = greatest;
        if (choose >= 2) {
            later.clear();
            for (size_t j = i + 1; j < pairs.size(); j++) later.push_back(pairs[j].second);
            std::nth_element(later.begin(), later.begin() + (choose - 2), later.end());
            top = std::max<long long>(top, later[size_t(choose - 2)]);
        }
        best = std::min(best, top - least);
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

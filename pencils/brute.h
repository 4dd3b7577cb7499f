// Brute force for pencils, straight from the definition: try every set of
// exactly k groups and take the spread of the values in it.
#pragma once
#include <algorithm>
#include <vector>

inline long long brutePencils(const std::vector<std::vector<int>>& groups, long long k)
{
    const long long cap = 1000000010;
    int n = int(groups.size());
    if (k < 1 || k > n) return cap;
    long long best = cap;
    for (unsigned set = 0; set < (1u << n); set++) {
        if (__builtin_popcount(set) != k) continue;
        bool any = false;
        long long least = 0, greatest = 0;
        for (int i = 0; i < n; i++)
            if (set >> i & 1)
                for (int x : groups[i]) {
                    if (!any || x < least) least = x;
                    if (!any || x > greatest) greatest = x;
                    any = true;
                }
        long long spread = any ? greatest - least : 0; // only empty groups: spread 0
        best = std::min(best, spread);
    }
    return best;
}

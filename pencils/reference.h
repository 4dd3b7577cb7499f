// A reference for pencils inputs too large for the brute force (brute.h): the
// least spread of k groups in O(n log n), by a plain multiset.
#pragma once
#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

inline long long referencePencils(const std::vector<std::vector<int>>& groups, long long k)
{
    const long long cap = 1000000010;
    if (k < 1 || k > (long long)groups.size()) return cap;
    // Empty groups add no values: with at least k of them a choice of only
    // empty groups has spread 0; otherwise a best choice takes k - empty
    // groups with values, and the empty ones.
    long long empty = 0;
    std::vector<std::pair<long long, long long>> ranges; // (least, greatest) of each group with values
    for (const std::vector<int>& group : groups) {
        if (group.empty()) empty++;
        else ranges.push_back({*std::min_element(group.begin(), group.end()), *std::max_element(group.begin(), group.end())});
    }
    if (k <= empty) return 0;
    size_t others = size_t(k - empty - 1); // the groups chosen beside the one with the least value
    // By least value, greatest first: the group at hand, as the one with the
    // least value of a choice, goes with the others seen so far (whose least
    // values are no smaller) that have the smallest greatest values.
    std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::multiset<long long> kept; // the `others` smallest greatest values seen
    long long best = cap;
    for (const auto& [least, greatest] : ranges) {
        if (kept.size() == others)
            best = std::min(best, std::max(greatest, others ? *kept.rbegin() : greatest) - least);
        kept.insert(greatest);
        if (kept.size() > others) kept.erase(std::prev(kept.end()));
    }
    return std::min(best, cap);
}

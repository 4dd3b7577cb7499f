// Brute force for seating, straight from the definition: try every seating.
#pragma once
#include <optional>
#include <vector>

// The window counts of a seating: for every seat i, the number of ones among
// the seats i-k..i+k, seat numbers modulo n.
inline std::vector<int> windowCounts(const std::vector<int>& seats, int k)
{
    int n = int(seats.size());
    std::vector<int> counts(n, 0);
    for (int i = 0; i < n; i++)
        for (int j = -k; j <= k; j++) counts[i] += seats[((i + j) % n + n) % n];
    return counts;
}

// The seating the solver prints for these counts, or nothing when no seating
// of n seats reproduces every count. Of all seatings that fit it is the
// lexicographically greatest (a one wherever seat 0, then seat 1, and so on can
// hold one): the seatings that fit differ only in which of the cycles of step
// 2k+1 that are left open hold ones, and the solver gives the ones to the open
// cycles with the smallest seats. Tries the 2^n seatings from the greatest down.
inline std::optional<std::vector<int>> bruteSeating(int n, int k, const std::vector<int>& counts)
{
    std::vector<int> seats(n);
    for (long long mask = (1LL << n) - 1; mask >= 0; mask--) {
        for (int i = 0; i < n; i++) seats[i] = (mask >> (n - 1 - i)) & 1;
        bool fits = true;
        for (int i = 0; i < n && fits; i++) {
            int ones = 0;
            for (int j = -k; j <= k; j++) ones += seats[((i + j) % n + n) % n];
            fits = ones == counts[i];
        }
        if (fits) return seats;
    }
    return std::nullopt;
}

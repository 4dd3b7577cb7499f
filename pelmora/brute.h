// Brute force for pelmora, straight from the definitions: every stretch and
// every gain pair is counted one by one, every link is found by scanning and
// every climb walks up the ancestors one at a time.
#pragma once
#include <algorithm>
#include <vector>

// True when no value among a[s .. e] is greater than a[e].
inline bool bruteLastIsMax(const std::vector<int>& a, int s, int e)
{
    for (int k = s; k <= e; k++)
        if (a[k] > a[e]) return false;
    return true;
}

// The nearest later position with a value not smaller than a[i], or -1.
inline int bruteNextNotSmaller(const std::vector<int>& a, int i)
{
    for (int j = i + 1; j < int(a.size()); j++)
        if (a[j] >= a[i]) return j;
    return -1;
}

inline long long brutePelmora(const std::vector<int>& a, long long K)
{
    int n = int(a.size());
    long long base = 0;
    for (int e = 0; e < n; e++)
        for (int s = 0; s <= e; s++)
            if (bruteLastIsMax(a, s, e)) base++;

    long long bestGain = 0;
    for (int i = 0; i < n; i++) {
        // The gain path: i and its ancestors below the stop node, climbing
        // while the next ancestor w passes a[w] - a[i] + 1 <= K (exactly).
        std::vector<int> path;
        int cur = i;
        for (int w = bruteNextNotSmaller(a, cur); w != -1 && (long long)a[w] - a[i] + 1 <= K;
             w = bruteNextNotSmaller(a, cur)) {
            path.push_back(cur);
            cur = w;
        }
        long long gain = 0;
        for (int u : path)
            for (int s = 0; s <= i; s++)
                if (bruteLastIsMax(a, s, u)) gain++;
        bestGain = std::max(bestGain, gain);
    }
    return base - bestGain;
}

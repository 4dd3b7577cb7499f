// time limit exceeded: each link found by scanning, O(n^2) on long runs
// Otherwise the plain method (the forest, lifting, the exact climb test).
// Increasing values make every backward scan run to the start, decreasing
// ones every forward scan to the end: about n^2 / 2 steps.
#include <cstdio>
#include <vector>

using namespace std;

int main()
{
#ifndef TASK_STDIO
    if (!freopen("pelmora.in", "r", stdin)) {
        fprintf(stderr, "pelmora: cannot open pelmora.in\n");
        return 1;
    }
    if (!freopen("pelmora.out", "w", stdout)) {
        fprintf(stderr, "pelmora: cannot open pelmora.out\n");
        return 1;
    }
#endif
    int n, K;
    if (scanf("%d %d", &n, &K) != 2 || n < 0) {
        fprintf(stderr, "pelmora: cannot read n and K\n");
        return 1;
    }
    vector<int> a(n);
    for (int i = 0; i < n; i++)
        if (scanf("%d", &a[i]) != 1) {
            fprintf(stderr, "pelmora: cannot read a[%d]\n", i);
            return 1;
        }

    int rows = 1;  // lifting rows: any climb (at most n - 1 steps) fits
    while ((1LL << rows) <= n) rows++;

    // The links by scanning from each position, and the count: position i
    // ends i - prev stretches, prev the nearest earlier greater value.
    vector<int> nextNotSmaller(n, -1), prevGreater(n, -1);
    long long baseCount = 0;
    for (int i = 0; i < n; i++) {
        for (int j = i + 1; j < n; j++)
            if (a[j] >= a[i]) {
                nextNotSmaller[i] = j;
                break;
            }
        int p = i - 1;
        while (p >= 0 && a[p] <= a[i]) p--;
        prevGreater[i] = p;
        baseCount += i - p;
    }

    // The forest: the parent of i is nextNotSmaller[i]. length is the depth
    // (a root has 1), sumPath the sum of prevGreater from the root down.
    vector<vector<int>> graph(n);
    vector<vector<int>> jump(rows, vector<int>(n));
    for (int i = 0; i < n; i++) {
        jump[0][i] = nextNotSmaller[i] == -1 ? i : nextNotSmaller[i];
        if (nextNotSmaller[i] != -1) graph[nextNotSmaller[i]].push_back(i);
    }
    for (int j = 1; j < rows; j++)
        for (int v = 0; v < n; v++) jump[j][v] = jump[j - 1][jump[j - 1][v]];

    vector<int> length(n, 0);
    vector<long long> sumPath(n, 0);
    vector<int> stack;
    for (int r = 0; r < n; r++) {
        if (nextNotSmaller[r] != -1) continue;
        length[r] = 1;
        sumPath[r] = prevGreater[r];
        stack.push_back(r);
        while (!stack.empty()) {
            int v = stack.back();
            stack.pop_back();
            for (int c : graph[v]) {
                length[c] = length[v] + 1;
                sumPath[c] = sumPath[v] + prevGreater[c];
                stack.push_back(c);
            }
        }
    }

    // The climbs: as high as the test allows, the largest step first.
    long long bestGain = 0;
    for (int i = 0; i < n; i++) {
        int cur = i;
        for (int j = rows - 1; j >= 0; j--) {
            int w = jump[j][cur];
            if ((long long)a[w] - a[i] + 1 <= K) cur = w;
        }
        long long gain = (long long)(length[i] - length[cur]) * i + sumPath[cur] - sumPath[i];
        if (bestGain < gain) bestGain = gain;
    }
    printf("%lld\n", baseCount - bestGain);
    return 0;
}

// wrong answer: the climb's test a[w] + 1 - a[i] <= K in 32-bit arithmetic
// Otherwise the plain method (range maxima, bisection, the forest, lifting).
// Where two values on a chain are 2^31 - 1 or more apart, the difference
// wraps to a negative number and the climb takes steps the test forbids.
#include <cstdio>
#include <vector>

using namespace std;

static vector<vector<int>> rangeMax;
static vector<int> floorLog;

// The largest of a[l .. r], l <= r: two cells of the table.
static int maxOf(int l, int r)
{
    int k = floorLog[r - l + 1];
    int x = rangeMax[k][l], y = rangeMax[k][r - (1 << k) + 1];
    return x > y ? x : y;
}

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

    // rows: enough that 2^(rows-1) covers any range, and any climb (at most
    // n - 1 steps) is a sum of distinct powers below 2^rows.
    int rows = 1;
    while ((1LL << rows) <= n) rows++;
    floorLog.assign(n + 1, 0);
    for (int k = 2; k <= n; k++) floorLog[k] = floorLog[k / 2] + 1;
    rangeMax.assign(rows, vector<int>(n));
    rangeMax[0] = a;
    for (int j = 0; j + 1 < rows; j++)
        for (int i = 0; i < n; i++) {
            rangeMax[j + 1][i] = rangeMax[j][i];
            if (i + (1 << j) < n && rangeMax[j][i + (1 << j)] > rangeMax[j][i])
                rangeMax[j + 1][i] = rangeMax[j][i + (1 << j)];
        }

    // The links by bisection, and the count: position i ends i - prev
    // stretches, prev the nearest earlier greater value (-1 if none).
    vector<int> nextNotSmaller(n, -1), prevGreater(n, -1);
    long long baseCount = 0;
    for (int i = 0; i < n; i++) {
        int lo = i, hi = n;  // a[lo+1 .. ] below a[i] up to lo; hi the first found
        while (lo < hi - 1) {
            int mid = (lo + hi) / 2;
            if (a[i] <= maxOf(i + 1, mid)) hi = mid;
            else lo = mid;
        }
        if (hi < n) nextNotSmaller[i] = hi;
        if (a[i] >= maxOf(0, i)) {
            baseCount += i + 1;
            continue;
        }
        lo = 0, hi = i + 1;  // distances back: none greater within lo, one within hi
        while (lo < hi - 1) {
            int mid = (lo + hi) / 2;
            if (a[i] < maxOf(i - mid, i)) hi = mid;
            else lo = mid;
        }
        baseCount += hi;
        prevGreater[i] = i - hi;
    }
    rangeMax.clear();
    rangeMax.shrink_to_fit();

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
            int diff = int(unsigned(a[w]) + 1u - unsigned(a[i]));  // wraps as 32-bit ints do
            if (diff <= K) cur = w;
        }
        long long gain = (long long)(length[i] - length[cur]) * i + sumPath[cur] - sumPath[i];
        if (bestGain < gain) bestGain = gain;
    }
    printf("%lld\n", baseCount - bestGain);
    return 0;
}

// run-time error: the seats in a fixed array of 100010 cells
// The cycle walk with the final verification, as it is right, but the seats
// live in a file-scope array of 100010 cells, enough for n up to 100010 only:
// larger inputs write far past its end. Time O(n), memory O(n).
#include <cstdio>
#include <cstdlib>
#include <vector>

int ans[100010];

int gcd(int a, int b) { return a == 0 ? b : gcd(b % a, a); }

// True when every window of the seating holds exactly its count of ones.
bool checkAnswer(const int* ans, int n, int k, const std::vector<int>& counts)
{
    int running = 0;
    for (int i = n - k; i < n; i++) running += ans[i] != 0;
    for (int i = 0; i <= k; i++) running += ans[i] != 0;
    if (running != counts[0]) return false;
    for (int i = 1; i < n; i++) {
        running += ans[(k + i) % n] != 0;     // seat i+k enters
        running -= ans[(n - k + i - 1) % n] != 0; // seat i-k-1 leaves
        if (running != counts[i]) return false;
    }
    return true;
}

// Writes value into count cells from start on, a step apart (modulo n).
void push(int start, int value, int* ans, int n, int step, int count)
{
    for (int j = 0, p = start; j < count; j++, p = (p + step) % n) ans[p] = value;
}

// The answer to the counts: "YES" and a seating in ans, or false for "NO".
bool solve(int n, int k, const std::vector<int>& counts)
{
    int b = 2 * k + 1;
    for (int x : counts)
        if (x < 0 || x > b) return false;
    int c = gcd(n, b), L = n / c;
    auto d = [&](int p) { return counts[(p + k + 1) % n] - counts[(p + k) % n]; };
    int globCnt = -1;
    std::vector<int> freeCycles;
    for (int i = 0; i < c; i++) {
        // Search the cycle for a difference of +1 or -1.
        int pos = i, cnt = 0, p0 = -1;
        for (int j = 0; j < L && p0 < 0; j++) {
            int dp = d(pos);
            if (dp == 1 || dp == -1) {
                p0 = (pos + b) % n;
                ans[p0] = dp == 1;
            } else {
                if (pos < b) cnt++;
                pos = (pos + b) % n;
            }
        }
        if (p0 < 0) { // free
            if (globCnt == -1) globCnt = cnt;
            if (globCnt != cnt) {
                fprintf(stderr, "seating: check failed: globCnt == cnt\n");
                exit(1);
            }
            freeCycles.push_back(i);
            continue;
        }
        // Walk the whole cycle from p0, seat by seat.
        int p = p0, v = ans[p0];
        for (int j = 0; j < L; j++) {
            int next = v + d(p);
            if (next != 0 && next != 1) return false;
            p = (p + b) % n;
            ans[p] = v = next;
        }
    }
    if (!freeCycles.empty()) {
        int rest = counts[k];
        for (int i = 0; i <= 2 * k; i++) rest -= ans[i] == 1;
        if (rest % globCnt != 0 || rest < 0) return false;
        int q = rest / globCnt;
        for (size_t j = 0; j < freeCycles.size(); j++) push(freeCycles[j], (int)j < q, ans, n, b, L);
    }
    return checkAnswer(ans, n, k, counts);
}

int main()
{
#ifndef TASK_STDIO
    if (!freopen("seating.in", "r", stdin)) {
        fprintf(stderr, "seating: cannot open seating.in\n");
        return 1;
    }
    if (!freopen("seating.out", "w", stdout)) {
        fprintf(stderr, "seating: cannot open seating.out\n");
        return 1;
    }
#endif
    int n, k;
    if (scanf("%d%d", &n, &k) != 2 || n < 1 || k < 0 || 2LL * k + 1 > n) {
        fprintf(stderr, "seating: cannot read n and k (1 <= n, 0 <= k, 2k+1 <= n)\n");
        return 1;
    }
    std::vector<int> counts(n);
    for (int i = 0; i < n; i++)
        if (scanf("%d", &counts[i]) != 1) {
            fprintf(stderr, "seating: cannot read counts[%d]\n", i);
            return 1;
        }
    for (int i = 0; i < 100010; i++) ans[i] = -1;
    if (!solve(n, k, counts)) {
        printf("NO\n");
        return 0;
    }
    printf("YES\n");
    for (int i = 0; i < n; i++) printf(i + 1 < n ? "%d " : "%d\n", ans[i]);
    return 0;
}

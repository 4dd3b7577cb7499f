// time limit exceeded: walks the stretch again from every position
// Right answers, but O(n * longest stretch) time: an alternating word of
// 2 * 10^7 letters takes about 10^14 steps.
#include <cstdio>

// The word, with room for the largest one and its terminating zero.
static char s[20000001];

static bool isLetter(char c) { return c == 'a' || c == 'h'; }

int main()
{
#ifndef TASK_STDIO
    if (!freopen("laugh.in", "r", stdin)) {
        fprintf(stderr, "cannot open laugh.in\n");
        return 1;
    }
    if (!freopen("laugh.out", "w", stdout)) {
        fprintf(stderr, "cannot open laugh.out\n");
        return 1;
    }
#endif
    int n;
    if (scanf("%d", &n) != 1 || n < 0 || n > 20000000 || (n > 0 && scanf("%20000000s", s) != 1)) {
        fprintf(stderr, "cannot read n and the word\n");
        return 1;
    }
    int best = 0;
    for (int i = 0; i < n; i++) {
        if (!isLetter(s[i])) continue;
        int j = i + 1;
        while (j < n && isLetter(s[j]) && s[j] != s[j - 1]) j++;
        if (j - i > best) best = j - i;
    }
    printf("%d\n", best);
    return 0;
}

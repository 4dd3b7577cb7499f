// wrong answer: an equal pair restarts the stretch at 0, not at 1
// The second letter of "aa" or "hh" ends the stretch and is not counted as
// the start of the next one ("aah" gives 1, not 2).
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
    int best = 0, current = 0; // current: the stretch that ends at s[i]
    for (int i = 0; i < n; i++) {
        if (isLetter(s[i]) && (current == 0 || s[i] != s[i - 1])) {
            current++;
        } else {
            if (current > best) best = current;
            current = 0;
        }
    }
    if (current > best) best = current;
    printf("%d\n", best);
    return 0;
}

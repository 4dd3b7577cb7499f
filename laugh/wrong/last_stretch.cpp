// wrong answer: loses the stretch that reaches the end of the word
// A stretch is counted when it ends before a character, so the one that
// runs to the last character is never counted ("ahahah" gives 0).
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
        bool goesOn = i > 0 && isLetter(s[i]) && isLetter(s[i - 1]) && s[i] != s[i - 1];
        if (goesOn) {
            current++;
        } else {
            if (current > best) best = current;
            current = isLetter(s[i]) ? 1 : 0;
        }
    }
    printf("%d\n", best);
    return 0;
}

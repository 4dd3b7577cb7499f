// wrong answer: the formula in 32-bit arithmetic
// The values, their least and the product are ints, so they wrap beyond
// 2^31 (written through unsigned, so that the wrap is certain). Time O(1).
#include <algorithm>
#include <cstdio>

int main()
{
#ifndef TASK_STDIO
    if (!freopen("path.in", "r", stdin)) {
        fprintf(stderr, "cannot open path.in\n");
        return 1;
    }
    if (!freopen("path.out", "w", stdout)) {
        fprintf(stderr, "cannot open path.out\n");
        return 1;
    }
#endif
    long long x1, x2, x3, x4;
    if (scanf("%lld %lld %lld %lld", &x1, &x2, &x3, &x4) != 4) {
        fprintf(stderr, "cannot read x1 x2 x3 x4\n");
        return 1;
    }
    // Each int keeps the low 32 bits of its value.
    int y1 = int(unsigned(x1)), y2 = int(unsigned(x2)), y3 = int(unsigned(x3)), y4 = int(unsigned(x4));
    int d1 = int(4u * (unsigned(y1) - unsigned(y3)));
    int d2 = int(4u * unsigned(y4) - 3u);
    int d3 = int(4u * unsigned(y3) - 2u);
    int d4 = int(4u * (unsigned(y2) - unsigned(y4)) + 3u);
    fprintf(stderr, "%d %d %d %d\n", d1, d2, d3, d4);
    int m = std::min(std::min(std::min(d2, d3), d1), d4);
    int p = m / 2 + 1, q = int(unsigned(m) + 1u) / 2 + 1;
    printf("%d\n", int(unsigned(p) * unsigned(q)));
    return 0;
}

// io_floor <task>: the least any solver must do with its input. Opens
// <task>.in, reads it through one reused 1 MiB buffer and parses every
// whitespace-separated token as a decimal integer with a hand loop (for laugh:
// the number, then the word's bytes), and prints a checksum so nothing is
// optimised away.
#include <cstdio>
#include <cstring>
#include <string>

static char buf[1 << 20];

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: io_floor <task>\n");
        return 2;
    }
    std::string task = argv[1];
    FILE* in = fopen((task + ".in").c_str(), "rb");
    if (!in) {
        perror("io_floor");
        return 1;
    }
    bool wordBytes = task == "laugh"; // after its first token, laugh reads bytes
    unsigned long long sum = 0, value = 0;
    int tokens = 0;
    bool inToken = false, negative = false;
    for (size_t len; (len = fread(buf, 1, sizeof buf, in)) > 0;) {
        for (size_t i = 0; i < len; i++) {
            unsigned char c = buf[i];
            bool space = c == ' ' || (c >= '\t' && c <= '\r');
            if (wordBytes && tokens >= 1) {
                sum += c;
                continue;
            }
            if (space) {
                if (inToken) sum += negative ? 0 - value : value, tokens++;
                inToken = negative = false;
                value = 0;
            } else if (c == '-') {
                inToken = negative = true;
            } else {
                inToken = true;
                value = value * 10 + (c - '0');
            }
        }
    }
    if (inToken) sum += negative ? 0 - value : value;
    printf("%llu\n", sum);
    return 0;
}

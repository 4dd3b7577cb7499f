// read_paths FILE [runs]: the time to bring FILE's bytes into a program, by the
// read path every solver uses (fread through one reused 1 MiB buffer) and by
// mapping the file (mmap, without and with MAP_POPULATE). Each path reads
// every byte (a sum of eight-byte words, so that the work per byte is the
// same and small) and prints its fastest of `runs` runs (7 by default).
// This is how mapping was weighed against reading for the input block: on
// this project's machines the page faults of a mapping cost more than the
// copy out of the page cache (see bench/README.md).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

unsigned long long sumWords(const char* p, size_t n)
{
    unsigned long long sum = 0;
    for (size_t i = 0; i + 8 <= n; i += 8) {
        unsigned long long word;
        memcpy(&word, p + i, 8);
        sum += word;
    }
    return sum;
}

unsigned long long byRead(const char* path)
{
    static std::vector<char> buffer(size_t(1) << 20);
    FILE* file = fopen(path, "rb");
    if (!file) return 0;
    unsigned long long sum = 0;
    for (size_t got; (got = fread(buffer.data(), 1, buffer.size(), file)) > 0;) sum += sumWords(buffer.data(), got);
    fclose(file);
    return sum;
}

unsigned long long byMap(const char* path, int flags)
{
    int fd = open(path, O_RDONLY);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || st.st_size == 0) return 0;
    void* map = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | flags, fd, 0);
    close(fd);
    if (map == MAP_FAILED) return 0;
    unsigned long long sum = sumWords(static_cast<const char*>(map), size_t(st.st_size));
    munmap(map, size_t(st.st_size));
    return sum;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: read_paths FILE [runs]\n");
        return 2;
    }
    const char* path = argv[1];
    int runs = argc > 2 ? atoi(argv[2]) : 7;
    struct Path {
        const char* name;
        unsigned long long (*read)(const char*);
    };
    const Path paths[] = {
        {"fread, 1 MiB buffer", byRead},
        {"mmap", [](const char* p) { return byMap(p, 0); }},
        {"mmap, MAP_POPULATE", [](const char* p) { return byMap(p, MAP_POPULATE); }},
    };
    for (const Path& way : paths) {
        double best = 1e9;
        unsigned long long sum = 0;
        for (int run = 0; run < runs; run++) {
            auto start = std::chrono::steady_clock::now();
            sum = way.read(path);
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        printf("%-22s %.4f s  (checksum %llx)\n", way.name, best, sum);
    }
    return 0;
}

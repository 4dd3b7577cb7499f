// judge_test_program MODE: what the runner's tests run.
//   echo   copies stdin to stdout and writes "here" into the file here.txt
//   loop   spins on the CPU for ever
//   sleep  sleeps for a minute
//   crash  dies of SIGSEGV
//   exit3  exits with status 3
//   alloc  touches 2 GiB (fails under a 1 GiB address-space limit)
//   flood  writes 2 MiB to stdout
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: judge_test_program echo|loop|sleep|crash|exit3|alloc|flood\n");
        return 2;
    }
    const char* mode = argv[1];
    if (!strcmp(mode, "echo")) {
        int c;
        while ((c = getchar()) != EOF) putchar(c);
        FILE* f = fopen("here.txt", "w");
        return f && fputs("here", f) >= 0 && fclose(f) == 0 ? 0 : 1;
    }
    if (!strcmp(mode, "loop")) {
        volatile unsigned long long x = 0;
        for (;;) x = x + 1;
    }
    if (!strcmp(mode, "sleep")) {
        sleep(60);
        return 0;
    }
    if (!strcmp(mode, "crash")) raise(SIGSEGV);
    if (!strcmp(mode, "exit3")) return 3;
    if (!strcmp(mode, "alloc")) {
        size_t size = size_t(2) << 30;
        char* p = new (std::nothrow) char[size];
        if (!p) return 4;
        for (size_t i = 0; i < size; i += 4096) p[i] = 1;
        return p[size - 1];
    }
    if (!strcmp(mode, "flood")) {
        static char block[4096];
        for (int i = 0; i < 512; i++)
            if (fwrite(block, 1, sizeof block, stdout) != sizeof block) return 5;
        return 0;
    }
    fprintf(stderr, "judge_test_program: unknown mode %s\n", mode);
    return 2;
}

// A library to preload (LD_PRELOAD) into a solver: it makes fstat report a
// wrong size for standard input, as a file that shrinks while it is read, or
// a file of /proc (size 0), does. The size is FSTAT_SHIM_SIZE; without it
// fstat is left alone. When FSTAT_SHIM_PROOF names a file, loading writes
// "loaded\n" to it and every reported size that was changed "fstat\n", so a
// test can tell a run that the shim did not reach from one it did.
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void prove(const char* what, size_t length)
{
    const char* proof = getenv("FSTAT_SHIM_PROOF");
    if (!proof) return;
    int fd = open(proof, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    [[maybe_unused]] ssize_t written = write(fd, what, length);
    close(fd);
}

__attribute__((constructor)) void loaded() { prove("loaded\n", 7); }

template <class Stat> int shrink(int fd, Stat* st, int result)
{
    const char* size = getenv("FSTAT_SHIM_SIZE");
    if (result == 0 && fd == 0 && size && S_ISREG(st->st_mode)) {
        st->st_size = atoll(size);
        prove("fstat\n", 6);
    }
    return result;
}

} // namespace

extern "C" {

int fstat(int fd, struct stat* st)
{
    static auto real = reinterpret_cast<int (*)(int, struct stat*)>(dlsym(RTLD_NEXT, "fstat"));
    return shrink(fd, st, real(fd, st));
}

int fstat64(int fd, struct stat64* st)
{
    static auto real = reinterpret_cast<int (*)(int, struct stat64*)>(dlsym(RTLD_NEXT, "fstat64"));
    return shrink(fd, st, real(fd, st));
}

} // extern "C"

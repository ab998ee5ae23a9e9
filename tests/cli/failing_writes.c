/* Makes writes to one file fail, from outside the program, as a failing card would: preloaded into
 * vorendal-card (LD_PRELOAD), it fails the Nth pwrite to the file named by VORENDAL_FAIL_PATH with EIO
 * (VORENDAL_FAIL_WRITE=N), or every pwrite to it from the Nth on (VORENDAL_FAIL_FROM=N); or kills the program
 * (SIGKILL, as a power cut or a pulled card would end it) at the Nth pwrite, before it reaches the file
 * (VORENDAL_KILL_WRITE=N). Writes to other files go through. With VORENDAL_COUNT_WRITES naming a file, the
 * number of pwrites to the file is written there when a program that made any ends. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static long counted;

static int failing(int fd) {
    const char* path = getenv("VORENDAL_FAIL_PATH");
    if (!path) return 0;
    char link[64], target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return 0;
    target[n] = '\0';
    if (strcmp(target, path) != 0) return 0;
    ++counted;
    const char* kill_at = getenv("VORENDAL_KILL_WRITE");
    if (kill_at && counted == atol(kill_at)) raise(SIGKILL);
    const char* at = getenv("VORENDAL_FAIL_WRITE");
    const char* from = getenv("VORENDAL_FAIL_FROM");
    return (at && counted == atol(at)) || (from && counted >= atol(from));
}

__attribute__((destructor)) static void reportCount(void) {
    const char* out = getenv("VORENDAL_COUNT_WRITES");
    /* Only a process that wrote to the file reports: a program the tool starts in the background (which
     * inherits the preload) must not overwrite the tool's count with its own nothing. */
    if (!out || counted == 0) return;
    FILE* f = fopen(out, "w");
    if (!f) return;
    fprintf(f, "%ld\n", counted);
    fclose(f);
}

typedef ssize_t (*pwrite_fn)(int, const void*, size_t, off_t);

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    static pwrite_fn real;
    if (!real) real = (pwrite_fn)dlsym(RTLD_NEXT, "pwrite");
    if (failing(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd, buf, count, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off_t offset) {
    static pwrite_fn real;
    if (!real) real = (pwrite_fn)dlsym(RTLD_NEXT, "pwrite64");
    if (failing(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd, buf, count, offset);
}

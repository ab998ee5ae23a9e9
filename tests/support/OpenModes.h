// How a process holds a file open, read from the system itself (Linux: /proc/self/fd and fcntl), so a
// test can tell that a device was opened for reading only even as root, whom permissions do not stop.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <string>
#include <unistd.h>
#include <vector>

// The access modes (O_RDONLY, O_WRONLY or O_RDWR) of every descriptor this process holds on `path`.
inline std::vector<int> openModesOf(const std::string& path) {
    std::vector<int> modes;
    char wanted[PATH_MAX];
    if (!::realpath(path.c_str(), wanted)) return modes;
    DIR* d = ::opendir("/proc/self/fd");
    if (!d) return modes;
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const std::string link = std::string("/proc/self/fd/") + e->d_name;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        if (n <= 0) continue;
        target[n] = '\0';
        if (std::string(target) != wanted) continue;
        const int flags = ::fcntl(std::stoi(e->d_name), F_GETFL);
        if (flags >= 0) modes.push_back(flags & O_ACCMODE);
    }
    ::closedir(d);
    return modes;
}

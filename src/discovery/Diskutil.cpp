// The real diskutil: the program run with its output captured, and the file system's mount points.
// Windows has neither, and its sector server scans drives instead.
#include "Diskutil.h"

#ifndef _WIN32

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
// Runs an external program and returns its standard output, and answers mount point questions from
// the file system alone. A run goes through a pipe in a fixed order: spawn, close the parent's
// write end, read to the end, then wait for the exit status. Output is returned only after exit
// status 0; other outcomes throw DiskutilError naming the command.
extern char** environ;

std::string SystemDiskutil::run(const std::vector<std::string>& args) {
    std::string command = program_;
    for (const std::string& a : args)
        command += " " + a;

    int fds[2];
    if (::pipe(fds) != 0) throw DiskutilError("cannot run " + command + ": " + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes into the pipe as its standard output, then drops both original descriptors.
    // Standard error is not redirected.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program_.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // posix_spawnp returns the error number itself, so the message uses rc and not errno.
    if (rc != 0) {
        ::close(fds[0]);
        throw DiskutilError("cannot run " + command + ": " + std::strerror(rc));
    }

    std::string out;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // Zero means that the write ends are closed. Reading to that point before waiting matters:
        // a child that fills the pipe would block, and waiting for it first would never end.
        if (n <= 0) break;
        out.append(buf, std::size_t(n));
    }
    ::close(fds[0]);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw DiskutilError("cannot wait for " + command + ": " + std::strerror(errno));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return out;
    if (WIFEXITED(status))
        throw DiskutilError(command + " failed with exit status " + std::to_string(WEXITSTATUS(status)));
    throw DiskutilError(command + " was ended by a signal");
}

bool SystemDiskutil::isMountPoint(const std::string& path) {
    // A mount point lies on another device than its parent, or is its own parent (the root).
    struct stat self, parent;
    if (::lstat(path.c_str(), &self) != 0 || S_ISLNK(self.st_mode)) return false;
    if (::lstat((path + "/..").c_str(), &parent) != 0) return false;
    // For the root, ".." is the root itself, so device and inode both match. An ordinary folder
    // shares the device but not the inode.
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

void SystemDiskutil::pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

#endif

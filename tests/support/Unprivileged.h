// Checks that a permission stops something, run as a user whom permissions stop. Root passes every
// permission check (a file of mode 0444 opens for writing, an unwritable folder takes new files), so
// such a check proves nothing as root. As root, unprivileged::run runs the check in a child process that
// has become the user nobody; anyone else runs it right here, as the user they are.
//
//     ASSERT_EQ(::chmod(image.c_str(), 0444), 0);
//     const unprivileged::Reach reach(image); // the folders above the image, searchable for nobody
//     unprivileged::run([&] {
//         EXPECT_THROW(PhysicalDisk(image, PhysicalDisk::Access::ReadWrite), diskio::IOError);
//     });
//
// What the check asserts is carried back: every failed assertion of it fails the running test at the
// assertion's own file and line, and run returns whether the check passed. A folder the check must write
// into (one for temporary files) is handed to nobody with handOver; Reach opens the way to it too.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace unprivileged {

// nobody and nogroup.
inline constexpr uid_t USER = 65534;
inline constexpr gid_t GROUP = 65534;

// Whether checks of permissions must move to another user here: root passes them all.
inline bool needed() {
    return ::geteuid() == 0;
}

// Opens the way to a path for the user while it lives: every folder above the path that others may not
// search (a private temporary folder made by mkdtemp has mode 0700) gets the search permission for others,
// and its own mode back when the object goes. Searching only: the user still cannot list those folders.
// The path's own permissions stay the test's to choose. Does nothing unless needed().
class Reach {
  public:
    explicit Reach(const std::filesystem::path& path) {
        if (!needed()) return;
        const std::filesystem::path absolute = std::filesystem::absolute(path);
        for (std::filesystem::path dir = absolute.parent_path();; dir = dir.parent_path()) {
            struct stat st {};
            if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && !(st.st_mode & S_IXOTH)) {
                if (::chmod(dir.c_str(), (st.st_mode & 07777) | S_IXOTH) != 0)
                    throw std::system_error(errno, std::generic_category(), "chmod " + dir.string());
                changed_.emplace_back(dir, st.st_mode & 07777);
            }
            if (dir == dir.parent_path()) break;
        }
    }
    ~Reach() {
        for (auto it = changed_.rbegin(); it != changed_.rend(); ++it)
            ::chmod(it->first.c_str(), it->second); // gone already: nothing to give back
    }
    Reach(const Reach&) = delete;
    Reach& operator=(const Reach&) = delete;

  private:
    std::vector<std::pair<std::filesystem::path, mode_t>> changed_;
};

// Gives path, and everything in it when it is a folder, to the user: for what the check must write (its
// own folder for temporary files). The test, as root, still reads and removes it all. Does nothing unless
// needed().
inline void handOver(const std::filesystem::path& path) {
    if (!needed()) return;
    auto give = [](const std::filesystem::path& p) {
        if (::lchown(p.c_str(), USER, GROUP) != 0)
            throw std::system_error(errno, std::generic_category(), "chown " + p.string());
    };
    give(path);
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path))) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        give(entry.path());
}

namespace detail {

// One assertion of a check: where it was made and what it said; a skip counts as a failure.
struct Outcome {
    std::string file;
    int line = -1;
    std::string message;
};

// Runs check with its assertions on this thread caught rather than recorded, and returns those that
// failed. An exception out of check, and a skip inside it, are failures too.
inline std::vector<Outcome> capture(const std::function<void()>& check) {
    ::testing::TestPartResultArray parts;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &parts);
        try {
            check();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the check threw: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "the check threw something that is no std::exception";
        }
    }
    std::vector<Outcome> out;
    for (int i = 0; i < parts.size(); ++i) {
        const ::testing::TestPartResult& part = parts.GetTestPartResult(i);
        if (part.passed()) continue;
        out.push_back({part.file_name() ? part.file_name() : "", part.line_number(),
                       (part.skipped() ? "a check may not skip: " : "") + std::string(part.message())});
    }
    return out;
}

inline void writeAll(int fd, const std::string& data) {
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += std::size_t(n);
    }
}

// Outcomes as text for the pipe: their number, then file, line and message of each, every field ended
// by a NUL. The number comes first so that a child that ended inside the check (exit() called in it)
// cannot pass for one that reported no failure.
inline std::string encode(const std::vector<Outcome>& outcomes) {
    std::string s = std::to_string(outcomes.size()) + '\0';
    for (const Outcome& o : outcomes)
        s += o.file + '\0' + std::to_string(o.line) + '\0' + o.message + '\0';
    return s;
}

// The outcomes of a report; nothing when it is not a whole one.
inline std::optional<std::vector<Outcome>> decode(const std::string& s) {
    std::vector<std::string> fields;
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t end = s.find('\0', pos);
        if (end == std::string::npos) return std::nullopt;
        fields.push_back(s.substr(pos, end - pos));
        pos = end + 1;
    }
    if (fields.empty() || fields.size() != 1 + 3 * std::strtoull(fields[0].c_str(), nullptr, 10))
        return std::nullopt;
    std::vector<Outcome> out;
    for (std::size_t i = 1; i + 2 < fields.size(); i += 3)
        out.push_back({fields[i], std::atoi(fields[i + 1].c_str()), fields[i + 2]});
    return out;
}

// As root: check in a child process that has become nobody. Returns its failures, and one more when the
// child could not become nobody or did not end by itself.
inline std::vector<Outcome> runInChild(const std::function<void()>& check) {
    int fds[2];
    if (::pipe(fds) != 0) return {{"", -1, "pipe: " + std::string(std::strerror(errno))}};
    // Not passed on to programs the check starts, which would keep the pipe open.
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    // Nothing buffered is written twice, once by each process.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int err = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return {{"", -1, "fork: " + std::string(std::strerror(err))}};
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::vector<Outcome> failures;
        // The groups first, while root may still change them; root must then be out of reach.
        if (::setgroups(0, nullptr) != 0 || ::setgid(GROUP) != 0 || ::setuid(USER) != 0)
            failures.push_back(
                {"", -1, "cannot become user " + std::to_string(USER) + ": " + std::strerror(errno)});
        else if (::setuid(0) == 0 || ::geteuid() != USER || ::getegid() != GROUP)
            failures.push_back({"", -1, "the child is still root"});
        else
            failures = capture(check);
        writeAll(fds[1], encode(failures));
        std::fflush(nullptr);
        // No exit handlers, no destructors of the test program's objects: they belong to the parent.
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        report.append(buf, std::size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const std::optional<std::vector<Outcome>> reported = decode(report);
    std::vector<Outcome> failures = reported.value_or(std::vector<Outcome>{});
    const std::string who = "the check, run as user " + std::to_string(USER) + ", ";
    if (WIFSIGNALED(status))
        failures.push_back({"", -1,
                            who + "was ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                                strsignal(WTERMSIG(status)) + ")"});
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failures.push_back({"", -1, who + "ended with status " + std::to_string(WEXITSTATUS(status))});
    else if (!reported)
        failures.push_back({"", -1, who + "ended without a report (exit() inside the check?)"});
    return failures;
}

} // namespace detail

// Runs check as the user when needed(), else right here; returns whether it passed. Each failed
// assertion of check fails the running test at the assertion's place (as the user: a child process, a
// copy of this one made by fork, which becomes nobody before it calls check and carries its assertions
// back through a pipe). An exception out of check, a skip and, in the child, a crash are failures too.
// Only the assertions made on the calling thread are carried back. Only the calling thread runs in the
// child: check may start threads and processes of its own but must not wait for the test's others.
inline bool run(const std::function<void()>& check) {
    const bool child = needed();
    const std::vector<detail::Outcome> failures = child ? detail::runInChild(check) : detail::capture(check);
    for (const detail::Outcome& f : failures) {
        const std::string who = child ? "as user " + std::to_string(USER) + ": " : "";
        if (f.file.empty())
            ADD_FAILURE() << who << f.message;
        else
            ADD_FAILURE_AT(f.file.c_str(), f.line) << who << f.message;
    }
    return failures.empty();
}

} // namespace unprivileged

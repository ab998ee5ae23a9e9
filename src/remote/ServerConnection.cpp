/*
 * Starts the sector server as a detached process and polls it until it answers. connect() probes
 * first and reaches the start hook only when that probe fails, so a server that is already running
 * is reused. After a start, probes and pauses alternate, and the public counters and the connected
 * flag record the progress. Both hooks can be replaced by the caller; the defaults are
 * startDetached() and a real sleep.
 */
#include "ServerConnection.h"

#include "Log.h"
#include "Win32Path.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif
extern char** environ;
#endif

namespace {

#ifdef _WIN32
using diskio::win32::modulePath;
using diskio::win32::quoteArgument;
using diskio::win32::widen;
#endif

std::filesystem::path executableDir() {
#if defined(_WIN32)
    const std::wstring path = modulePath();
    return path.empty() ? std::filesystem::path() : std::filesystem::path(path).parent_path();
#elif defined(__APPLE__)
    // The call with size 0 only stores the needed length, terminator included, in size; the second
    // call fills the buffer. Cutting at the first null keeps padding out of the path.
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0) return {};
    path.resize(std::strlen(path.c_str()));
    return std::filesystem::path(path).parent_path();
#else
    // On failure the error_code overload gives an empty path instead of throwing, and
    // defaultServerProgram() then yields the bare program name.
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
#endif
}

} // namespace

std::string defaultServerProgram() {
#ifdef _WIN32
    const std::u8string s = (executableDir() / "RPCServer.exe").u8string();
#else
    const std::u8string s = (executableDir() / "RPCServer").u8string();
#endif
    // A char8_t string does not convert to std::string, so the UTF-8 units are copied one by one.
    return std::string(s.begin(), s.end());
}

ProcessHandle startDetached(const std::string& program, const std::vector<std::string>& arguments) {
#ifdef _WIN32
    // The program is quoted in as the first argument as well, because the new process takes its
    // argv[0] from this line. The string must stay writable: CreateProcessW may modify the buffer
    // it is given.
    std::wstring commandLine = quoteArgument(widen(program));
    for (const std::string& a : arguments)
        commandLine += L" " + quoteArgument(widen(a));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // No inherited handles and a console of its own that nobody shows or reads.
    if (!::CreateProcessW(widen(program).c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                          CREATE_NO_WINDOW | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup, &info))
        throw std::runtime_error("Cannot start " + program + ": error " + std::to_string(::GetLastError()));
    ::CloseHandle(info.hThread);
    // The thread handle is closed at once, but the process handle stays open and passes to the
    // caller.
    return ProcessHandle(info.hProcess);
#else
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A process group of its own: a Ctrl+C meant for the application does not reach the server.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    std::vector<char*> argv;
    // The argv entries point into program and arguments, which therefore have to stay unchanged
    // until posix_spawn returns.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number, so the text comes from rc and not from errno.
    if (rc != 0) throw std::runtime_error("Cannot start " + program + ": " + std::strerror(rc));
    return ProcessHandle(pid);
#endif
}

ServerConnection::ServerConnection(std::string program, std::vector<std::string> arguments, Hooks hooks)
    : program_(std::move(program)), arguments_(std::move(arguments)), hooks_(std::move(hooks)) {
    // The default hook captures this, which stays valid because the class cannot be copied.
    if (!hooks_.start) hooks_.start = [this] { return startDetached(program_, arguments_); };
    if (!hooks_.pause)
        hooks_.pause = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
}

bool ServerConnection::probe(RemoteDisk& server, const char* failurePrefix) {
    ++probes;
    try {
        diskio::logLine(server.getCurrentTime());
        connected = true;
    } catch (const std::exception& e) {
        // A refused call (another user's server, a stale secret) counts as no answer.
        diskio::logLine(failurePrefix + std::string(e.what()));
    }
    return connected;
}

bool ServerConnection::connect(RemoteDisk& server) {
    if (probe(server, "Error ")) return true;
    try {
        process = hooks_.start();
    } catch (const std::exception& e) {
        // A failed start is not final: process stays empty and the loop still probes, so a server
        // started by other means can be found.
        diskio::logLine(std::string("Error ") + e.what());
    }
    // With TIMEOUT at 10 and timeout starting at 0, the loop makes 11 probes, each failure
    // followed by a pause, and gives up when timeout reaches 11. With the probe before the start,
    // that is 12 probes in all.
    while (!connected) {
        if (timeout > TIMEOUT) return false;
        if (probe(server, "ERROR: ")) break;
        hooks_.pause(1.0);
        ++timeout;
    }
    return true;
}

// A private PulseAudio server for the preview tests: one null sink whose monitor can be recorded, the native
// protocol on a socket in a temporary folder, no D-Bus and no sound card. Starting it points this process at
// it (PULSE_SERVER) and moves HOME and XDG_CONFIG_HOME into the temporary folder, so neither the server nor a
// client writes into the user's home. The server dies with the test process (parent-death signal) even when
// the test crashes or is killed, and stop() ends it with SIGTERM (SIGKILL if it does not go). The folder of
// a test process that died is removed by the next one.
#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

class PrivatePulseAudio {
  public:
    static constexpr const char* SINK = "preview_test";

    PrivatePulseAudio() = default;
    PrivatePulseAudio(const PrivatePulseAudio&) = delete;
    PrivatePulseAudio& operator=(const PrivatePulseAudio&) = delete;
    ~PrivatePulseAudio() { stop(); }

    // Starts the server and waits (at most a minute) until it takes connections. Throws when it cannot.
    void start() {
        const char* tmp = std::getenv("TMPDIR");
        const std::string root = tmp && *tmp ? tmp : "/tmp";
        removeLeftovers(root);
        std::string tmpl = root + "/" + PREFIX + std::to_string(::getpid()) + "-XXXXXX";
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = tmpl;
        const std::string home = dir_ + "/home";
        const std::string runtime = dir_ + "/pa";
        std::filesystem::create_directories(home + "/.config");
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        socket_ = runtime + "/pulse.sock";
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        ::setenv("PULSE_RUNTIME_PATH", runtime.c_str(), 1);
        ::setenv("PULSE_STATE_PATH", (runtime + "/state").c_str(), 1);
        ::unsetenv("PULSE_SERVER");

        std::vector<std::string> args{"pulseaudio",
                                      "-n",
                                      "--daemonize=no",
                                      "--exit-idle-time=-1",
                                      "--disallow-exit",
                                      "-L",
                                      std::string("module-null-sink sink_name=") + SINK,
                                      "-L",
                                      "module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string log = dir_ + "/pulseaudio.log";
        const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (logFd < 0) throw std::runtime_error("cannot create " + log);
        const pid_t parent = ::getpid();

        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            // Only async-signal-safe calls from here to exec.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);
            ::dup2(logFd, STDOUT_FILENO);
            ::dup2(logFd, STDERR_FILENO);
            ::execvp("pulseaudio", argv.data());
            ::_exit(127);
        }
        ::close(logFd);

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!acceptsConnections()) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                throw std::runtime_error("pulseaudio did not start:\n" + logText());
            }
            if (std::chrono::steady_clock::now() > deadline) {
                stop();
                throw std::runtime_error("pulseaudio did not open its socket within a minute:\n" + logText());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::setenv("PULSE_SERVER", serverAddress().c_str(), 1);
    }

    // Ends the server and removes its folder; safe to call more than once.
    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            int status = 0;
            while (::waitpid(pid_, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > deadline) {
                    ::kill(pid_, SIGKILL);
                    ::waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            pid_ = -1;
        }
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
            dir_.clear();
        }
    }

    bool running() const { return pid_ > 0; }
    std::string serverAddress() const { return "unix:" + socket_; }
    static QString monitorSource() { return QString::fromLatin1(SINK) + QStringLiteral(".monitor"); }
    std::string logText() const {
        std::ifstream in(dir_ + "/pulseaudio.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private:
    static constexpr const char* PREFIX = "vorendal-pulse-";

    // The folders of test processes that died without cleaning up (a crash, a kill): named after their pid.
    static void removeLeftovers(const std::string& root) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(PREFIX, 0) != 0) continue;
            const long pid = std::strtol(name.c_str() + std::strlen(PREFIX), nullptr, 10);
            if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), ec);
        }
    }

    bool acceptsConnections() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, socket_.c_str(), sizeof(addr.sun_path) - 1);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
        ::close(fd);
        return ok;
    }

    pid_t pid_ = -1;
    std::string dir_;
    std::string socket_;
};

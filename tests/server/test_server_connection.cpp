// The application's side of reaching the sector server: a server that answers is used as it is;
// one that does not is started (detached) and awaited with at most eleven probes after the start;
// a refusal counts as no answer.
#include "ServerTestSupport.h"

#include "Log.h"
#include "RemoteDisk.h"
#include "ServerConnection.h"

#include <fstream>
#include <regex>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

using namespace std::chrono_literals;

namespace {

// A loopback port nobody listens on (the socket that found it is closed again).
int unusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sin;
    ::bind(fd, reinterpret_cast<sockaddr*>(&sin), sizeof sin);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sin), &len);
    ::close(fd);
    return ntohs(sin.sin_port);
}

// Pauses for seconds, as the application does between probes, but ends the pause as soon as
// something listens on port: the probes then wait for the server to come up however long its
// start takes within the application's own limit, never for a fixed short time.
void pauseUntilListening(int port, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_port = htons(static_cast<unsigned short>(port));
        sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool listening = ::connect(fd, reinterpret_cast<sockaddr*>(&sin), sizeof sin) == 0;
        ::close(fd);
        if (listening || std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(20ms);
    }
}

// The diagnostic lines written while it lives, instead of printed.
struct LogLines {
    LogLines() {
        diskio::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { diskio::setLogSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    std::string text() const {
        std::string all;
        for (const std::string& l : lines)
            all += l + "\n";
        return all;
    }
    std::vector<std::string> lines;
};

// The command line of a running process, from its /proc folder.
std::vector<std::string> argumentsOf(const std::string& procDir) {
    std::ifstream in(procDir + "/cmdline", std::ios::binary);
    std::vector<std::string> out;
    for (std::string a; std::getline(in, a, '\0');)
        out.push_back(a);
    return out;
}

// Reaps (or, after the time limit, kills) a process that a ServerConnection started.
struct Reaper {
    pid_t pid = -1;
    std::optional<int> wait(std::chrono::milliseconds limit = 30s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (pid > 0) {
            int st = 0;
            if (::waitpid(pid, &st, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
            }
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }
    ~Reaper() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

} // namespace

TEST_F(ServerTest, AServerThatAnswersIsUsedWithoutStartingOneOrPausing) {
    startServer();
    int starts = 0;
    std::vector<double> pauses;
    ServerConnection link(
        "not-run", {}, {[&] { return ++starts, ProcessHandle(0); }, [&](double s) { pauses.push_back(s); }});
    RemoteDisk server(secret, port);
    EXPECT_TRUE(link.connect(server));
    EXPECT_TRUE(link.connected);
    EXPECT_EQ(link.probes, 1);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(pauses.empty());
    EXPECT_FALSE(link.process);
}

TEST_F(ServerTest, ASilentServerIsStartedDetachedAndAwaited) {
    const int p = unusedPort();
    std::vector<double> pauses;
    ServerConnection link(RPCSERVER_PATH, serverArgs(p), {{}, [&](double s) {
                                                              pauses.push_back(s);
                                                              pauseUntilListening(p, s);
                                                          }});
    RemoteDisk server(secret, p);
    LogLines log;
    const bool connected = link.connect(server);
    Reaper reaper{link.process ? pid_t(*link.process) : -1};
    ASSERT_TRUE(connected);
    ASSERT_TRUE(link.process) << "the server was started";
    // Every pause is the application's second, and the server answered before the probes ran out.
    EXPECT_EQ(pauses, std::vector<double>(pauses.size(), 1.0));
    EXPECT_LE(pauses.size(), std::size_t(ServerConnection::TIMEOUT));
    // Probe by probe, as the log has them: the one before the start failed ("Error "), then one after the
    // start and one after each pause, all failing ("ERROR: ") but the last, which printed the server's time.
    ASSERT_EQ(log.lines.size(), pauses.size() + 2) << log.text();
    EXPECT_TRUE(log.lines.front().starts_with("Error ")) << log.text();
    for (std::size_t i = 1; i + 1 < log.lines.size(); ++i)
        EXPECT_TRUE(log.lines[i].starts_with("ERROR: ")) << log.text();
    EXPECT_TRUE(std::regex_search(log.lines.back(), std::regex("^[0-9]{8}T[0-9]{2}:?[0-9]{2}:?[0-9]{2}")))
        << log.text();
    EXPECT_EQ(link.probes, int(log.lines.size()));
    EXPECT_EQ(link.timeout, int(pauses.size())) << "the failed probes after the start";
#ifdef __linux__
    // Detached: the server program with the arguments given, in a process group of its own (a Ctrl+C
    // meant for the application does not reach it), its standard input, output and error the null device.
    const std::string proc = "/proc/" + std::to_string(*link.process);
    std::vector<std::string> commandLine{RPCSERVER_PATH};
    for (const std::string& a : serverArgs(p))
        commandLine.push_back(a);
    EXPECT_EQ(argumentsOf(proc), commandLine);
    EXPECT_EQ(::getpgid(pid_t(*link.process)), pid_t(*link.process));
    EXPECT_NE(::getpgid(pid_t(*link.process)), ::getpgid(0));
    for (int fd = 0; fd <= 2; ++fd) {
        std::error_code ec;
        EXPECT_EQ(std::filesystem::read_symlink(proc + "/fd/" + std::to_string(fd), ec).string(), "/dev/null")
            << "descriptor " << fd << " " << ec.message();
    }
#endif
    EXPECT_EQ(server.getSize(), std::int64_t(cardBytes()));
    server.closeDisk();
    EXPECT_EQ(reaper.wait(), std::optional<int>(0));
}

struct SilentCase {
    const char* name;
    bool serverWithOtherSecret;
};

class ServerNeverAnswers : public ServerTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(ServerNeverAnswers, GivesUpAfterElevenFailedProbesAfterTheStart) {
    int p = unusedPort();
    if (GetParam().serverWithOtherSecret) {
        startServer();
        p = port;
    }
    int starts = 0;
    std::vector<double> pauses;
    ServerConnection link(
        "not-run", {}, {[&] { return ++starts, ProcessHandle(0); }, [&](double s) { pauses.push_back(s); }});
    RemoteDisk server(GetParam().serverWithOtherSecret ? std::string(secret.size(), '0') : secret, p);
    EXPECT_FALSE(link.connect(server));
    EXPECT_FALSE(link.connected);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(link.probes, 12);
    EXPECT_EQ(link.timeout, 11);
    EXPECT_EQ(pauses, std::vector<double>(11, 1.0));
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerNeverAnswers,
                         ::testing::Values(SilentCase{"NoServer", false},
                                           SilentCase{"ServerRefusesTheSecret", true}),
                         [](const auto& info) { return std::string(info.param.name); });

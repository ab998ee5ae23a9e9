// Running the real sector server in tests: the RPCServer program started on a card image at a
// free loopback port (port 0: the server prints the port it got), its output read line by line,
// and calls made with Python's standard xmlrpc.client through rpc_client.py. Every server a test
// starts is stopped when its ServerProcess goes away (and dies with the test process on Linux).
#pragma once

#include "CardImage.h"
#include "SharedSecret.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <sys/prctl.h>
#endif

class ServerProcess {
  public:
    explicit ServerProcess(const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe");
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> all{RPCSERVER_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
#ifdef __linux__
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
            ::dup2(fds[1], 1);
            ::dup2(fds[1], 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~ServerProcess() {
        stop();
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Reads output until a line holding text has arrived; false when the time runs out or the
    // output ends first.
    bool waitForLine(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (output_.find(text) != std::string::npos) return true;
            if (out_ < 0) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            readSome(left);
        }
    }

    // The port of the first "Serving XML-RPC on localhost port N" line; 0 when none came.
    int port(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        static const std::string marker = "Serving XML-RPC on localhost port ";
        if (!waitForLine(marker, limit)) return 0;
        return std::atoi(output_.c_str() + output_.find(marker) + marker.size());
    }

    // Waits for the process to end and returns its exit status (-1 for a signal); nothing when
    // it is still running after limit.
    std::optional<int> waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!status_) {
            int st = 0;
            const pid_t r = ::waitpid(pid_, &st, WNOHANG);
            if (r == pid_) {
                status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            readSome(std::chrono::milliseconds(20));
        }
        while (readSome(std::chrono::milliseconds(0))) {
        }
        return status_;
    }

    void signal(int sig) {
        if (pid_ > 0 && !status_) ::kill(pid_, sig);
    }

    bool running() {
        return !status_ && ::waitpid(pid_, nullptr, WNOHANG) == 0;
    }

    void stop() {
        if (pid_ <= 0) return;
        if (!status_) {
            ::kill(pid_, SIGTERM);
            if (!waitForExit(std::chrono::seconds(5))) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
                status_ = -1;
            }
        }
        if (out_ >= 0) ::close(out_);
        out_ = -1;
        pid_ = -1;
    }

    const std::string& output() const {
        return output_;
    }
    std::size_t count(const std::string& line) const {
        std::size_t n = 0;
        for (std::size_t pos = 0; (pos = output_.find(line, pos)) != std::string::npos; pos += line.size())
            ++n;
        return n;
    }

  private:
    // Reads what arrives within wait; false when nothing came (time-out, or the output ended).
    bool readSome(std::chrono::milliseconds wait) {
        if (out_ < 0) {
            std::this_thread::sleep_for(wait);
            return false;
        }
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, int(wait.count())) <= 0) return false;
        char buf[4096];
        const ssize_t n = ::read(out_, buf, sizeof buf);
        if (n <= 0) {
            ::close(out_);
            out_ = -1;
            return false;
        }
        output_.append(buf, std::size_t(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
    std::optional<int> status_;
};

// One answer of rpc_client.py.
struct RpcAnswer {
    QJsonObject json;
    bool isResult() const { return json.contains("result"); }
    bool isFault() const { return json.contains("fault"); }
    bool isHttpError() const { return json.contains("http_error"); }
    bool isConnectionError() const { return json.contains("connection_error"); }
    QJsonValue result() const { return json.value("result"); }
    int faultCode() const { return json.value("fault").toObject().value("code").toInt(); }
    QString faultString() const { return json.value("fault").toObject().value("string").toString(); }
    std::string text() const {
        return QJsonDocument(json).toJson(QJsonDocument::Compact).left(400).toStdString();
    }
};

// Runs rpc_client.py with the arguments (and standard input) and returns what it printed.
inline QJsonDocument runRpcScript(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(PYTHON_EXECUTABLE), QStringList{QStringLiteral(RPC_CLIENT_SCRIPT)} + args);
    if (!p.waitForStarted(10000)) throw std::runtime_error("python did not start");
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        throw std::runtime_error("rpc_client.py did not finish");
    }
    const QByteArray out = p.readAllStandardOutput();
    const QJsonDocument doc = QJsonDocument::fromJson(out);
    if (doc.isNull())
        throw std::runtime_error("rpc_client.py printed no answer: " + out.toStdString() +
                                 p.readAllStandardError().toStdString());
    return doc;
}

inline RpcAnswer runRpcClient(const QStringList& args) {
    return {runRpcScript(args).object()};
}

// Several requests in one run of the script (starting Python is the slow part).
inline std::vector<RpcAnswer> runRpcBatch(const QJsonArray& requests) {
    const QJsonArray answers =
        runRpcScript({"batch"}, QJsonDocument(requests).toJson(QJsonDocument::Compact)).array();
    std::vector<RpcAnswer> out;
    for (const QJsonValue& a : answers)
        out.push_back({a.toObject()});
    if (out.size() != std::size_t(requests.size()))
        throw std::runtime_error("rpc_client.py answered fewer requests");
    return out;
}

inline QJsonObject callRequest(const QString& url, const QString& method, const QJsonArray& params = {}) {
    return QJsonObject{{"op", "call"}, {"url", url}, {"method", method}, {"params", params}};
}

inline QJsonObject bytesParam(const Bytes& b) {
    return QJsonObject{
        {"$bytes", QString::fromLatin1(
                       QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())).toBase64())}};
}

inline Bytes bytesOfResult(const QJsonValue& v) {
    const QByteArray raw = QByteArray::fromBase64(v.toObject().value("$bytes").toString().toLatin1());
    return Bytes(raw.begin(), raw.end());
}

inline Bytes readFileBytes(const std::string& path, std::uint64_t offset, std::size_t size) {
    Bytes out(size);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("open " + path);
    const ssize_t n = ::pread(fd, out.data(), size, off_t(offset));
    ::close(fd);
    if (n != ssize_t(size)) throw std::runtime_error("short read of " + path);
    return out;
}

// A digest of a whole file, to show that nothing in it changed.
inline std::size_t fileDigest(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("open " + path);
    std::size_t h = 0;
    std::string buf(std::size_t(1) << 20, '\0');
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n <= 0) break;
        h = h * 1099511628211ull ^
            std::hash<std::string_view>{}(std::string_view(buf.data(), std::size_t(n)));
    }
    ::close(fd);
    return h;
}

// A formatted card image, a secret in a private folder, and the helpers to start servers on the
// card and to call them.
class ServerTest : public ::testing::Test {
  public:
    static constexpr std::uint32_t SLOTS = 3;
    static constexpr std::uint32_t SLOT_MB = 32; // slot 1's loop-1 layers hold 8192 sectors
    static std::uint64_t cardBytes() {
        return CardImage::PARTITION_BYTES + (std::uint64_t(SLOTS) * SLOT_MB + 1) * CardImage::MiB;
    }

  protected:
    void SetUp() override {
        card = std::make_unique<CardImage>(CardImage::formatted(cardBytes(), SLOTS, SLOT_MB));
        char tmpl[] = "/tmp/vorendal-secret-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        secretDir = tmpl;
        secretFile = (secretDir / "vorendal" / "rpc-secret").string();
        secret = rpcauth::loadOrCreateSecret(secretFile);
    }
    void TearDown() override {
        for (auto& s : servers) {
            s->stop();
            EXPECT_EQ(s->output().find("Sanitizer"), std::string::npos) << s->output();
        }
        servers.clear();
        std::error_code ec;
        std::filesystem::remove_all(secretDir, ec);
    }

    std::vector<std::string> serverArgs(int port = 0, const std::string& cardPath = {}) const {
        return {"--card",        cardPath.empty() ? card->path() : cardPath,
                "--port",        std::to_string(port),
                "--secret-file", secretFile,
                "--pause",       "0.05"};
    }

    // Starts a server on the card and waits until it serves; its port goes to port.
    ServerProcess& startServer() {
        servers.push_back(std::make_unique<ServerProcess>(serverArgs()));
        ServerProcess& s = *servers.back();
        port = s.port();
        if (port == 0) ADD_FAILURE() << "the server did not start serving: " << s.output();
        return s;
    }

    // The server's address with the secret as password; another password, or none at all (nullopt).
    // Calls go to /RPC2 unless another request path is given.
    QString url(const std::string& path = "/RPC2") const { return urlWith(secret, path); }
    QString urlWith(const std::optional<std::string>& password, const std::string& path = "/RPC2") const {
        const std::string where = "127.0.0.1:" + std::to_string(port) + path;
        return QString::fromStdString(password ? "http://vorendal:" + *password + "@" + where
                                               : "http://" + where);
    }

    RpcAnswer call(const QString& method, const QJsonArray& params = {}, const QString& withUrl = {}) {
        return runRpcBatch(QJsonArray{callRequest(withUrl.isEmpty() ? url() : withUrl, method, params)})
            .front();
    }

    std::unique_ptr<CardImage> card;
    std::filesystem::path secretDir;
    std::string secretFile;
    std::string secret;
    int port = 0;
    std::vector<std::unique_ptr<ServerProcess>> servers;
};

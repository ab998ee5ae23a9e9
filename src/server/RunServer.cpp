#include "RunServer.h"

#include "DiskErrors.h"
#include "ExampleService.h"
#include "Log.h"
#include "RemoteDisk.h"
#include "ServedMethods.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <xmlrpc-c/registry.hpp>
#include <xmlrpc-c/server_abyss.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace {

// How long the server waits for a connected client to send its whole request, in seconds; a
// client that connects and stays silent cannot hold the single serving thread longer.
constexpr unsigned REQUEST_TIMEOUT_SECONDS = 15;
// How often the quit flag and the keyboard interrupt are looked at while no request comes.
constexpr int POLL_MILLISECONDS = 100;

void pause(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

#ifdef _WIN32
using NativeSocket = SOCKET;
constexpr NativeSocket NO_SOCKET = INVALID_SOCKET;
int lastSocketError() {
    return ::WSAGetLastError();
}
void closeSocket(NativeSocket s) {
    ::closesocket(s);
}
void startSockets() {
    static const bool started = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started) throw SocketError(lastSocketError(), "Winsock could not be started");
}
#else
using NativeSocket = int;
constexpr NativeSocket NO_SOCKET = -1;
int lastSocketError() {
    return errno;
}
void closeSocket(NativeSocket s) {
    ::close(s);
}
void startSockets() {}
#endif

// The listening socket of one pass, bound to the loopback address only. xmlrpc-c serves from it
// (socketFd), and the pass polls it so it can look at the quit flag between requests.
class ListeningSocket {
  public:
    explicit ListeningSocket(int port) {
        startSockets();
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ == NO_SOCKET) throw SocketError(lastSocketError(), "socket");
#ifdef _WIN32
        // Windows' SO_REUSEADDR would let a second socket take the port from a listening one.
        BOOL exclusive = TRUE;
        ::setsockopt(fd_, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive),
                     sizeof exclusive);
#else
        int reuse = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
#endif
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_port = htons(static_cast<unsigned short>(port));
        sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&sin), sizeof sin) != 0 || ::listen(fd_, 16) != 0) {
            const int code = lastSocketError();
            closeSocket(fd_);
            throw SocketError(code, "Cannot listen on 127.0.0.1 port " + std::to_string(port));
        }
        socklen_t len = sizeof sin;
        port_ = ::getsockname(fd_, reinterpret_cast<sockaddr*>(&sin), &len) == 0 ? ntohs(sin.sin_port) : port;
    }
    ~ListeningSocket() {
        closeSocket(fd_);
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    NativeSocket fd() const {
        return fd_;
    }
    int port() const {
        return port_;
    }

    // True when a connection is waiting; false after the time-out or an interruption.
    bool waitForConnection(int milliseconds) {
#ifdef _WIN32
        WSAPOLLFD p{};
        p.fd = fd_;
        p.events = POLLRDNORM;
        return ::WSAPoll(&p, 1, milliseconds) > 0 && (p.revents & POLLRDNORM);
#else
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, milliseconds) > 0 && (p.revents & POLLIN);
#endif
    }

  private:
    NativeSocket fd_ = NO_SOCKET;
    int port_ = 0;
};

// Ctrl+C in the server's console while it serves.
std::atomic<bool> keyboardInterrupt{false};

#ifdef _WIN32
BOOL WINAPI onConsoleEvent(DWORD type) {
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) return FALSE;
    keyboardInterrupt = true;
    return TRUE;
}
class InterruptWatch {
  public:
    InterruptWatch() {
        keyboardInterrupt = false;
        ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    }
    ~InterruptWatch() { ::SetConsoleCtrlHandler(onConsoleEvent, FALSE); }
};
#else
extern "C" void onInterrupt(int) {
    keyboardInterrupt = true;
}
class InterruptWatch {
  public:
    InterruptWatch() {
        keyboardInterrupt = false;
        struct sigaction sa {};
        sa.sa_handler = onInterrupt;
        sigemptyset(&sa.sa_mask);
        ::sigaction(SIGINT, &sa, &old_);
    }
    ~InterruptWatch() { ::sigaction(SIGINT, &old_, nullptr); }

  private:
    struct sigaction old_ {};
};
#endif

// Calls the service's closeDisk however the serving loop ends.
class CloseOnExit {
  public:
    explicit CloseOnExit(ExampleService& service) : service_(service) {}
    ~CloseOnExit() {
        try {
            service_.closeDisk();
        } catch (const std::exception& e) {
            diskio::logLine(std::string("Closing the disk failed: ") + e.what());
        }
    }

  private:
    ExampleService& service_;
};

bool recordListedSize(const ServerOptions& options) {
#ifdef __APPLE__
    return !options.card; // diskutil's TotalSize, as discovery records it
#else
    (void)options;
    return false;
#endif
}

} // namespace

bool addressInUse(int code) {
#ifdef _WIN32
    if (code == WSAEADDRINUSE) return true;
#endif
    return code == 98 || code == 48;
}

std::string errorName(int code) {
    struct Name {
        int code;
        const char* name;
    };
    static const Name names[] = {
#ifdef _WIN32
        {ERROR_FILE_NOT_FOUND, "ERROR_FILE_NOT_FOUND"},
        {ERROR_PATH_NOT_FOUND, "ERROR_PATH_NOT_FOUND"},
        {ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED"},
        {ERROR_SHARING_VIOLATION, "ERROR_SHARING_VIOLATION"},
        {ERROR_NOT_READY, "ERROR_NOT_READY"},
        {ERROR_INVALID_PARAMETER, "ERROR_INVALID_PARAMETER"},
        {WSAEACCES, "WSAEACCES"},
        {WSAEADDRINUSE, "WSAEADDRINUSE"},
        {WSAEADDRNOTAVAIL, "WSAEADDRNOTAVAIL"},
#else
        {EPERM, "EPERM"},         {ENOENT, "ENOENT"},         {EIO, "EIO"},
        {ENXIO, "ENXIO"},         {EBADF, "EBADF"},           {EACCES, "EACCES"},
        {EBUSY, "EBUSY"},         {ENODEV, "ENODEV"},         {EISDIR, "EISDIR"},
        {EINVAL, "EINVAL"},       {EMFILE, "EMFILE"},         {ENOSPC, "ENOSPC"},
        {EROFS, "EROFS"},         {EADDRINUSE, "EADDRINUSE"}, {EADDRNOTAVAIL, "EADDRNOTAVAIL"},
        {ENOTDIR, "ENOTDIR"},
#ifdef ENOMEDIUM
        {ENOMEDIUM, "ENOMEDIUM"},
#endif
#endif
    };
    for (const Name& n : names)
        if (n.code == code) return n.name;
    return "error " + std::to_string(code);
}

void run_server(const ServerOptions& options, const std::string& secret, bool& quit) {
    ListeningSocket socket(options.port);

    xmlrpc_c::registry registry;
    registerKill(registry, quit, secret);
    ExampleService service(findValidDisks(options), quit, recordListedSize(options));
    CloseOnExit closeOnExit(service);
    registerServedMethods(registry, service, secret);

    xmlrpc_c::serverAbyss server(
        xmlrpc_c::serverAbyss::constrOpt()
            .registryP(&registry)
            .socketFd(socket.fd())
            .keepaliveMaxConn(1) // one request per connection: quit is seen after each
            .timeout(REQUEST_TIMEOUT_SECONDS)
            .dontAdvertise(true));

    diskio::logLine("Serving XML-RPC on localhost port " + std::to_string(socket.port()));
    InterruptWatch interrupts;
    while (!quit) {
        if (keyboardInterrupt) {
            diskio::logLine("\nKeyboard interrupt received, exiting.");
            quit = true;
            break;
        }
        if (socket.waitForConnection(POLL_MILLISECONDS)) server.runOnce();
    }
}

int runPasses(const ServerOptions& options, const std::string& secret) {
    bool quit = false;
    int timeout = 0;
    while (!quit) {
        try {
            run_server(options, secret, quit);
        } catch (const SocketError& e) {
            if (addressInUse(e.code())) {
                // Another instance holds the port: ask it to stop, then try again.
                diskio::logLine(std::to_string(e.code()));
                try {
                    RemoteDisk holder(secret, options.port);
                    for (const std::string& answer : holder.multicall({"kill"}))
                        diskio::logLine(answer);
                } catch (const std::exception& k) {
                    diskio::logLine(std::string("The instance on the port did not stop: ") + k.what());
                }
                pause(options.pauseSeconds);
            } else {
                diskio::logLine("quit: " + std::to_string(e.code()));
                diskio::logLine(errorName(e.code()));
                quit = true;
            }
        } catch (const diskio::IOError& e) {
            diskio::logLine(e.what());
            diskio::logLine("quit: " + std::to_string(e.code()));
            diskio::logLine(errorName(e.code()));
            quit = true;
        } catch (const std::exception& e) {
            diskio::logLine(e.what());
            diskio::logLine("fail");
        }
        pause(options.pauseSeconds);
        ++timeout;
        if (timeout > TIMEOUT) quit = true;
    }
    return 0;
}

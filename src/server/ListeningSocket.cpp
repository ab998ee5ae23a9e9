/*
 * Opens a loopback TCP socket for one serving pass and hands out its connections. The constructor
 * does all the set-up, and throws SocketError if the socket cannot be made, bound or listened on.
 * The caller then alternates waitForConnection, which bounds the wait, with accept, which passes
 * each client socket to a ClientConnection that closes it.
 */
#include "ListeningSocket.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include <string>

namespace {

void startSockets() {
#ifdef _WIN32
    // Runs once per process, at the first ListeningSocket. The result is kept, so after a failure
    // each later attempt throws too.
    static const bool started = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started) throw SocketError(native_socket::lastError(), "Winsock could not be started");
#endif
}

} // namespace

ListeningSocket::ListeningSocket(int port) {
    startSockets();
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ == native_socket::NONE) throw SocketError(native_socket::lastError(), "socket");
#ifdef _WIN32
    // Windows' SO_REUSEADDR would let a second socket take the port from a listening one.
    BOOL exclusive = TRUE;
    ::setsockopt(socket_, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive),
                 sizeof exclusive);
#else
    ::fcntl(socket_, F_SETFD, FD_CLOEXEC);
    // Lets a new pass bind the port while connections of an earlier one still linger in TIME_WAIT.
    int reuse = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
#endif
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(static_cast<unsigned short>(port));
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&sin), sizeof sin) != 0 ||
        ::listen(socket_, 16) != 0) {
        // The error number is saved first because closing may overwrite it. The socket is closed
        // by hand because the destructor does not run when a constructor throws.
        const int code = native_socket::lastError();
        native_socket::close(socket_);
        throw SocketError(code, "Cannot listen on 127.0.0.1 port " + std::to_string(port));
    }
    // Non-blocking, so that accepting a connection that went away after the poll cannot block.
#ifdef _WIN32
    u_long nonBlocking = 1;
    ::ioctlsocket(socket_, FIONBIO, &nonBlocking);
#else
    const int flags = ::fcntl(socket_, F_GETFL);
    if (flags != -1) ::fcntl(socket_, F_SETFL, flags | O_NONBLOCK);
#endif
    socklen_t len = sizeof sin;
    // For port 0 this yields the number the system picked, converted from network byte order. If
    // the query fails, the requested number is kept.
    port_ = ::getsockname(socket_, reinterpret_cast<sockaddr*>(&sin), &len) == 0 ? ntohs(sin.sin_port) : port;
}

ListeningSocket::~ListeningSocket() {
    native_socket::close(socket_);
}

bool ListeningSocket::waitForConnection(int milliseconds) {
    return native_socket::readable(socket_, milliseconds);
}

std::unique_ptr<ClientConnection> ListeningSocket::accept() {
    const native_socket::Handle client = ::accept(socket_, nullptr, nullptr);
    // Every accept failure ends up as null, not as an exception, so the serving loop simply polls
    // again.
    if (client == native_socket::NONE) return nullptr;
    return std::make_unique<ClientConnection>(client);
}

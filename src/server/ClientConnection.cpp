/*
 * Owns one client socket and closes it in stages: it ends the sending side, reads and discards
 * what the client still sends, then releases the handle. The wait is bounded by both a time and a
 * byte limit.
 */
#include "ClientConnection.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#endif

#include <algorithm>
#include <vector>

ClientConnection::ClientConnection(native_socket::Handle socket) : socket_(socket) {
#ifdef _WIN32
    u_long blocking = 0;
    ::ioctlsocket(socket_, FIONBIO, &blocking);
#else
    const int flags = ::fcntl(socket_, F_GETFL);
    if (flags != -1 && (flags & O_NONBLOCK)) ::fcntl(socket_, F_SETFL, flags & ~O_NONBLOCK);
    ::fcntl(socket_, F_SETFD, FD_CLOEXEC);
#endif
}

ClientConnection::~ClientConnection() {
    close();
}

void ClientConnection::close() {
    // This makes a second call harmless, such as the destructor's after an explicit close().
    if (socket_ == native_socket::NONE) return;
#ifdef _WIN32
    ::shutdown(socket_, SD_SEND);
#else
    ::shutdown(socket_, SHUT_WR);
#endif
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + DRAIN_TIME;
    // Closing a TCP socket with unread input can reset the connection and cost the client an
    // answer it has not read yet, so the input is drained first.
    std::vector<char> buffer(std::size_t(64) << 10);
    std::size_t drained = 0;
    while (drained < DRAIN_LIMIT_BYTES) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !native_socket::readable(socket_, int(left.count()))) break;
        // Capping the request at the remaining allowance keeps drained from passing the limit.
        const int want = int(std::min(buffer.size(), DRAIN_LIMIT_BYTES - drained));
        const auto n = ::recv(socket_, buffer.data(), want, 0);
        if (n > 0) {
            drained += std::size_t(n);
            continue;
        }
#ifndef _WIN32
        if (n < 0 && errno == EINTR) continue;
#endif
        break; // the client closed its side (or the connection failed): nothing more will come
    }
    native_socket::close(socket_);
    socket_ = native_socket::NONE;
}

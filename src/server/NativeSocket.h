// The few socket calls the sector server makes itself, with one spelling for POSIX and Winsock:
// the socket handle type, the last error number, closing, and waiting for a socket to be readable.
#pragma once

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <cerrno>
#include <poll.h>
#include <unistd.h>
#endif

#include <stdexcept>
#include <string>

namespace native_socket {

#ifdef _WIN32
using Handle = SOCKET;
inline const Handle NONE = INVALID_SOCKET;
inline int lastError() {
    return ::WSAGetLastError();
}
inline void close(Handle s) {
    ::closesocket(s);
}
// True when the socket has something to read (data, a connection, the end of the stream, or an
// error) within milliseconds.
inline bool readable(Handle s, int milliseconds) {
    WSAPOLLFD p{};
    p.fd = s;
    p.events = POLLRDNORM;
    return ::WSAPoll(&p, 1, milliseconds) > 0 && p.revents != 0;
}
#else
using Handle = int;
inline constexpr Handle NONE = -1;
inline int lastError() {
    return errno;
}
inline void close(Handle s) {
    ::close(s);
}
inline bool readable(Handle s, int milliseconds) {
    pollfd p{s, POLLIN, 0};
    return ::poll(&p, 1, milliseconds) > 0 && p.revents != 0;
}
#endif

} // namespace native_socket

// An operating-system error of a socket, with the system's error number (errno, or the Winsock
// code on Windows).
class SocketError : public std::runtime_error {
  public:
    SocketError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

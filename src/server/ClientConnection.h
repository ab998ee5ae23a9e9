// One accepted connection of the sector server, closed so that the client gets to read the answer.
//
// The server may answer before it has read the whole request (a body announced beyond the size
// limit is refused from its headers). Closing a TCP socket while unread request bytes sit in its
// receive buffer makes the system reset the connection, and a client that has not yet read the
// answer then sees "connection reset" instead of it. So closing first ends the sending direction
// (the client reads the answer and then the end of the stream), then reads and discards what the
// client still sends, up to a bound in bytes and time, and only then closes the socket.
#pragma once

#include "NativeSocket.h"

#include <chrono>
#include <cstddef>

class ClientConnection {
  public:
    // At most this much of a request that was not read is drained before closing.
    static constexpr std::size_t DRAIN_LIMIT_BYTES = std::size_t(64) << 20;
    // And for at most this long: a client that neither sends nor closes cannot hold the server.
    static constexpr std::chrono::milliseconds DRAIN_TIME{2000};

    // Takes over an accepted socket, which is made blocking (a listening socket's non-blocking
    // mode is inherited on some systems).
    explicit ClientConnection(native_socket::Handle socket);
    ~ClientConnection();
    ClientConnection(const ClientConnection&) = delete;
    ClientConnection& operator=(const ClientConnection&) = delete;

    native_socket::Handle handle() const { return socket_; }

    // Ends the sending direction, drains what the client still sends (see above) and closes the
    // socket. Done by the destructor when not called before; a second call does nothing.
    void close();

  private:
    native_socket::Handle socket_;
};

// The listening socket of one serving pass, bound to the loopback address only. The pass polls it,
// so it can look at the quit flag between requests, and accepts one connection at a time.
#pragma once

#include "ClientConnection.h"
#include "NativeSocket.h"

#include <memory>

class ListeningSocket {
  public:
    // Binds 127.0.0.1 at port (0: any free port) with address reuse and listens. Throws
    // SocketError with the system's error number when that fails.
    explicit ListeningSocket(int port);
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    // The port bound (the one asked for, or the one the system picked for 0).
    int port() const { return port_; }

    // True when a connection is waiting; false after the time-out or an interruption.
    bool waitForConnection(int milliseconds);

    // The waiting connection; null when there is none after all (the client gave up between the
    // wait and the accept), so this never blocks.
    std::unique_ptr<ClientConnection> accept();

  private:
    native_socket::Handle socket_ = native_socket::NONE;
    int port_ = 0;
};

// The application's side of reaching the sector server (used on Windows, where the application
// opens no drive itself): probe the server, start it when it does not answer, and wait for it
// with a bounded number of probes.
#pragma once

#include "RemoteDisk.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A started server process: its process id (POSIX) or process handle value (Windows).
using ProcessHandle = std::intptr_t;

// The program of the sector server beside the running executable: RPCServer.exe on Windows,
// RPCServer elsewhere.
std::string defaultServerProgram();

// Starts program with the arguments as a process of its own, with its standard input, output and
// error detached from ours (the null device on POSIX, a hidden console of its own on Windows), so
// nothing it prints can make us wait. Throws std::runtime_error when it cannot be started.
ProcessHandle startDetached(const std::string& program, const std::vector<std::string>& arguments);

class ServerConnection {
  public:
    struct Hooks {
        // Starts the server; startDetached(program, arguments) when empty.
        std::function<ProcessHandle()> start;
        // Blocks for the given seconds; a real pause when empty.
        std::function<void(double)> pause;
    };

    ServerConnection(std::string program, std::vector<std::string> arguments, Hooks hooks = {});
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Probes server with currentTime.getCurrentTime and prints the answer. When that fails in any
    // way (no answer, a refusal), prints "Error " and the failure, starts the server and probes
    // again after each 1 s pause until it answers; after the (TIMEOUT + 1)th failure it gives up.
    // Returns connected.
    bool connect(RemoteDisk& server);

    static constexpr int TIMEOUT = 10;
    int timeout = 0; // failed probes after the server was started
    bool connected = false;
    std::optional<ProcessHandle> process; // the server this object started
    int probes = 0;

  private:
    bool probe(RemoteDisk& server, const char* failurePrefix);

    std::string program_;
    std::vector<std::string> arguments_;
    Hooks hooks_;
};

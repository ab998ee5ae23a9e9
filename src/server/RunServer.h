// The serving pass and the pass loop of the sector server.
#pragma once

#include "NativeSocket.h" // SocketError
#include "ServerOptions.h"

#include <string>

// The pass counter's limit: at most TIMEOUT + 1 passes.
inline constexpr int TIMEOUT = 6;

// One serving pass: binds 127.0.0.1 at the port, builds the service, prints "Serving XML-RPC on
// localhost port N" and serves one request at a time until quit is set. Whatever happens, the
// service's disk is closed (which sets quit) and the socket is closed. A bind failure throws
// SocketError before anything else is done.
void run_server(const ServerOptions& options, const std::string& secret, bool& quit);

// Runs passes until one has served or TIMEOUT + 1 passes have failed, as described at each
// failure kind in the source. Returns the exit status (0).
int runPasses(const ServerOptions& options, const std::string& secret);

// Whether a bind error number means "address already in use" (98 on Linux, 48 on macOS).
bool addressInUse(int code);
// The symbolic name of an error number, e.g. EACCES; "error N" when it has none here.
std::string errorName(int code);

// Command line of the sector server.
//
//   RPCServer [--card NAME_OR_PATH] [--port N] [--secret-file FILE] [--pause SECONDS]
//
// Without --card the server looks for the looper itself (PhysicalDrive1..15 on Windows, the
// diskutil listing on macOS) and first obtains administrator rights. With --card it serves that
// device or card image on any system, with the rights it was started with. --pause replaces the
// one-second pauses of the pass loop (tests use a short one).
#pragma once

#include "SectorServerProtocol.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct ServerOptions {
    std::optional<std::string> card;
    int port = sectorserver::PORT;
    std::optional<std::string> secretFile; // default: rpcauth::defaultSecretPath()
    double pauseSeconds = 1.0;
    bool help = false;
};

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name; throws UsageError.
ServerOptions parseServerOptions(const std::vector<std::string>& args);

const char* serverUsage();

// The arguments after the program name, as UTF-8 (on Windows taken from the wide command line).
std::vector<std::string> commandLineArguments(int argc, char** argv);

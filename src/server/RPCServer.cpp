// The sector server: serves the sectors of one looper card over XML-RPC on the loopback
// interface, to callers that carry the per-user shared secret. See ServerOptions.h for the
// command line and RunServer.h for the passes.
#include "Elevation.h"
#include "Log.h"
#include "RunServer.h"
#include "ServerOptions.h"
#include "SharedSecret.h"
#include "XmlRpcText.h"

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
#ifndef _WIN32
    // A client that goes away while its answer is written must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::vector<std::string> args = commandLineArguments(argc, argv);
    ServerOptions options;
    try {
        options = parseServerOptions(args);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "RPCServer: %s\n%s", e.what(), serverUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(serverUsage(), stdout);
        return 0;
    }
    // A card named on the command line is served with the rights the server was started with.
    if (!options.card && ensureElevated(args) != Elevation::Elevated) return 0;

    std::string secret;
    try {
        secret = rpcauth::loadOrCreateSecret(options.secretFile ? rpcauth::pathFromUtf8(*options.secretFile)
                                                                : rpcauth::defaultSecretPath());
    } catch (const std::exception& e) {
        diskio::logLine(e.what());
        return 1;
    }
    xmlrpc_text::raiseXmlSizeLimit();
    return runPasses(options, secret);
}

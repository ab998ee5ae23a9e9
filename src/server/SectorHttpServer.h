// The HTTP side of the sector server: an Abyss server of xmlrpc-c that takes XML-RPC calls posted
// to /RPC2 or to /, one connection at a time handed to it by the serving pass, and answers every
// other path with 404 and every other HTTP method with 405.
//
// The shared secret is checked here, once per request, before the method registry sees the call:
// a request without it gets the same refusal for any method name (an XML-RPC fault, one per call
// for system.multicall), so no name, served, built into xmlrpc-c (system.capabilities,
// system.methodExist...) or unknown, can be probed without the secret. The served methods check
// the secret again themselves.
#pragma once

#include "ClientConnection.h"
#include "SectorServerProtocol.h"

#include <xmlrpc-c/abyss.h>
#include <xmlrpc-c/registry.hpp>
#include <xmlrpc-c/server.h>

#include <cstddef>
#include <string>

class SectorHttpServer {
  public:
    // The request paths calls are accepted at: the client's, and the root.
    static constexpr const char* PATHS[] = {sectorserver::RPC_PATH, "/"};

    // registry and secret must outlive the server. A client gets requestTimeoutSeconds to start
    // its request and as long again to send the rest of it.
    SectorHttpServer(const xmlrpc_c::registry& registry, const std::string& secret,
                     unsigned requestTimeoutSeconds);
    ~SectorHttpServer();
    SectorHttpServer(const SectorHttpServer&) = delete;
    SectorHttpServer& operator=(const SectorHttpServer&) = delete;

    // Reads one request from the connection and answers it. The caller closes the connection.
    void serve(ClientConnection& connection);

  private:
    // xmlrpc-c's call processor for both paths: the XML of one call in, the XML answer out.
    static void processCall(xmlrpc_env* env, void* server, const char* callXml, std::size_t callXmlLength,
                            TSession* session, xmlrpc_mem_block** answerXml);
    std::string answer(const std::string& callXml, TSession* session) const;

    const xmlrpc_c::registry& registry_;
    const std::string& secret_;
    TServer server_{};
};

#include "SectorHttpServer.h"

#include "Log.h"
#include "SectorServerProtocol.h"
#include "SharedSecret.h"

#include <xmlrpc-c/base.hpp>
#include <xmlrpc-c/server_abyss.h>
#include <xmlrpc-c/server_abyss.hpp>
#include <xmlrpc-c/xml.hpp>

#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

const char* const REFUSAL = "Not authorised: the call does not carry the shared secret";

// The stack the call processor may need, should Abyss ever run it on a thread of its own.
constexpr std::size_t PROCESSOR_STACK_BYTES = std::size_t(1) << 20;

void initialiseAbyss() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlrpc_env env;
        xmlrpc_env_init(&env);
        xmlrpc_server_abyss_global_init(&env);
        const std::string failure = env.fault_occurred ? env.fault_string : "";
        xmlrpc_env_clean(&env);
        if (!failure.empty()) throw std::runtime_error("The HTTP server could not be set up: " + failure);
    });
}

// Abyss reports failures as text it allocated.
std::string takeError(const char* error) {
    std::string text = error ? error : "";
    std::free(const_cast<char*>(error));
    return text;
}

// A method name as it may appear in the log: the caller chooses it, so it is cut short and keeps
// only the characters of method names.
std::string printableName(const std::string& name) {
    constexpr std::size_t LIMIT = 80;
    std::string out;
    for (char c : name.substr(0, LIMIT)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == '-';
        out += plain ? c : '?';
    }
    if (name.size() > LIMIT) out += "...";
    return out.empty() ? "a call without a method name" : out;
}

void logRefusal(const std::string& what) {
    diskio::logLine("Refused " + what + ": the call does not carry the shared secret");
}

// The answer to a call without the secret. It depends on nothing but the shape of the call, so it
// tells nothing about which names exist. A multicall gets one refusal per call, as the served
// methods give inside a multicall that carries the secret.
std::string refusal(const std::string& callXml) {
    std::string method;
    xmlrpc_c::paramList params;
    std::string answer;
    try {
        xmlrpc_c::xml::parseCall(callXml, &method, &params);
    } catch (const std::exception&) {
        diskio::logLine("Refused a request that is no XML-RPC call and does not carry the shared secret");
        xmlrpc_c::xml::generateResponse(
            xmlrpc_c::rpcOutcome(
                xmlrpc_c::fault("Call XML not a proper XML-RPC call", xmlrpc_c::fault::CODE_PARSE)),
            &answer);
        return answer;
    }
    const xmlrpc_c::fault refused(REFUSAL, xmlrpc_c::fault::code_t(sectorserver::FAULT_NOT_AUTHORISED));
    if (method == "system.multicall" && params.size() == 1 &&
        params[0].type() == xmlrpc_c::value::TYPE_ARRAY) {
        const std::vector<xmlrpc_c::value> calls = xmlrpc_c::value_array(params[0]).vectorValueValue();
        logRefusal("system.multicall of " + std::to_string(calls.size()) + " calls");
        const std::map<std::string, xmlrpc_c::value> fault = {
            {"faultCode", xmlrpc_c::value_int(sectorserver::FAULT_NOT_AUTHORISED)},
            {"faultString", xmlrpc_c::value_string(REFUSAL)}};
        const std::vector<xmlrpc_c::value> answers(calls.size(), xmlrpc_c::value_struct(fault));
        xmlrpc_c::xml::generateResponse(xmlrpc_c::rpcOutcome(xmlrpc_c::value_array(answers)), &answer);
    } else {
        logRefusal(printableName(method));
        xmlrpc_c::xml::generateResponse(xmlrpc_c::rpcOutcome(refused), &answer);
    }
    return answer;
}

} // namespace

SectorHttpServer::SectorHttpServer(const xmlrpc_c::registry& registry, const std::string& secret,
                                   unsigned requestTimeoutSeconds)
    : registry_(registry), secret_(secret) {
    initialiseAbyss();
    // No accepting of its own: the serving pass accepts, so it can look at its quit flag between
    // connections and close each one itself (see ClientConnection).
    if (!ServerCreateNoAccept(&server_, "XmlRpcServer", nullptr, nullptr))
        throw std::runtime_error("The HTTP server could not be created");
    ServerSetTimeout(&server_, requestTimeoutSeconds);
    ServerSetKeepaliveTimeout(&server_, requestTimeoutSeconds);
    ServerSetAdvertise(&server_, false);
    for (const char* path : PATHS) {
        xmlrpc_server_abyss_handler_parms parms{};
        parms.xml_processor = &SectorHttpServer::processCall;
        parms.xml_processor_arg = this;
        parms.xml_processor_max_stack = PROCESSOR_STACK_BYTES;
        parms.uri_path = path;
        parms.chunk_response = false;
        parms.allow_origin = nullptr;
        xmlrpc_env env;
        xmlrpc_env_init(&env);
        // The size up to and including allow_origin, as XMLRPC_AHPSIZE(allow_origin) gives it, computed
        // without that macro's member access through a null pointer.
        const std::size_t parmsSize =
            offsetof(xmlrpc_server_abyss_handler_parms, allow_origin) + sizeof(parms.allow_origin);
        xmlrpc_server_abyss_set_handler3(&env, &server_, &parms, parmsSize);
        const std::string failure = env.fault_occurred ? env.fault_string : "";
        xmlrpc_env_clean(&env);
        if (!failure.empty()) {
            ServerFree(&server_);
            throw std::runtime_error("The HTTP server could not serve " + std::string(path) + ": " + failure);
        }
    }
    // Every other path: 404 (Abyss's own default would serve files).
    xmlrpc_server_abyss_set_default_handler(&server_);
}

SectorHttpServer::~SectorHttpServer() {
    ServerFree(&server_);
}

void SectorHttpServer::serve(ClientConnection& connection) {
    TChannel* channel = nullptr;
    void* channelInfo = nullptr;
    const char* error = nullptr;
#ifdef _WIN32
    ChannelWinCreateWinsock(connection.handle(), &channel,
                            reinterpret_cast<abyss_win_chaninfo**>(&channelInfo), &error);
#else
    ChannelUnixCreateFd(connection.handle(), &channel, reinterpret_cast<abyss_unix_chaninfo**>(&channelInfo),
                        &error);
#endif
    if (error) {
        // The client went away before anything was read.
        diskio::logLine("A connection could not be served: " + takeError(error));
        return;
    }
    ServerRunChannel(&server_, channel, channelInfo, &error);
    if (error) diskio::logLine("A connection could not be served: " + takeError(error));
    // The channel leaves the socket open: the connection closes it.
    ChannelDestroy(channel);
    std::free(channelInfo);
}

void SectorHttpServer::processCall(xmlrpc_env* env, void* server, const char* callXml,
                                   std::size_t callXmlLength, TSession* session,
                                   xmlrpc_mem_block** answerXml) {
    // Called from C: nothing may be thrown through here. A failure becomes HTTP 500.
    std::string answer;
    try {
        answer = static_cast<const SectorHttpServer*>(server)->answer(std::string(callXml, callXmlLength),
                                                                      session);
    } catch (const std::exception& e) {
        xmlrpc_env_set_fault(env, XMLRPC_INTERNAL_ERROR, e.what());
        return;
    } catch (...) {
        xmlrpc_env_set_fault(env, XMLRPC_INTERNAL_ERROR, "The call could not be processed");
        return;
    }
    xmlrpc_mem_block* block = XMLRPC_MEMBLOCK_NEW(char, env, 0);
    if (env->fault_occurred) return;
    XMLRPC_MEMBLOCK_APPEND(char, env, block, answer.data(), answer.size());
    if (env->fault_occurred) {
        XMLRPC_MEMBLOCK_FREE(char, block);
        return;
    }
    *answerXml = block;
}

std::string SectorHttpServer::answer(const std::string& callXml, TSession* session) const {
    // The header is read as it is; Abyss's RequestAuth would answer 401 itself.
    if (!rpcauth::authorizationMatches(RequestHeaderValue(session, "authorization"), secret_))
        return refusal(callXml);
    // The methods find the session (and the header in it) through the call information; the
    // library hands the same to every call inside a system.multicall.
    const xmlrpc_c::callInfo_abyss info(session);
    std::string answer;
    registry_.processCall(callXml, &info, &answer);
    return answer;
}

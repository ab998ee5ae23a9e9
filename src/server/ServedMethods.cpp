/*
 * Binds the remote method names to calls on the service. Each name gets a lambda that checks the
 * parameter count, converts the parameters, calls the service and wraps what it returns; the time
 * probe and kill follow the same pattern without a service. One wrapper class runs the secret
 * check in front of the lambda and turns the C++ exceptions it throws into XML-RPC faults. The
 * lambdas capture the service and the quit flag by reference and share no other state.
 */
#include "ServedMethods.h"

#include "DiskErrors.h"
#include "ExampleService.h"
#include "Log.h"
#include "SharedSecret.h"

#include <xmlrpc-c/base.hpp>
#include <xmlrpc-c/girerr.hpp>
#include <xmlrpc-c/server_abyss.hpp>

#include <ctime>
#include <functional>
#include <limits>
#include <new>

using namespace sectorserver;

namespace {

using Body = std::function<xmlrpc_c::value(const xmlrpc_c::paramList&)>;

// Being [[noreturn]], it can end a branch that must produce a value, as the default case of
// wholeNumber does. ServedMethod::execute passes the fault on with its code unchanged.
[[noreturn]] void fail(FaultCode code, const std::string& text) {
    throw xmlrpc_c::fault(text, xmlrpc_c::fault::code_t(code));
}

// The HTTP server has refused every request without the secret before its calls get here; each
// method still looks for itself, so that none can be reached without it by another way in.
bool carriesSecret(const xmlrpc_c::callInfo* info, const std::string& secret) {
    // The cast gives null for call information that is not Abyss's. Such a call counts as carrying
    // no secret, so an unknown way in is refused rather than let through.
    const auto* abyss = dynamic_cast<const xmlrpc_c::callInfo_abyss*>(info);
    if (!abyss || !abyss->abyssSessionP) return false;
    // The header is read as it is; RequestAuth would answer 401 itself and end the session.
    return rpcauth::authorizationMatches(RequestHeaderValue(abyss->abyssSessionP, "authorization"), secret);
}

// Derives from method2 rather than method because only method2's execute is handed the call
// information, where the session and its Authorization header are found.
class ServedMethod : public xmlrpc_c::method2 {
  public:
    ServedMethod(std::string name, const std::string& secret, Body body)
        : name_(std::move(name)), secret_(secret), body_(std::move(body)) {}

    // Checks the secret before the body looks at a single parameter, so an unauthorised caller
    // learns nothing from parameter errors. What the body throws leaves here as a fault with a
    // code that tells the client the kind of failure.
    void execute(const xmlrpc_c::paramList& params, const xmlrpc_c::callInfo* info,
                 xmlrpc_c::value* result) override {
        if (!carriesSecret(info, secret_)) {
            diskio::logLine("Refused " + name_ + ": the call does not carry the shared secret");
            fail(FAULT_NOT_AUTHORISED, "Not authorised: the call does not carry the shared secret");
        }
        // The handler for std::exception must stay last: std::bad_alloc and girerr::error derive
        // from it, and an earlier base handler would turn both into a plain FAULT_INTERNAL with
        // their own text.
        try {
            *result = body_(params);
        } catch (const xmlrpc_c::fault&) {
            // A body that called fail has already chosen its code. Without this handler the fault
            // would fall to a later one and lose it.
            throw;
        } catch (const ServiceFault& e) {
            fail(e.code(), e.what());
        } catch (const diskio::IOError& e) {
            fail(FAULT_IO, e.what());
        } catch (const diskio::ContractError& e) {
            fail(FAULT_WRITE_REFUSED, e.what());
        } catch (const std::bad_alloc&) {
            fail(FAULT_INTERNAL, "Out of memory");
        } catch (const girerr::error& e) {
            // xmlrpc-c throws girerr::error when, for example, a value is read as a type it does
            // not have, so the caller's parameters are given as the cause.
            fail(FAULT_BAD_PARAMETERS, e.what());
        } catch (const std::exception& e) {
            fail(FAULT_INTERNAL, e.what());
        }
    }

  private:
    std::string name_;
    // A reference, unlike the copied name: each call compares with what the caller's string holds
    // at that moment.
    const std::string& secret_;
    Body body_;
};

// Has to run before a body indexes the list, since it is what guarantees that p[0] and p[1] exist.
// Calling flush with one parameter gives "flush takes 0 parameters, not 1".
void expectCount(const xmlrpc_c::paramList& params, unsigned count, const char* method) {
    if (params.size() != count)
        fail(FAULT_BAD_PARAMETERS, std::string(method) + " takes " + std::to_string(count) + " parameter" +
                                       (count == 1 ? "" : "s") + ", not " + std::to_string(params.size()));
}

// A sector number or count: a non-negative int (i4 or i8) or decimal digits. Anything that does not
// fit 2^62 is refused here; the service refuses what lies beyond the disk.
std::uint64_t wholeNumber(const xmlrpc_c::paramList& params, unsigned i, const char* what) {
    // The limit itself is accepted. Two accepted numbers add up to at most 2^63, so a start plus a
    // count cannot overflow 64 bits.
    constexpr std::uint64_t LIMIT = std::uint64_t(1) << 62;
    const xmlrpc_c::value v = params[i];
    switch (v.type()) {
    case xmlrpc_c::value::TYPE_INT: {
        const int n = xmlrpc_c::value_int(v);
        if (n < 0)
            fail(FAULT_BAD_PARAMETERS, std::string(what) + " must not be negative: " + std::to_string(n));
        return std::uint64_t(n);
    }
    case xmlrpc_c::value::TYPE_I8: {
        const long long n = static_cast<long long>(xmlrpc_c::value_i8(v));
        if (n < 0 || std::uint64_t(n) > LIMIT)
            fail(FAULT_BAD_PARAMETERS, std::string(what) + " is out of range: " + std::to_string(n));
        return std::uint64_t(n);
    }
    case xmlrpc_c::value::TYPE_STRING: {
        const std::string s = xmlrpc_c::value_string(v);
        std::uint64_t n = 0;
        // Nineteen digits stay below 10^19 and so fit an unsigned 64-bit number, which keeps the
        // comparison with LIMIT meaningful. A longer string may wrap in the loop, but ok is
        // already false by then. Leading zeros count towards the length: "007" gives 7, while
        // twenty digits are refused even if their value is small.
        bool ok = !s.empty() && s.size() <= 19;
        for (char c : s) {
            if (c < '0' || c > '9') {
                ok = false;
                break;
            }
            // Builds the number from the left: for "42", 0 * 10 + 4 = 4, then 4 * 10 + 2 = 42.
            n = n * 10 + std::uint64_t(c - '0');
        }
        // The refused text is quoted only up to 40 bytes, so a huge parameter does not come back
        // whole in the fault.
        if (!ok || n > LIMIT)
            fail(FAULT_BAD_PARAMETERS, std::string(what) + " is not a decimal number in range: '" +
                                           s.substr(0, 40) + (s.size() > 40 ? "...'" : "'"));
        return n;
    }
    default:
        fail(FAULT_BAD_PARAMETERS, std::string(what) + " must be an int or a decimal string");
    }
}

xmlrpc_c::value localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    // The Windows function takes its arguments in the opposite order to localtime_r. Both fill the
    // caller's own tm instead of a shared static one.
    localtime_s(&t, &now);
#else
    localtime_r(&now, &t);
#endif
    xmlrpc_datetime dt{};
    // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2 and leaves
    // as 2024 and 3. The XML-RPC date carries no time zone, so the client gets the server's local
    // clock time without its offset.
    dt.Y = unsigned(t.tm_year + 1900);
    dt.M = unsigned(t.tm_mon + 1);
    dt.D = unsigned(t.tm_mday);
    dt.h = unsigned(t.tm_hour);
    dt.m = unsigned(t.tm_min);
    dt.s = unsigned(t.tm_sec);
    dt.u = 0;
    return xmlrpc_c::value_datetime(dt);
}

// The methodPtr takes ownership of the new method, so nobody deletes it by hand.
void add(xmlrpc_c::registry& registry, const std::string& name, const std::string& secret, Body body) {
    registry.addMethod(name, xmlrpc_c::methodPtr(new ServedMethod(name, secret, std::move(body))));
}

} // namespace

// The call only raises the flag and then returns its answer as usual; nothing is stopped from
// inside the method.
void registerKill(xmlrpc_c::registry& registry, bool& quit, const std::string& secret) {
    add(registry, "kill", secret, [&quit](const xmlrpc_c::paramList& p) {
        expectCount(p, 0, "kill");
        quit = true;
        return xmlrpc_c::value_string("killing thread");
    });
}

// In each lambda the parameter checks come before the service call, so a malformed call has no
// effect on the service.
void registerServedMethods(xmlrpc_c::registry& registry, ExampleService& service, const std::string& secret) {
    add(registry, "currentTime.getCurrentTime", secret, [](const xmlrpc_c::paramList& p) {
        expectCount(p, 0, "currentTime.getCurrentTime");
        return localTime();
    });
    add(registry, "setSafeToWrite", secret, [&service](const xmlrpc_c::paramList& p) {
        expectCount(p, 1, "setSafeToWrite");
        // Tested by hand so that the client reads this message rather than xmlrpc-c's own
        // conversion error.
        if (p[0].type() != xmlrpc_c::value::TYPE_BOOLEAN)
            fail(FAULT_BAD_PARAMETERS, "setSafeToWrite takes a boolean");
        return xmlrpc_c::value_boolean(service.setSafeToWrite(xmlrpc_c::value_boolean(p[0])));
    });
    add(registry, "readData", secret, [&service](const xmlrpc_c::paramList& p) {
        expectCount(p, 2, "readData");
        const std::uint64_t start = wholeNumber(p, 0, "The start sector");
        const std::uint64_t count = wholeNumber(p, 1, "The sector count");
        Bytes data = service.readData(start, count);
        // Copied because value_bytestring is built from a vector of unsigned char; it travels as
        // base64.
        return xmlrpc_c::value_bytestring(std::vector<unsigned char>(data.begin(), data.end()));
    });
    add(registry, "writeData", secret, [&service](const xmlrpc_c::paramList& p) {
        expectCount(p, 2, "writeData");
        const std::uint64_t start = wholeNumber(p, 0, "The start sector");
        if (p[1].type() != xmlrpc_c::value::TYPE_BYTESTRING)
            fail(FAULT_BAD_PARAMETERS, "writeData takes its data as base64");
        // A named vector, so that the bytes live until writeData returns: the ByteView is built
        // from its pointer and length.
        const std::vector<unsigned char> data = xmlrpc_c::value_bytestring(p[1]).vectorUcharValue();
        return xmlrpc_c::value_boolean(service.writeData(start, ByteView(data.data(), data.size())));
    });
    add(registry, "flush", secret, [&service](const xmlrpc_c::paramList& p) {
        expectCount(p, 0, "flush");
        return xmlrpc_c::value_boolean(service.flush());
    });
    add(registry, "closeDisk", secret, [&service](const xmlrpc_c::paramList& p) {
        expectCount(p, 0, "closeDisk");
        return xmlrpc_c::value_boolean(service.closeDisk());
    });
    add(registry, "getSize", secret, [&service](const xmlrpc_c::paramList& p) {
        expectCount(p, 0, "getSize");
        // Sent as a string, which is free of the 32-bit limit of a plain XML-RPC int.
        return xmlrpc_c::value_string(service.getSize());
    });
    registry.disableIntrospection();
}

/*
 * Performs disk operations by calling a sector server over XML-RPC. The public methods pack their
 * arguments and go through Impl::call, which returns the server's answer or throws an exception
 * that tells a failed connection from a refusal. Reads and writes are cut into calls of at most
 * MAX_SECTORS_PER_CALL sectors, made one after another, so an error midway through a write leaves
 * the earlier pieces already sent.
 */
#include "RemoteDisk.h"

#include "DiskErrors.h"
#include "LooperFormatConstants.h"
#include "SharedSecret.h"
#include "XmlRpcText.h"

#include <xmlrpc-c/base.hpp>
#include <xmlrpc-c/client.hpp>
#include <xmlrpc-c/client_transport.hpp>
#include <xmlrpc-c/girerr.hpp>

#include <cerrno>
#include <limits>

using namespace sectorserver;

struct RemoteDisk::Impl {
    Impl(const std::string& secret, int port, const std::string& host, const std::string& path)
        : address(host), port(port),
          // No proxy: the server is on this machine, whatever the environment says.
          transport(xmlrpc_c::clientXmlTransport_curl::constrOpt().timeout(0).proxy("")), client(&transport),
          carriage("http://" + host + ":" + std::to_string(port) + path) {
        xmlrpc_text::raiseXmlSizeLimit();
        carriage.setBasicAuth(RPC_USER, secret);
    }

    // Makes one call and waits for its answer. Whatever goes wrong leaves as an exception, so
    // callers can use the returned value without checking it.
    xmlrpc_c::value call(const std::string& method, const xmlrpc_c::paramList& params) {
        xmlrpc_c::rpcPtr rpc(method, params);
        try {
            rpc->call(&client, &carriage);
        } catch (const girerr::error& e) {
            // An exception can accompany a fault that the server did answer with; that one is
            // reported as a refusal. Anything else means no usable answer came, and becomes an EIO
            // error naming the address and the method.
            if (rpc->isFinished() && !rpc->isSuccessful()) throwFault(method, rpc->getFault());
            throw diskio::IOError(EIO, "Sector server at " + address + ":" + std::to_string(port) + " (" +
                                           method + "): " + e.what());
        }
        if (!rpc->isSuccessful()) throwFault(method, rpc->getFault());
        return rpc->getResult();
    }

    // Translates fault codes into the exceptions of disk code: I/O trouble and a missing disk
    // become EIO, a refused write becomes a ContractError. Other codes stay readable in a
    // RemoteFault.
    [[noreturn]] void throwFault(const std::string& method, const xmlrpc_c::fault& f) {
        const std::string text = "Sector server refused " + method + ": " + f.getDescription();
        switch (int(f.getCode())) {
        case FAULT_IO:
        case FAULT_NO_DISK:
            throw diskio::IOError(EIO, text);
        case FAULT_WRITE_REFUSED:
            throw diskio::ContractError(text);
        default:
            throw RemoteFault(int(f.getCode()), text);
        }
    }

    std::string address;
    int port;
    // Must stay declared before client, which is built with a pointer to it: members are built in
    // this order and destroyed in reverse.
    xmlrpc_c::clientXmlTransport_curl transport;
    xmlrpc_c::client_xml client;
    xmlrpc_c::carriageParm_curl0 carriage;
};

RemoteDisk::RemoteDisk(std::string secret, int port, std::string host, std::string path)
    : impl_(std::make_unique<Impl>(secret, port, host, path)) {}

RemoteDisk::~RemoteDisk() = default;

namespace {

// An XML-RPC int has 32 bits, so 2147483647 still goes as an int and 2147483648 goes as decimal
// text.
xmlrpc_c::value sectorNumber(std::uint64_t n) {
    if (n <= std::uint64_t(std::numeric_limits<std::int32_t>::max())) return xmlrpc_c::value_int(int(n));
    return xmlrpc_c::value_string(std::to_string(n));
}

} // namespace

Bytes RemoteDisk::readData(std::uint64_t start, std::uint64_t count) {
    Bytes out;
    out.reserve(count * LooperFormatConstants::SECTOR_SIZE);
    // The body runs at least once, so a count of 0 still asks the server and expects an empty
    // answer.
    do {
        const std::uint64_t n = std::min(count, MAX_SECTORS_PER_CALL);
        xmlrpc_c::paramList params;
        params.add(sectorNumber(start));
        params.add(sectorNumber(n));
        const std::vector<unsigned char> chunk =
            xmlrpc_c::value_bytestring(impl_->call("readData", params)).vectorUcharValue();
        // A piece of the wrong length would shift all sectors after it in the result, so it ends
        // the read.
        if (chunk.size() != n * LooperFormatConstants::SECTOR_SIZE)
            throw diskio::IOError(EIO, "Sector server answered readData with " +
                                           std::to_string(chunk.size()) + " bytes instead of " +
                                           std::to_string(n * LooperFormatConstants::SECTOR_SIZE));
        out.insert(out.end(), chunk.begin(), chunk.end());
        start += n;
        count -= n;
    } while (count > 0);
    return out;
}

void RemoteDisk::writeData(std::uint64_t start, ByteView data) {
    // A whole number of sectors, so done / SECTOR_SIZE is exact at the start of each call; only
    // the last piece can be shorter. Empty data still makes one call.
    const std::size_t perCall = MAX_SECTORS_PER_CALL * LooperFormatConstants::SECTOR_SIZE;
    std::size_t done = 0;
    do {
        const std::size_t n = std::min(data.size() - done, perCall);
        xmlrpc_c::paramList params;
        params.add(xmlrpc_c::value_string(std::to_string(start + done / LooperFormatConstants::SECTOR_SIZE)));
        params.add(xmlrpc_c::value_bytestring(
            std::vector<unsigned char>(data.begin() + done, data.begin() + done + n)));
        impl_->call("writeData", params);
        done += n;
    } while (done < data.size());
}

void RemoteDisk::setSafeToWrite(bool flag) {
    xmlrpc_c::paramList params;
    params.add(xmlrpc_c::value_boolean(flag));
    impl_->call("setSafeToWrite", params);
    // Changed only after the server has accepted the call; when that throws, the local flag keeps
    // its old value.
    SafeToWrite_ = flag;
}

void RemoteDisk::flush() {
    impl_->call("flush", xmlrpc_c::paramList());
}

void RemoteDisk::closeDisk() {
    impl_->call("closeDisk", xmlrpc_c::paramList());
}

// The size arrives as decimal text, which is not bound to the 32 bits of an XML-RPC int.
std::int64_t RemoteDisk::getSize() {
    const std::string text = xmlrpc_c::value_string(impl_->call("getSize", xmlrpc_c::paramList()));
    std::size_t used = 0;
    long long size = -1;
    try {
        size = std::stoll(text, &used, 10);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole text must be a number: for "12ab" stoll stops after 2 of 4 characters, and that is
    // rejected like text it cannot convert at all.
    if (used == 0 || used != text.size())
        throw RemoteFault(FAULT_INTERNAL, "Sector server answered getSize with " + text);
    return size;
}

std::string RemoteDisk::getCurrentTime() {
    return xmlrpc_text::repr(impl_->call("currentTime.getCurrentTime", xmlrpc_c::paramList()));
}

// Sends several calls, each without parameters, in one request and returns each answer as text, in
// the order the server lists them. By the convention of system.multicall, a call that fails shows
// up as a fault entry among the answers, not as an exception.
std::vector<std::string> RemoteDisk::multicall(const std::vector<std::string>& methodNames) {
    std::vector<xmlrpc_c::value> calls;
    for (const std::string& name : methodNames) {
        std::map<std::string, xmlrpc_c::value> call;
        call["methodName"] = xmlrpc_c::value_string(name);
        call["params"] = xmlrpc_c::value_array(std::vector<xmlrpc_c::value>());
        calls.push_back(xmlrpc_c::value_struct(call));
    }
    xmlrpc_c::paramList params;
    params.add(xmlrpc_c::value_array(calls));
    std::vector<std::string> answers;
    for (const xmlrpc_c::value& v :
         xmlrpc_c::value_array(impl_->call("system.multicall", params)).vectorValueValue())
        answers.push_back(xmlrpc_text::repr(v));
    return answers;
}

std::string RemoteDisk::toString() const {
    return "RemoteDisk('" + impl_->address + "', " + std::to_string(impl_->port) + ")";
}

// What the application and the sector server agree on: the address, the fault codes that carry
// the kind of a failure across the wire, and the size of one call.
#pragma once

#include <cstdint>

namespace sectorserver {

// The server listens on the loopback interface only.
inline constexpr const char* HOST = "127.0.0.1";
inline constexpr int PORT = 18419;
// The path the client posts its calls to. The server takes calls posted to "/" as well.
inline constexpr const char* RPC_PATH = "/RPC2";

// HTTP Basic user name sent with every call; the password is the per-user shared secret.
inline constexpr const char* RPC_USER = "vorendal";

// Fault codes of the served methods. The client turns them back into the failure types of the disk
// layers, so an I/O error, a refused write and everything else stay distinguishable.
enum FaultCode : int {
    FAULT_IO = 1,             // the device failed, or the sectors lie beyond its end
    FAULT_WRITE_REFUSED = 2,  // write gate closed
    FAULT_BAD_PARAMETERS = 3, // wrong number or type of parameters, numbers out of range
    FAULT_NOT_AUTHORISED = 4, // the call did not carry the shared secret
    FAULT_NO_DISK = 5,        // the disk was closed
    FAULT_INTERNAL = 6,
};

// Largest number of sectors one readData or writeData call moves (4 MiB of data, about 5.7 MB of
// XML). Both sides allow XML documents of XML_SIZE_LIMIT bytes, well above that.
inline constexpr std::uint64_t MAX_SECTORS_PER_CALL = 8192;
inline constexpr std::size_t XML_SIZE_LIMIT = std::size_t(16) << 20;

} // namespace sectorserver

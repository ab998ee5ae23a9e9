// Small xmlrpc-c helpers shared by the server and its client.
#pragma once

#include <xmlrpc-c/base.hpp>

#include <string>

namespace xmlrpc_text {

// Raises xmlrpc-c's process-wide limit on the size of one XML document (512 KiB by default, too
// small for a 4096-sector read) to sectorserver::XML_SIZE_LIMIT. Done once; call it before the
// first call is made or served.
void raiseXmlSizeLimit();

// Printable form of a value, for diagnostics: 'text', 12, True, [a, b], {'key': value},
// <N bytes> for base64 and the ISO 8601 text of a time.
std::string repr(const xmlrpc_c::value& v);

} // namespace xmlrpc_text

/*
 * Raises the XML size limit of the xmlrpc-c library and turns its values into readable text.
 * repr() calls itself for the items of arrays and structs, so nested answers come out as one line.
 */
#include "XmlRpcText.h"

#include "SectorServerProtocol.h"

#include <mutex>

namespace xmlrpc_text {

void raiseXmlSizeLimit() {
    static std::once_flag once;
    // call_once makes threads that arrive together wait until the limit is set, so none of them
    // goes on with the old one.
    std::call_once(once, [] { xmlrpc_limit_set(XMLRPC_XML_SIZE_LIMIT_ID, sectorserver::XML_SIZE_LIMIT); });
}

namespace {
// Quotes inside the text are not escaped, so the result is for reading and not for parsing.
std::string quoted(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    out += text;
    out += '\'';
    return out;
}
} // namespace

std::string repr(const xmlrpc_c::value& v) {
    switch (v.type()) {
    case xmlrpc_c::value::TYPE_STRING:
        return quoted(xmlrpc_c::value_string(v));
    case xmlrpc_c::value::TYPE_INT:
        return std::to_string(int(xmlrpc_c::value_int(v)));
    case xmlrpc_c::value::TYPE_I8:
        return std::to_string(static_cast<long long>(xmlrpc_c::value_i8(v)));
    case xmlrpc_c::value::TYPE_BOOLEAN:
        return bool(xmlrpc_c::value_boolean(v)) ? "True" : "False";
    case xmlrpc_c::value::TYPE_DOUBLE:
        // std::to_string prints six decimals, so 0.5 appears as 0.500000.
        return std::to_string(double(xmlrpc_c::value_double(v)));
    case xmlrpc_c::value::TYPE_DATETIME:
        return xmlrpc_c::value_datetime(v).iso8601Value();
    case xmlrpc_c::value::TYPE_BYTESTRING:
        // Only the length is shown, which keeps sector contents out of the text: 512 bytes give
        // <512 bytes>.
        return std::to_string(xmlrpc_c::value_bytestring(v).length()).insert(0, 1, '<').append(" bytes>");
    case xmlrpc_c::value::TYPE_NIL:
        return "None";
    case xmlrpc_c::value::TYPE_ARRAY: {
        std::string out = "[";
        bool first = true;
        for (const xmlrpc_c::value& item : xmlrpc_c::value_array(v).vectorValueValue()) {
            if (!first) out += ", ";
            first = false;
            out += repr(item);
        }
        return out + "]";
    }
    case xmlrpc_c::value::TYPE_STRUCT: {
        std::string out = "{";
        bool first = true;
        // The map orders the members by key, so faultCode comes before faultString whatever order
        // they arrived in.
        const std::map<std::string, xmlrpc_c::value> members = xmlrpc_c::value_struct(v);
        for (const auto& [key, item] : members) {
            if (!first) out += ", ";
            first = false;
            out += quoted(key);
            out += ": ";
            out += repr(item);
        }
        return out + "}";
    }
    default:
        return "<value>";
    }
}

} // namespace xmlrpc_text

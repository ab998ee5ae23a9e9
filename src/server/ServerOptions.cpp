/*
 * Turns the command line into a ServerOptions. commandLineArguments yields the arguments as a list
 * of strings, and parseServerOptions walks that list once from left to right, throwing UsageError
 * at the first argument it cannot use. An option given twice keeps its last value, and one not
 * given keeps the default from the struct.
 */
#include "ServerOptions.h"

#include <cstdlib>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

// stoll stops at the first character that is no digit, so the count of used characters must equal
// the length: "80x" yields 80 with 2 of 3 characters used and is refused. Empty or overflowing
// text makes stoll throw, which used = 0 turns into the same UsageError. Leading blanks and a plus
// sign pass, as stoll takes them.
long long parseWhole(const std::string& text, const std::string& option, long long low, long long high) {
    std::size_t used = 0;
    long long v = 0;
    try {
        v = std::stoll(text, &used, 10);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || v < low || v > high)
        throw UsageError(option + " needs a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + text + "'");
    return v;
}

} // namespace

const char* serverUsage() {
    return "Usage: RPCServer [--card NAME_OR_PATH] [--port N] [--secret-file FILE] [--pause SECONDS]\n"
           "Serves the sectors of one looper card over XML-RPC on 127.0.0.1 (port 18419 by default).\n"
           "  --card         serve this device name or card image instead of looking for the looper\n"
           "                 (no administrator rights are asked for); 0 as --port picks a free port\n"
           "  --secret-file  the file holding the secret that every call must carry\n"
           "  --pause        seconds to pause between passes (default 1)\n";
}

ServerOptions parseServerOptions(const std::vector<std::string>& args) {
    ServerOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--card --port" names a card "--port".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--card") {
            o.card = value();
            if (o.card->empty()) throw UsageError("--card needs a device name or a path");
        } else if (a == "--port") {
            o.port = int(parseWhole(value(), a, 0, 65535));
        } else if (a == "--secret-file") {
            o.secretFile = value();
            if (o.secretFile->empty()) throw UsageError("--secret-file needs a path");
        } else if (a == "--pause") {
            const std::string& v = value();
            char* end = nullptr;
            const double s = std::strtod(v.c_str(), &end);
            // The range is tested as a negated "inside" so that NaN, which strtod accepts as text,
            // is refused too. Empty text needs its own test because end then already points at the
            // terminator.
            if (v.empty() || *end != '\0' || !(s >= 0.0 && s <= 60.0))
                throw UsageError("--pause needs a number of seconds from 0 to 60, not '" + v + "'");
            o.pauseSeconds = s;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still throws.
            o.help = true;
        } else {
            throw UsageError("Unknown argument '" + a + "'");
        }
    }
    return o;
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    std::vector<std::string> out;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int n = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    for (int i = 1; wide && i < n; ++i) {
        // The length includes the terminating zero: "abc" gives 4 and a string of 3, and the
        // second call puts its zero on the string's own terminator. An empty argument gives 1 and
        // is kept as an empty string, so the positions of the others do not shift.
        const int len = ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string s(std::size_t(len > 0 ? len - 1 : 0), '\0');
        if (len > 1) ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, s.data(), len, nullptr, nullptr);
        out.push_back(std::move(s));
    }
    // CommandLineToArgvW returns the pointers and texts as one block, so a single LocalFree
    // releases everything.
    if (wide) ::LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        out.emplace_back(argv[i]);
#endif
    return out;
}

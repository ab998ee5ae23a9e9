/*
 * Keeps a random per-user secret in a private file and checks HTTP Basic headers against it.
 * loadOrCreateSecret() reads the file and, if it is missing, makes the folder, publishes a new
 * secret under a temporary name and reads the file again, so the text on disk decides and not the
 * one just generated. The platform branches supply the same four helpers for this sequence.
 * authorizationMatches() is independent of the file: it decodes the header with base64Decode() and
 * compares the password with a secret the caller already holds.
 */
#include "SharedSecret.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <bcrypt.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rpcauth {

namespace {

constexpr std::size_t SECRET_BYTES = 32;
// This is lower than the 64 digits randomHex() makes from SECRET_BYTES, so a shorter secret put
// into the file by hand is accepted from 16 characters up.
constexpr std::size_t MIN_SECRET_CHARS = 16;
constexpr const char* FOLDER = "vorendal";
constexpr const char* FILE_NAME = "rpc-secret";

#ifndef _WIN32
std::string errnoText(int code) {
    return std::strerror(code);
}
#endif

// The result has two digits for each byte, so 32 random bytes become 64 characters, all of which
// checkedSecret() accepts.
std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> buf(bytes);
#ifdef _WIN32
    if (!BCRYPT_SUCCESS(
            ::BCryptGenRandom(nullptr, buf.data(), ULONG(buf.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        throw SecretError("The system's random number source failed");
#else
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw SecretError("Cannot open /dev/urandom: " + errnoText(errno));
    std::size_t got = 0;
    // A read may deliver fewer bytes than asked for, so the loop continues behind what it already
    // has. An interrupted read is repeated; an end of file counts as a failure, since the loop
    // could otherwise never finish.
    while (got < buf.size()) {
        const ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            throw SecretError("Cannot read /dev/urandom");
        }
        got += std::size_t(n);
    }
    ::close(fd);
#endif
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : buf) {
        // The high half comes first: the byte 0x3f becomes "3f".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The POSIX publishSecret() ends the file with a newline, and an editor may add one too; left in
// place, it would become part of the password and fail the character check.
std::string trimmed(std::string s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.back()))
        s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && space(s[i]))
        ++i;
    return s.substr(i);
}

std::string checkedSecret(const std::string& text, const std::filesystem::path& path) {
    std::string s = trimmed(text);
    if (s.size() < MIN_SECRET_CHARS)
        throw SecretError("The secret file " + path.string() +
                          " holds no usable secret; delete it to make a new one");
    // Only 0x21 to 0x7e pass, which is printable ASCII without the space, so a blank or line break
    // inside the text is refused even though the ends were trimmed.
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7e)
            throw SecretError("The secret file " + path.string() + " holds characters a secret cannot have");
    return s;
}

#ifdef _WIN32

// %APPDATA% lies in the user's profile, which only the user (and administrators) can read.
std::filesystem::path configRoot() {
    if (const wchar_t* appData = ::_wgetenv(L"APPDATA"); appData && *appData)
        return std::filesystem::path(appData);
    if (const wchar_t* profile = ::_wgetenv(L"USERPROFILE"); profile && *profile)
        return std::filesystem::path(profile) / "AppData" / "Roaming";
    throw SecretError("Cannot find the user's configuration folder (APPDATA is not set)");
}

std::string readSecret(const std::filesystem::path& path, bool& missing) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A failed open does not tell an absent file from an unreadable one, hence the separate
        // check. A file that exists but cannot be opened is an error and is not replaced.
        std::error_code ec;
        missing = !std::filesystem::exists(path, ec);
        if (missing) return {};
        throw SecretError("Cannot read the secret file " + path.string());
    }
    missing = false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return checkedSecret(text, path);
}

// Writes a temporary file and moves it into place without replacing: whoever comes second reads
// the first one's secret.
void publishSecret(const std::filesystem::path& path, const std::string& secret) {
    // The process id keeps two programs starting together from using the same temporary name, and
    // CREATE_NEW refuses a name that is already taken.
    const std::filesystem::path tmp =
        path.wstring() + L"." + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
    HANDLE h =
        ::CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) throw SecretError("Cannot create " + tmp.string());
    DWORD written = 0;
    // The data is flushed before the move, so the final name does not appear ahead of its
    // contents.
    const BOOL ok =
        ::WriteFile(h, secret.data(), DWORD(secret.size()), &written, nullptr) && ::FlushFileBuffers(h);
    ::CloseHandle(h);
    if (!ok || written != secret.size()) {
        ::DeleteFileW(tmp.c_str());
        throw SecretError("Cannot write " + tmp.string());
    }
    // Without the replace flag the move fails when the target exists. That case is accepted below,
    // because the caller then reads the file that got there first.
    if (!::MoveFileExW(tmp.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) {
        // The error code is taken before DeleteFileW, which may overwrite it.
        const DWORD err = ::GetLastError();
        ::DeleteFileW(tmp.c_str());
        if (err != ERROR_ALREADY_EXISTS && err != ERROR_FILE_EXISTS)
            throw SecretError("Cannot create the secret file " + path.string());
    }
}

void makeFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw SecretError("Cannot create the folder " + dir.string() + ": " + ec.message());
}

#else

std::filesystem::path configRoot() {
    const char* home = std::getenv("HOME");
#ifdef __APPLE__
    if (home && *home) return std::filesystem::path(home) / "Library" / "Application Support";
#else
    // A relative XDG_CONFIG_HOME is ignored, since its meaning would depend on the current
    // directory; HOME is used instead.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && xdg[0] == '/') return xdg;
    if (home && *home) return std::filesystem::path(home) / ".config";
#endif
    throw SecretError("Cannot find the user's configuration folder (HOME is not set)");
}

std::string readSecret(const std::filesystem::path& path, bool& missing) {
    // With O_NOFOLLOW a symbolic link in the last place of the path makes the open fail. That is
    // not ENOENT, so it throws and no new secret is made.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        missing = errno == ENOENT;
        if (missing) return {};
        throw SecretError("Cannot read the secret file " + path.string() + ": " + errnoText(errno));
    }
    missing = false;
    // The checks use the open descriptor and not the path, so they apply to the very file that is
    // read below, even if the name is moved meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw SecretError("The secret file " + path.string() + " is not a regular file");
    }
    // An administrator's process (the sector server relaunched with rights) may read the user's file.
    if ((st.st_mode & 077) != 0 || (st.st_uid != ::geteuid() && ::geteuid() != 0)) {
        ::close(fd);
        throw SecretError("The secret file " + path.string() +
                          " may be read or changed by other users; delete it so a private one is made");
    }
    std::string text;
    char buf[256];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, std::size_t(n));
        // This bounds the memory used: at most 4096 bytes plus one buffer are gathered.
        if (text.size() > 4096) break;
    }
    ::close(fd);
    return checkedSecret(text, path);
}

// The file is written under a temporary name (mkstemp makes it 0600) and linked into place; link
// fails when the name exists, so two programs starting together end up with one secret.
void publishSecret(const std::filesystem::path& path, const std::string& secret) {
    // mkstemp writes the chosen name over the X characters, so tmpl afterwards names the real file
    // for link and unlink. It lies beside the target because a hard link cannot cross file
    // systems.
    std::string tmpl = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) throw SecretError("Cannot create a file beside " + path.string() + ": " + errnoText(errno));
    ::fchmod(fd, 0600);
    const std::string text = secret + "\n";
    // A partial write counts as a failure, and fsync comes before the link so that an incomplete
    // secret is not published.
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        ::unlink(tmpl.c_str());
        throw SecretError("Cannot write " + tmpl);
    }
    const int rc = ::link(tmpl.c_str(), path.c_str());
    // errno is saved because the unlink may change it. EEXIST is no failure here: another program
    // has published its secret, and the caller reads that one.
    const int err = errno;
    ::unlink(tmpl.c_str());
    if (rc != 0 && err != EEXIST)
        throw SecretError("Cannot create the secret file " + path.string() + ": " + errnoText(err));
}

// Only the last folder gets mode 0700; missing parents get the default permissions and an existing
// folder keeps its own. An error in making the parents is not reported here, but mkdir then fails
// and throws.
void makeFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path(), ec);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        throw SecretError("Cannot create the folder " + dir.string() + ": " + errnoText(errno));
}

#endif

} // namespace

std::filesystem::path pathFromUtf8(const std::string& text) {
    // The char8_t string marks the bytes as UTF-8; from a plain string, Windows would convert them
    // with the active code page.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::filesystem::path defaultSecretPath() {
    return configRoot() / FOLDER / FILE_NAME;
}

std::string loadOrCreateSecret(const std::filesystem::path& path) {
    bool missing = false;
    std::string secret = readSecret(path, missing);
    if (!missing) return secret;
    if (path.has_parent_path()) makeFolder(path.parent_path());
    publishSecret(path, randomHex(SECRET_BYTES));
    // Reading again matters when two programs race: publishSecret() also returns normally when the
    // other one won, and the secret generated here is then not the one in the file.
    secret = readSecret(path, missing);
    if (missing) throw SecretError("The secret file " + path.string() + " vanished while it was made");
    return secret;
}

std::string base64Encode(std::string_view bytes) {
    static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The length is rounded up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8
    // characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts through uint8_t keep bytes from 0x80 up from being sign-extended into the
        // neighbouring bits. "Man" becomes "TWFu".
        const std::uint32_t v = (std::uint32_t(std::uint8_t(bytes[i])) << 16) |
                                (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8) | std::uint8_t(bytes[i + 2]);
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    // One or two bytes are left over. The missing ones count as zero bits and are marked by
    // padding: "M" gives "TQ==" and "Ma" gives "TWE=".
    if (i < bytes.size()) {
        std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// The output is cleared first, and when false is returned it may hold the bytes decoded up to the
// bad character.
bool base64Decode(std::string_view text, std::string& out) {
    out.clear();
    while (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    std::uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else
            return false;
        // Each character adds 6 bits, and a byte leaves as soon as 8 are waiting. For "TQ", 19 and
        // 16 make acc 1232 with 12 bits; shifted right by 4 that is 77, the letter M, and 4 bits
        // remain. Older bits falling off the top of acc do no harm, as only the low ones are still
        // used.
        acc = (acc << 6) | std::uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 0xff);
        }
    }
    return bits < 6; // a lone trailing character cannot encode a byte
}

bool authorizationMatches(const char* headerValue, const std::string& secret) {
    // Without the test for an empty secret, a header with an empty password would match it.
    if (!headerValue || secret.empty()) return false;
    std::string_view h(headerValue);
    while (!h.empty() && h.front() == ' ')
        h.remove_prefix(1);
    if (h.size() < 6) return false;
    static const char scheme[] = "basic ";
    // Setting bit 0x20 turns capital letters into small ones and leaves the space as it is, so
    // "Basic " and "BASIC " both match.
    for (std::size_t i = 0; i < 6; ++i)
        if ((h[i] | 0x20) != scheme[i]) return false;
    h.remove_prefix(6);
    while (!h.empty() && h.front() == ' ')
        h.remove_prefix(1);
    while (!h.empty() && h.back() == ' ')
        h.remove_suffix(1);
    std::string decoded;
    if (!base64Decode(h, decoded)) return false;
    // The first colon separates the two parts, so a password may contain colons itself: "a:b:c"
    // has the password "b:c".
    const std::size_t colon = decoded.find(':');
    if (colon == std::string::npos) return false;
    const std::string_view password = std::string_view(decoded).substr(colon + 1);
    // Constant time over the secret's length; a length mismatch still walks the whole secret.
    unsigned diff = password.size() == secret.size() ? 0u : 1u;
    // Differences are gathered without leaving the loop early. The length flag set beforehand is
    // needed for a longer password that begins with the whole secret, where every comparison here
    // gives zero.
    for (std::size_t i = 0; i < secret.size(); ++i)
        diff |= unsigned(std::uint8_t(secret[i]) ^ std::uint8_t(i < password.size() ? password[i] : 0));
    return diff == 0;
}

} // namespace rpcauth

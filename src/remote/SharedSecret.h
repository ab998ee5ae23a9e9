// The per-user secret that the application and the sector server share. It is made once, at
// random, in a file that only its owner may read, in the user's configuration folder; the
// application tells the server where the file is when it starts it. Every call carries the secret
// as the password of HTTP Basic authentication, and the server refuses calls without it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rpcauth {

// The secret file cannot be made or read, or is readable by others.
class SecretError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// <configuration folder>/vorendal/rpc-secret: $XDG_CONFIG_HOME (or ~/.config) on Linux,
// ~/Library/Application Support on macOS, %APPDATA% on Windows.
std::filesystem::path defaultSecretPath();

// Reads the secret at path; when the file does not exist, makes a new random secret there first
// (folder 0700, file 0600, created atomically so two starting programs agree on one secret).
// Throws SecretError when the file cannot be made or read, is too short, or (POSIX) may be read or
// written by users other than its owner.
std::string loadOrCreateSecret(const std::filesystem::path& path);

// Whether an HTTP Authorization header value is Basic authentication whose password is the secret
// (the user name is not checked). A null or malformed value never matches. The comparison takes
// the same time wherever the first difference lies.
bool authorizationMatches(const char* headerValue, const std::string& secret);

// A path given as UTF-8 text (command lines are read as UTF-8 on every system).
std::filesystem::path pathFromUtf8(const std::string& text);

std::string base64Encode(std::string_view bytes);
// Decodes standard base64 (padding optional); false for any other character.
bool base64Decode(std::string_view text, std::string& out);

} // namespace rpcauth

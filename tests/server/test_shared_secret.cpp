// The per-user secret: made once, private, shared by whoever asks for it; and the check of the
// Authorization header that the server makes for every call.
#include "SharedSecret.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

// Checks that a secret is created on first request and then reused, that loose permissions or
// short content are refused, and that Basic headers and base64 text are judged correctly. The file
// tests share this fixture, which gives each test a fresh temporary root and a path below it whose
// parent folders do not exist yet, so the first load has to make them. The header and base64 tests
// work on strings in memory and touch no files.
class SecretFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this must be a writable array, not a
        // pointer to a literal.
        char tmpl[] = "/tmp/vorendal-secret-test-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        path = root / "config" / "vorendal" / "rpc-secret";
    }
    void TearDown() override {
        // The error code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    static unsigned mode(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0);
        // The mask drops the file type bits, so files and folders both compare against plain
        // permissions such as 0600.
        return st.st_mode & 0777;
    }
    fs::path root, path;
};

TEST_F(SecretFile, IsMadeOnceInAPrivateFolderAndReadBackTheSame) {
    const std::string first = rpcauth::loadOrCreateSecret(path);
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(path.parent_path()), 0700u);
    EXPECT_EQ(rpcauth::loadOrCreateSecret(path), first);

    const fs::path other = root / "elsewhere" / "vorendal" / "rpc-secret";
    EXPECT_NE(rpcauth::loadOrCreateSecret(other), first) << "each new file gets a fresh random secret";
    // Nothing but the secret file is left in the folder (no temporary files).
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator{}), 1);
}

TEST_F(SecretFile, AFileOthersMayReadOrAShortOneIsRefused) {
    rpcauth::loadOrCreateSecret(path);
    // One extra bit at a time on top of 0600: group read, others read, group write.
    for (unsigned m : {0640u, 0604u, 0620u}) {
        ::chmod(path.c_str(), m);
        EXPECT_THROW(rpcauth::loadOrCreateSecret(path), rpcauth::SecretError) << std::oct << m;
    }
    ::chmod(path.c_str(), 0600);
    { std::ofstream(path, std::ios::trunc) << "short\n"; }
    // The mode is 0600 again and truncating keeps it, so the refusal here comes from the content:
    // 6 bytes instead of 64 hex digits.
    EXPECT_THROW(rpcauth::loadOrCreateSecret(path), rpcauth::SecretError);
}

TEST(DefaultSecretPath, LiesInTheUsersConfigurationFolder) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied because the setenv below may invalidate the pointer; afterwards old is only tested
    // for null.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/home/someone/.cfg", 1);
    EXPECT_EQ(rpcauth::defaultSecretPath(), fs::path("/home/someone/.cfg/vorendal/rpc-secret"));
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

struct HeaderCase {
    // Becomes the test name's suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* header; // nullptr: no header
    bool matches;
};

class AuthorizationHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(AuthorizationHeader, MatchesOnlyBasicWithTheSecretAsPassword) {
    // The colon matters: "x:s3cret:with-colon" yields this password only when split at its first
    // colon; the last would leave "with-colon".
    const std::string secret = "s3cret:with-colon";
    EXPECT_EQ(rpcauth::authorizationMatches(GetParam().header, secret), GetParam().matches);
}

// base64("vorendal:s3cret:with-colon") = dm9yZW5kYWw6czNjcmV0OndpdGgtY29sb24=
INSTANTIATE_TEST_SUITE_P(
    Headers, AuthorizationHeader,
    ::testing::Values(
        HeaderCase{"Right", "Basic dm9yZW5kYWw6czNjcmV0OndpdGgtY29sb24=", true},
        HeaderCase{"SchemeInOtherCase", "basic dm9yZW5kYWw6czNjcmV0OndpdGgtY29sb24=", true},
        HeaderCase{"AnyUserName", "Basic eDpzM2NyZXQ6d2l0aC1jb2xvbg==", true}, // x:s3cret:with-colon
        HeaderCase{"NoHeader", nullptr, false}, HeaderCase{"Empty", "", false},
        HeaderCase{"OtherScheme", "Bearer dm9yZW5kYWw6czNjcmV0OndpdGgtY29sb24=", false},
        HeaderCase{"WrongPassword", "Basic dm9yZW5kYWw6czNjcmV0", false}, // vorendal:s3cret
        HeaderCase{"PasswordWithMore", "Basic dm9yZW5kYWw6czNjcmV0OndpdGgtY29sb24hIQ==", false},
        HeaderCase{"NoColon", "Basic bm9jb2xvbmhlcmU=", false}, HeaderCase{"NotBase64", "Basic ***", false},
        HeaderCase{"SecretAsUserName", "Basic czNjcmV0OndpdGgtY29sb246", false}), // s3cret:with-colon:
    [](const auto& info) { return std::string(info.param.name); });

TEST(Base64, RoundTripsEveryLengthAndRefusesOtherCharacters) {
    std::string bytes;
    for (int n = 0; n < 70; ++n) {
        std::string back;
        ASSERT_TRUE(rpcauth::base64Decode(rpcauth::base64Encode(bytes), back));
        EXPECT_EQ(back, bytes) << n;
        // Lengths 0 to 69 cover every padding case, and from n = 4 (153) values above 127 occur
        // too.
        bytes += char(n * 37 + 5);
    }
    EXPECT_EQ(rpcauth::base64Encode("vorendal:s3cret"), "dm9yZW5kYWw6czNjcmV0");
    std::string out;
    // Four characters long, so only the '$' can cause the refusal.
    EXPECT_FALSE(rpcauth::base64Decode("ab$d", out));
}

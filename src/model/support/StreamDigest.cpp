/*
 * Feeds bytes piece by piece to XXH3 or to OpenSSL's SHA-256. Each class keeps its library state
 * in a State struct defined only here, so users of the header need neither library. Reading an
 * XXH3 digest leaves its state as it was and more bytes may follow, while Sha256::result() ends
 * the computation and begins a new one.
 */
#include "StreamDigest.h"

#include <openssl/evp.h>

#include <stdexcept>

// The digest is compiled into this file: XXH3 inlined runs about half again as fast as through the shared
// library.
#define XXH_INLINE_ALL
#include <xxhash.h>

struct StreamDigest::State {
    XXH3_state_t xxh;
};

StreamDigest::StreamDigest() : state_(std::make_unique<State>()) {
    reset();
}

StreamDigest::~StreamDigest() = default;

void StreamDigest::reset() {
    XXH3_64bits_reset(&state_->xxh);
    bytes_ = 0;
}

void StreamDigest::add(ByteView b) {
    XXH3_64bits_update(&state_->xxh, b.data(), b.size());
    bytes_ += b.size();
}

std::uint64_t StreamDigest::value() const {
    return XXH3_64bits_digest(&state_->xxh);
}

struct ContentDigest::State {
    XXH3_state_t xxh;
};

ContentDigest::ContentDigest() : state_(std::make_unique<State>()) {
    XXH3_128bits_reset(&state_->xxh);
}

ContentDigest::~ContentDigest() = default;

void ContentDigest::add(ByteView b) {
    XXH3_128bits_update(&state_->xxh, b.data(), b.size());
}

QString ContentDigest::hex() const {
    const XXH128_hash_t h = XXH3_128bits_digest(&state_->xxh);
    // High half first, each padded with zeros to 16 digits, so the text has 32 digits even when a
    // half is small.
    return QStringLiteral("%1%2")
        .arg(qulonglong(h.high64), 16, 16, QLatin1Char('0'))
        .arg(qulonglong(h.low64), 16, 16, QLatin1Char('0'));
}

struct Sha256::State {
    EVP_MD_CTX* ctx = nullptr;
    // Also frees the context when the Sha256 constructor throws from reset(), since state_ is
    // already built by then.
    ~State() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
    state_->ctx = EVP_MD_CTX_new();
    if (!state_->ctx) throw std::bad_alloc();
    reset();
}

Sha256::~Sha256() = default;

void Sha256::reset() {
    if (EVP_DigestInit_ex(state_->ctx, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
}

void Sha256::add(ByteView b) {
    EVP_DigestUpdate(state_->ctx, b.data(), b.size());
}

QByteArray Sha256::result() {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal_ex(state_->ctx, out, &n);
    // A finished context must be initialised again before it takes more bytes.
    reset();
    return QByteArray(reinterpret_cast<const char*>(out), int(n));
}

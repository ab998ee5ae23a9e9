// Digests of byte streams. StreamDigest is the one fast digest that a write to the card is checked with:
// the bytes handed to the card and the bytes read back must give the same value (XXH3, 64 bits: it finds
// a changed byte, it is not meant to resist an adversary). Sha256 is for the file formats that name it,
// through a hardware-accelerated implementation.
#pragma once

#include "Bytes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class StreamDigest {
  public:
    StreamDigest();
    ~StreamDigest();
    StreamDigest(const StreamDigest&) = delete;
    StreamDigest& operator=(const StreamDigest&) = delete;

    void add(ByteView bytes);
    void reset();
    std::uint64_t value() const;
    std::uint64_t bytes() const { return bytes_; }

  private:
    struct State;
    std::unique_ptr<State> state_;
    std::uint64_t bytes_ = 0;
};

// A 128-bit digest of a stream (XXH3-128), written as 32 hexadecimal digits: what content-addressed files
// are named by.
class ContentDigest {
  public:
    ContentDigest();
    ~ContentDigest();
    ContentDigest(const ContentDigest&) = delete;
    ContentDigest& operator=(const ContentDigest&) = delete;

    void add(ByteView bytes);
    QString hex() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

class Sha256 {
  public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(ByteView bytes);
    void reset();
    // The 32 bytes of the digest; the object starts afresh afterwards.
    QByteArray result();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

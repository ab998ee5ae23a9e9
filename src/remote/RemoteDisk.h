// The client of the sector server: a SectorDevice whose every operation is one XML-RPC call to
// the server on the loopback interface, carrying the shared secret. Faults come back as the disk
// layers' own failure types (an I/O error, a refused write, a generic failure); a server that
// cannot be reached is an I/O error.
#pragma once

#include "SectorDevice.h"
#include "SectorServerProtocol.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A fault the server answered that is neither an I/O error nor a refused write (a call refused
// for want of the secret, bad parameters).
class RemoteFault : public std::runtime_error {
  public:
    RemoteFault(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

class RemoteDisk : public SectorDevice {
  public:
    // Every call goes to http://host:port/path with the secret as the Basic password.
    explicit RemoteDisk(std::string secret, int port = sectorserver::PORT,
                        std::string host = sectorserver::HOST, std::string path = sectorserver::RPC_PATH);
    ~RemoteDisk() override;
    RemoteDisk(const RemoteDisk&) = delete;
    RemoteDisk& operator=(const RemoteDisk&) = delete;

    // Start sectors travel as ints while they fit one (below 2^31), as decimal text beyond.
    // Transfers above the per-call limit are split into several calls.
    Bytes readData(std::uint64_t start, std::uint64_t count) override;
    void writeData(std::uint64_t start, ByteView data) override;
    // Sends the flag and records it locally.
    void setSafeToWrite(bool flag) override;
    bool SafeToWrite() const override { return SafeToWrite_; }
    void flush() override;
    // The server closes its disk and ends after answering.
    void closeDisk() override;
    std::int64_t getSize() override;

    // The liveness probe: the server's local time as the ISO 8601 text of its answer.
    std::string getCurrentTime();
    // Sends one system.multicall of the named methods, each without parameters, and returns each
    // answer in printable form: ['killing thread'], or {'faultCode': 4, 'faultString': '...'}.
    std::vector<std::string> multicall(const std::vector<std::string>& methodNames);

    std::string toString() const override;
    std::string kind() const override { return "RemoteDisk"; }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool SafeToWrite_ = false;
};

// Failure types of the disk layers. Three kinds must stay distinguishable for callers:
// I/O errors (IOError: discovery skips such a device), refused writes and broken contracts
// (ContractError), and everything else (generic std::runtime_error and the format errors).
#pragma once

#include <stdexcept>
#include <string>

namespace diskio {

// The system refused or failed an operation on a device or file; carries the system's error code.
class IOError : public std::runtime_error {
  public:
    IOError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

// A write refused by the write gate, or a caller breaking a contract (wrong loop number,
// a slot header that does not match its slot, a record with the wrong number of values).
class ContractError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// A value that does not fit a bit field.
class ValueRangeError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// A field name, position or slot number that does not exist.
class LookupError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// A record that cannot be packed into its layout, or bytes too short to parse.
class PackError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace diskio

class ChecksumException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class InvalidSector : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class LooperException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DataTooLarge : public LooperException {
  public:
    using LooperException::LooperException;
};

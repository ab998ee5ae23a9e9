// Card audio kept losslessly and small: a run of card samples (32-bit big-endian, stereo interleaved) as a
// FLAC stream of 24-bit samples, decoded back to exactly the same bytes. Audio whose samples do not all fit
// 24 bits cannot be kept so (encode answers false) and is kept as it is.
#pragma once

#include "Bytes.h"
#include "Generator.h"

#include <cstdint>
#include <functional>
#include <string>

namespace flacblob {

// Encodes the card bytes that `chunks` gives (whole stereo frames, 8 bytes each) into a FLAC file at path.
// Returns false, leaving no file, when a sample does not fit 24 bits; throws std::runtime_error when the
// file cannot be written. totalBytes is what the chunks hold in all.
bool encode(Generator<Bytes> chunks, std::uint64_t totalBytes, const std::string& path);

// The card bytes of a FLAC file written by encode, chunk by chunk. Throws std::runtime_error when the file
// cannot be read or decoded.
Generator<Bytes> decode(std::string path);

} // namespace flacblob

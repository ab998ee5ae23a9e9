// Writes one loop's audio onto the card in an order that no failure and no power cut can turn into a
// header claiming audio the card does not hold:
//   1. check what can be checked: the slot and its header, the card's write gate, the audio's sectors
//      against the loop's layer;
//   2. commit the slot header with the loop not recorded (Length 0, the slot's AudioRec as it would be
//      without this loop) but with the base position and multiplier that the finished loop has, so the
//      layer is found from the card;
//   3. write the audio into that layer, flush, and (when asked) read it back from the medium and compare;
//   4. commit the header with the loop's Length, AbsMaxVal and AudioRec.
// Any failure after step 2 writes the slot's previous header sector back and puts the preset's in-memory
// state back as it was; when the loop's earlier audio lay in the layer being written and some of it is
// already overwritten, the header of step 2 (the loop empty) stays instead, since the previous one would
// claim audio that is gone. A cut anywhere leaves the old loop, an empty loop, or the complete new loop.
//
// Loading a file, restoring a backup and moving loops between presets all write through here.
#pragma once

#include "Bytes.h"
#include "Generator.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

class LooperHW;
class Preset;
class ProgressReporter;

// Why a loop write did not complete. Nothing of a refused write (TooLong, NotWritable) reached the card.
class LoopWriteError : public std::runtime_error {
  public:
    enum class Kind {
        TooLong,      // the audio does not fit the loop's layer
        NotWritable,  // no header, or the card is not open for writing
        WriteFailed,  // a write or read of the card failed part-way
        VerifyFailed, // the audio read back differs from what was written
    };
    LoopWriteError(Kind kind, const std::string& what, bool headerTouched = false,
                   bool headerRestored = false, std::string restoreError = {})
        : std::runtime_error(what), kind(kind), headerTouched(headerTouched), headerRestored(headerRestored),
          restoreError(std::move(restoreError)) {}

    Kind kind;
    // Whether the slot header had been rewritten when the failure came.
    bool headerTouched;
    // Whether the previous header is back on the card (always false when it was never touched).
    bool headerRestored;
    // Why writing the previous header back failed, when it did.
    std::string restoreError;
    // The loop's earlier audio was partly overwritten before the failure, so instead of the previous header
    // the card keeps the loop empty (headerRestored then tells whether that header is on the card).
    bool loopEmptied = false;
};

// One loop's audio as card bytes.
struct LoopAudio {
    // Card samples, chunk by chunk; every chunk but the last a whole number of sectors.
    Generator<Bytes> chunks;
    // The header's Length: samples of both channels (frames x 2). With 0 no chunk is taken and nothing
    // but the header is written.
    std::uint32_t length = 0;
    // The sectors the chunks cover, a partial last sector counted: checked against the layer before
    // anything is written.
    std::uint64_t sectors = 0;
    // The loop's peak on the card's 32-bit scale.
    std::uint32_t absMaxVal = 0;
};

struct LoopWriteOptions {
    // Read the written sectors back from the medium and compare.
    bool verify = true;
    // Stages shown: "Loading Audio Onto Looper..." (range 0..sectors: each chunk's sector offset, then
    // the bytes written), "Writing to the card..." while flushing, and with verify a stage of its own,
    // "Verifying Audio On Looper..." (sectors read back). nextTask() starts the writing and the
    // verifying stage. May be null.
    ProgressReporter* progress = nullptr;
    // Sees every chunk on its way to the card (to build an overview while writing).
    std::function<void(ByteView chunk)> onChunk;
};

class LoopWriter {
  public:
    // slot is the preset number, loopIndex 0 or 1.
    LoopWriter(LooperHW& looper, int slot, int loopIndex);

    // The loop's capacity in frames with the preset's multiplier as it stands.
    std::int64_t capacityFrames() const;
    // Whether audio covering `sectors` sectors fits the loop.
    bool fits(std::uint64_t sectors) const;

    // The whole write (see the top of this file), holding the card's CardAccess::Exclusive and between the
    // preset's audioAboutToChange and audioChanged signals (emitted after a failure too). Throws
    // LoopWriteError; a Length that counts more samples than the audio's sectors hold is a broken
    // contract (diskio::ContractError, before anything is written).
    void write(LoopAudio audio, const LoopWriteOptions& options = {});

    // The sectors that a converted file of `frames` frames gives when it is read in chunks of chunkFrames
    // frames and each chunk is filled or cut to whole sectors (the sector rule of loading).
    static std::uint64_t sectorsForFrames(std::int64_t frames, std::int64_t chunkFrames = 4096);

  private:
    LooperHW& looper_;
    int slot_;
    int index_;
};

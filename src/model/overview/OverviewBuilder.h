// Builds a LoopOverview from a loop's card bytes as they pass by: fed the chunks in order (signed 32-bit
// big-endian samples, interleaved stereo, as a base read yields them and as a load writes them), it keeps
// only the running minimum and maximum of the current column, so it needs no memory of its own beyond the
// result. Frame i belongs to column floor(i * columns / frames); bytes past the loop's frames are ignored.
#pragma once

#include "Bytes.h"
#include "LoopOverview.h"

#include <array>
#include <cstdint>
#include <vector>

class OverviewBuilder {
  public:
    // The loop's frame count (its Length / 2) and the number of columns wanted (at least 1).
    OverviewBuilder(std::uint64_t frames, int columns);

    // The next bytes of the loop; a chunk may end anywhere, even inside a sample.
    void add(ByteView bytes);
    // The overview of everything added. Columns that received no frame hold 0 and 0.
    LoopOverview finish();

    std::uint64_t framesSeen() const { return seen_; }

    // The implementations of the scan over the samples that this processor runs, widest first; the widest
    // is used unless told otherwise. useScan picks one for the whole process (tests run each).
    enum class Scan { Portable, Sse2, Avx2, Avx512 };
    static std::vector<Scan> availableScans();
    static void useScan(Scan scan);

  private:
    void addFrames(const std::uint8_t* p, std::uint64_t count);
    void startColumnAt(std::uint64_t frame);
    void closeColumn();

    LoopOverview result_;
    std::uint64_t frames_;
    std::uint64_t columns_;
    std::uint64_t seen_ = 0;
    std::uint64_t column_ = 0;
    std::uint64_t columnEnd_ = 0; // first frame of the next column
    std::int32_t min_ = 0;
    std::int32_t max_ = 0;
    bool columnOpen_ = false;
    // A frame split between two chunks.
    std::array<std::uint8_t, 8> carry_{};
    std::size_t carried_ = 0;
};

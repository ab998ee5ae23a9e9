// A loop's picture as it lies on the card: for each column of a thumbnail, the smallest and the largest
// sample of both channels of the frames that fall in that column, and the number of frames it describes.
#pragma once

#include <QMetaType>

#include <cstdint>
#include <vector>

struct LoopOverview {
    // More columns than any thumbnail has pixels; keeps column * frames inside 64 bits.
    static constexpr int MAX_COLUMNS = 1 << 16;

    struct Column {
        std::int32_t min = 0;
        std::int32_t max = 0;
        bool operator==(const Column&) const = default;
    };

    // Frames of the loop (its Length / 2); 0 for a loop without audio.
    std::uint64_t frames = 0;
    // One entry per column; a column that no frame falls in (a loop shorter than the columns, or data
    // missing on the card) holds 0 and 0.
    std::vector<Column> columns;

    bool holdsAudio() const { return frames > 0; }
    bool operator==(const LoopOverview&) const = default;
};

Q_DECLARE_METATYPE(LoopOverview)

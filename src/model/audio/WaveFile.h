// WAV files through libsndfile: a reader that hands over frames as their raw little-endian bytes, a
// writer that appends raw frames, and the chunked passes that loading runs over a converted file.
#pragma once

#include "Bytes.h"
#include "Generator.h"
#include "SampleConversion.h"

#include <cstdint>
#include <stdexcept>
#include <string>

struct sf_private_tag; // libsndfile's SNDFILE
class QIODevice;

// A file that cannot be opened, read or written; the text is libsndfile's own explanation.
class WaveFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads integer PCM WAV files (8, 16, 24 or 32 bits per sample). Paths are UTF-8.
class WaveReader {
  public:
    WaveReader() = default;
    explicit WaveReader(const std::string& path) { open(path); }
    ~WaveReader();
    WaveReader(WaveReader&& other) noexcept;
    WaveReader& operator=(WaveReader&& other) noexcept;
    WaveReader(const WaveReader&) = delete;
    WaveReader& operator=(const WaveReader&) = delete;

    // Opens a WAV file; throws WaveFileError when it cannot be read or holds anything but integer PCM.
    void open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }

    // Bytes per sample: 1, 2, 3 or 4.
    int sampleWidth() const { return sampleWidth_; }
    int frameRate() const { return frameRate_; }
    int channels() const { return channels_; }
    std::int64_t frameCount() const { return frameCount_; }

    // Up to numFrames frames from the current position as little-endian sample bytes (fewer at the end
    // of the data, none past it); advances the position.
    Bytes readRawFrames(std::int64_t numFrames);
    // The same into `out`, which keeps its memory from call to call.
    void readRawFramesInto(std::int64_t numFrames, Bytes& out);
    // Back to the first frame.
    void rewind();
    void close();

  private:
    sf_private_tag* file_ = nullptr;
    int sampleWidth_ = 0;
    int frameRate_ = 0;
    int channels_ = 0;
    std::int64_t frameCount_ = 0;
    bool swapBytes_ = false; // the file stores big-endian samples (RIFX)
};

// Writes integer PCM WAV files with a plain PCM format chunk (format tag 1). The header's sizes are
// completed by close().
class WaveWriter {
  public:
    WaveWriter() = default;
    ~WaveWriter();
    WaveWriter(const WaveWriter&) = delete;
    WaveWriter& operator=(const WaveWriter&) = delete;

    // Creates or replaces the file. sampleWidth is in bytes (2, 3 or 4).
    void create(const std::string& path, int channels = 2,
                int frameRate = int(LooperFormatConstants::SAMPLE_RATE), int sampleWidth = 3);
    // Writes into an open, seekable device instead (a QSaveFile, so that a failed save leaves the file it
    // was to replace untouched); the device must outlive close(). Nothing is committed here: the caller
    // commits the QSaveFile after close() has completed the header.
    void create(QIODevice& device, int channels = 2, int frameRate = int(LooperFormatConstants::SAMPLE_RATE),
                int sampleWidth = 3);
    bool isOpen() const { return file_ != nullptr; }
    // Appends whole frames of little-endian sample bytes.
    void writeRawFrames(ByteView frames);
    void close();

  private:
    void start(sf_private_tag* file, int channels, int sampleWidth);

    sf_private_tag* file_ = nullptr;
    int frameBytes_ = 0;
};

namespace sampleconv {

// Reads up to numFrames frames (it counts frames, not bytes) from the reader's position and converts
// them to a sample array by bitDepth, the file's sample width in bytes (4, 3 or 2; 16-bit samples are
// multiplied by 256), then applies the sector rule. Throws std::invalid_argument for any other width or
// one that differs from the file's.
SampleArray readWaveFrames(WaveReader& wav, std::int64_t numBytes, int bitDepth);

// Measures the largest sample magnitude of the file from its current position in chunks of numBytes
// frames. Produces the position after each chunk, and last the maximum. Reads while the position is not
// past the frame count, so a frame count that is a multiple of numBytes ends with one empty read.
// The reader must outlive the generator.
Generator<std::int64_t> getAbsMaxVal(WaveReader& wav, std::int64_t numBytes);

// The file's card bytes from its current position, one chunk of numFrames frames (sector rule applied)
// at a time. The reader must outlive the generator.
Generator<Bytes> loadAudioIterator(WaveReader& wav, std::int64_t numFrames);

} // namespace sampleconv

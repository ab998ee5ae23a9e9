// The sound of one loop for the preview: an endless, sequential QIODevice that reads the loop's base audio
// from the card one bounded chunk at a time and hands it out as 44.1 kHz stereo frames in the sample format
// of the audio output, starting again at the loop's first frame right after its last one, as the pedal
// does. Nothing is written to disk and at most one chunk of the loop is held in memory.
//
// Threads: the audio output pulls from this device on the thread that owns the output, which is the GUI
// thread (Qt's PulseAudio back end drives its pull mode from a timer of the sink object, in Qt 5 and Qt 6
// alike). Every card read is a turn of the card's access gate, tried without waiting: a foreground
// operation (a load, an erase, a restore) holds the gate on this same thread while its progress dialog
// lets events run, so while it holds the card the source hands out silence and resumes where it was once
// the card is free again. A read from any other thread than the one the source lives in is refused and
// ends the stream.
#pragma once

#include "Bytes.h"
#include "CardAccess.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"

#include <QIODevice>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class PreviewSource : public QIODevice {
    Q_OBJECT

  public:
    enum class SampleFormat { Int16, Int32, Float };

    // Where a loop's audio lies on the card and how much of it there is.
    struct Loop {
        BaseExtent extent;           // the base layer (partition sectors)
        std::uint64_t frames = 0;    // stereo frames: the header's Length / 2
        std::uint32_t absMaxVal = 0; // the loop's recorded peak (see scaleFor)
    };

    static constexpr int CHANNELS = LooperFormatConstants::CHANNELS;
    static constexpr int SAMPLE_RATE = int(LooperFormatConstants::SAMPLE_RATE);
    static constexpr std::uint64_t DEFAULT_CHUNK_SECTORS = 64;
    // Card samples are 24-bit values (16-bit sources are shifted up into that range): 2^23 is full scale.
    static constexpr std::int32_t FULL_SCALE = 8388608;

    // The loop as the card's slot header describes it now (read afresh), or nothing when the loop holds no
    // recorded base or not one whole frame. Throws what the disk throws.
    static std::optional<Loop> describe(LooperDisk& disk, std::size_t slot, int loopNumber);

    // The factor that brings a loop into the 24-bit range, as saving a loop does: 1 when the recorded peak
    // fits, otherwise 8388607 / peak (a loop loaded from a 32-bit file).
    static double scaleFor(std::uint32_t absMaxVal);

    static int bytesPerSample(SampleFormat format);

    // Opens itself for reading. Frames beyond the base layer's capacity are not played; chunkSectors (at
    // least 1) bounds each read of the card. The disk and its gate must outlive every read.
    PreviewSource(LooperDisk& disk, CardAccess& access, const Loop& loop, SampleFormat format,
                  std::uint64_t chunkSectors = DEFAULT_CHUNK_SECTORS, QObject* parent = nullptr);

    SampleFormat sampleFormat() const { return format_; }
    int bytesPerFrame() const { return CHANNELS * bytesPerSample(format_); }
    std::uint64_t frames() const { return frames_; }
    // The loop frame that the next whole frame handed out will be.
    std::uint64_t position() const { return frames_ ? (chunkStart_ + chunkPos_) % frames_ : 0; }
    // Whether the stream has ended because the card could not be read; errorString() says why.
    bool failed() const { return failed_; }
    // How many times the card has been read.
    int cardReads() const { return cardReads_; }
    // How many reads found the card held by a foreground operation and handed out silence.
    int silentReads() const { return silentReads_; }

    bool isSequential() const override { return true; }
    // Endless: a large constant while the stream runs, nothing once it has ended.
    qint64 bytesAvailable() const override;

  signals:
    // The card could not be read and the stream has ended. Posted to the event loop, never emitted from
    // inside a read, so a receiver may stop and delete the audio output that is pulling.
    void readFailed(const QString& message);

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    enum class Turn { Ready, Held, Failed };
    // Makes the chunk after the current one (or the loop's first) current. Held: the card is busy, nothing
    // changed; Failed: the stream has ended.
    Turn nextChunk();
    void fail(const QString& message);
    void convert(const std::uint8_t* card, std::uint64_t frames, char* out) const;

    LooperDisk& disk_;
    CardAccess& access_;
    BaseExtent extent_;
    SampleFormat format_;
    double scale_;
    std::uint64_t frames_;
    std::uint64_t chunkSectors_;

    Bytes chunk_; // card bytes of frames [chunkStart_, chunkStart_ + chunkFrames_)
    std::uint64_t chunkStart_ = 0;
    std::uint64_t chunkFrames_ = 0;
    std::uint64_t chunkPos_ = 0; // frames of the chunk already handed out
    bool loaded_ = false;

    // The rest of a frame that a read ended inside of.
    std::array<char, 8> partial_{};
    int partialLen_ = 0;
    int partialPos_ = 0;

    bool failed_ = false;
    int cardReads_ = 0;
    int silentReads_ = 0;
};

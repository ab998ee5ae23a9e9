// The preview's sample stream: card chunks in, endlessly repeated frames of the output's format out.
#include "PreviewSource.h"

#include "CardFacts.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>

namespace {

constexpr std::uint64_t CARD_FRAME_BYTES = LooperFormatConstants::FRAME_BYTES;

} // namespace

std::optional<PreviewSource::Loop> PreviewSource::describe(LooperDisk& disk, std::size_t slot,
                                                           int loopNumber) {
    const std::optional<BaseExtent> extent = disk.getBaseAddress(slot, loopNumber);
    if (!extent) return std::nullopt;
    const NamedItems header = disk.getSlotHeader(slot);
    const NamedItems& loop = header.rec("Loop").at(std::size_t(loopNumber - 1)).rec();
    Loop out;
    out.extent = *extent;
    // Length counts single samples; a Length of 1 gives 0 frames and is treated below as no loop.
    out.frames = loop.u32("Length") / 2;
    out.absMaxVal = loop.rec("Data").rec("Base").u32("AbsMaxVal");
    if (out.frames == 0) return std::nullopt;
    return out;
}

double PreviewSource::scaleFor(std::uint32_t absMaxVal) {
    // A peak of 16777214 gives 0.5. A peak of 0 takes the first branch, so there is no division by
    // zero.
    return absMaxVal <= std::uint32_t(FULL_SCALE - 1) ? 1.0 : double(FULL_SCALE - 1) / double(absMaxVal);
}

int PreviewSource::bytesPerSample(SampleFormat format) {
    return format == SampleFormat::Int16 ? 2 : 4;
}

// The frame count is capped at what the extent's sectors hold, which keeps reads inside the base
// layer. A chunk size of 0 becomes 1, so that nextChunk() always moves forward.
PreviewSource::PreviewSource(LooperDisk& disk, CardAccess& access, const Loop& loop, SampleFormat format,
                             std::uint64_t chunkSectors, QObject* parent)
    : QIODevice(parent), disk_(disk), access_(access), extent_(loop.extent), format_(format),
      scale_(scaleFor(loop.absMaxVal)),
      frames_(std::min(loop.frames, loop.extent.capacity * LooperFormatConstants::FRAMES_PER_SECTOR)),
      chunkSectors_(std::max<std::uint64_t>(chunkSectors, 1)) {
    // Unbuffered: QIODevice would otherwise read ahead in blocks of its own size.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

// While the stream runs the constant is 2147483640, a multiple of both frame sizes, 4 and 8 bytes.
qint64 PreviewSource::bytesAvailable() const {
    if (failed_ || frames_ == 0) return QIODevice::bytesAvailable();
    // A whole number of frames, and small enough for callers that keep sizes in an int.
    return QIODevice::bytesAvailable() + (INT_MAX / 8) * 8;
}

qint64 PreviewSource::writeData(const char*, qint64) {
    return -1;
}

void PreviewSource::fail(const QString& message) {
    failed_ = true;
    // The swap hands the buffer to a temporary that frees it at once. The rest of a split frame is
    // dropped too.
    Bytes().swap(chunk_);
    partialLen_ = partialPos_ = 0;
    setErrorString(message);
    QMetaObject::invokeMethod(
        this, [this, message] { emit readFailed(message); }, Qt::QueuedConnection);
}

// With chunks of 4096 frames and a loop of 10000, the chunks start at 0, 4096 and 8192, the last
// holding 1808 frames, and then at 0 again. Starts are whole multiples of the chunk size, so the
// division into a sector number below is exact.
PreviewSource::Turn PreviewSource::nextChunk() {
    std::uint64_t next = loaded_ ? chunkStart_ + chunkFrames_ : 0;
    if (next >= frames_) next = 0;
    if (loaded_ && next == chunkStart_) {
        // The whole loop is in the chunk already: play it again without reading the card.
        chunkPos_ = 0;
        return Turn::Ready;
    }
    // When the gate is held, chunkPos_ still equals chunkFrames_, so the next read comes back here
    // and asks for the same chunk.
    const CardAccess::Chunk turn(access_, std::try_to_lock);
    if (!turn.acquired()) return Turn::Held;
    const std::uint64_t frames =
        std::min(chunkSectors_ * LooperFormatConstants::FRAMES_PER_SECTOR, frames_ - next);
    // The loop may end inside a sector, and the buffer then holds bytes beyond it; chunkFrames_
    // keeps those from being played.
    const std::uint64_t sectors = cardfacts::sectorsCoveringSamples(frames * LooperFormatConstants::CHANNELS);
    QString problem;
    try {
        // Into the chunk's own memory, used again for the next chunk.
        disk_.readRawSectorsInto(extent_.start + next / LooperFormatConstants::FRAMES_PER_SECTOR, sectors,
                                 chunk_);
        ++cardReads_;
        // convert() has no bounds check of its own and relies on this one.
        if (chunk_.size() < frames * CARD_FRAME_BYTES)
            problem = QCoreApplication::translate("PreviewSource", "the card returned too few bytes");
    } catch (const std::exception& e) {
        problem = QString::fromStdString(e.what());
    } catch (...) {
        problem = QCoreApplication::translate("PreviewSource", "unknown failure");
    }
    if (!problem.isEmpty()) {
        fail(QCoreApplication::translate("PreviewSource", "The loop could not be read from the card: %1")
                 .arg(problem));
        return Turn::Failed;
    }
    // Updated only after a complete read, so the fields never describe bytes that did not arrive.
    chunkStart_ = next;
    chunkFrames_ = frames;
    chunkPos_ = 0;
    loaded_ = true;
    return Turn::Ready;
}

void PreviewSource::convert(const std::uint8_t* card, std::uint64_t frames, char* out) const {
    const std::uint64_t samples = frames * CHANNELS;
    for (std::uint64_t i = 0; i < samples; ++i) {
        std::int32_t v = std::int32_t(readBE32(card + i * 4));
        if (scale_ != 1.0) v = std::int32_t(std::trunc(double(v) * scale_));
        // Also catches samples louder than the recorded peak, which would otherwise wrap around in
        // the integer formats.
        v = std::clamp(v, -FULL_SCALE, FULL_SCALE - 1);
        switch (format_) {
        case SampleFormat::Int16: {
            // Drops the low byte: 8388607 becomes 32767 and -8388608 becomes -32768.
            const auto s = std::int16_t(v >> 8);
            std::memcpy(out + i * 2, &s, 2);
            break;
        }
        case SampleFormat::Int32: {
            // Moves the 24 bits to the top of the word, so 8388607 becomes 2147483392; the
            // unsigned detour keeps the bit pattern of negative values.
            const auto s = std::int32_t(std::uint32_t(v) << 8);
            std::memcpy(out + i * 4, &s, 4);
            break;
        }
        case SampleFormat::Float: {
            // -8388608 becomes exactly -1.0 and 4194304 becomes 0.5; the highest value stays just
            // below 1.
            const float s = float(v) / float(FULL_SCALE);
            std::memcpy(out + i * 4, &s, 4);
            break;
        }
        }
    }
}

// Fills the buffer in three steps: what is left of a split frame, then whole frames converted in
// place, then the start of another split frame. With 4-byte frames a read of 10 bytes gets two
// frames and 2 bytes, and the next read begins with the other 2.
qint64 PreviewSource::readData(char* data, qint64 maxSize) {
    if (!failed_ && QThread::currentThread() != thread())
        fail(QStringLiteral("The loop was read from a thread other than its own"));
    if (failed_ || frames_ == 0 || maxSize <= 0) return 0;

    qint64 done = 0;
    while (done < maxSize && partialPos_ < partialLen_)
        data[done++] = partial_[std::size_t(partialPos_++)];

    const int frameBytes = bytesPerFrame();
    // The card is busy: whole frames of silence keep the output running, and the loop goes on from the
    // same frame once the card is free.
    auto silence = [&] {
        // Rounded down to whole frames, so the sound resumes on a frame boundary. It is called
        // only with room for at least one frame.
        const qint64 n = (maxSize - done) / frameBytes * frameBytes;
        std::memset(data + done, 0, std::size_t(n));
        ++silentReads_;
        return done + n;
    };
    while (maxSize - done >= frameBytes) {
        // Both are 0 at first, so the first read loads the first chunk here.
        if (chunkPos_ == chunkFrames_) {
            const Turn turn = nextChunk();
            if (turn == Turn::Failed) return done;
            if (turn == Turn::Held) return silence();
        }
        const std::uint64_t n =
            std::min(std::uint64_t((maxSize - done) / frameBytes), chunkFrames_ - chunkPos_);
        convert(chunk_.data() + chunkPos_ * CARD_FRAME_BYTES, n, data + done);
        chunkPos_ += n;
        done += qint64(n) * frameBytes;
    }
    if (done < maxSize) {
        // The read ends inside a frame: keep the rest of that frame for the next read.
        if (chunkPos_ == chunkFrames_) {
            const Turn turn = nextChunk();
            // Held or failed, the read just ends short at a frame boundary, with no silence added.
            if (turn != Turn::Ready) return done;
        }
        // The largest frame, two samples of 4 bytes, exactly fills partial_.
        convert(chunk_.data() + chunkPos_ * CARD_FRAME_BYTES, 1, partial_.data());
        ++chunkPos_;
        partialLen_ = frameBytes;
        partialPos_ = 0;
        while (done < maxSize)
            data[done++] = partial_[std::size_t(partialPos_++)];
    }
    return done;
}

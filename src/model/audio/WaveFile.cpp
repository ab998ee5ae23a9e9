/*
 * Moves PCM WAV data in and out of libsndfile as raw bytes and runs the chunked passes over a
 * reader. WaveReader::open records the sample width, the channel count and whether bytes must be
 * turned around, and the later reads size and order their output by these. Both WaveWriter::create
 * overloads end in start(); after that come writeRawFrames calls and a close() that completes the
 * header. The functions in sampleconv read from the reader's current position and advance it, so a
 * second pass over the same file needs rewind() first.
 */
#include "WaveFile.h"

#include "Log.h"

#include <QIODevice>

#include <sndfile.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <utility>

namespace {

// In read mode libsndfile fills info; in write mode the caller's info sets the format. A null
// result has no handle to ask, so callers get the reason from sf_strerror(nullptr).
SNDFILE* openFile(const std::string& path, int mode, SF_INFO* info) {
#ifdef _WIN32
    // The narrow sf_open takes the ANSI code page; our paths are UTF-8.
    const std::filesystem::path p(std::u8string(path.begin(), path.end()));
    return sf_wchar_open(p.wstring().c_str(), mode, info);
#else
    return sf_open(path.c_str(), mode, info);
#endif
}

// Returns 0 for subtypes that are not integer PCM, such as floating point or ADPCM, which
// WaveReader::open takes as a refusal.
int widthOfSubtype(int subtype) {
    switch (subtype) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
        return 1;
    case SF_FORMAT_PCM_16:
        return 2;
    case SF_FORMAT_PCM_24:
        return 3;
    case SF_FORMAT_PCM_32:
        return 4;
    default:
        return 0;
    }
}

// The reverse of widthOfSubtype except for width 1: 8-bit files can be read but not written. Both
// create methods test for the 0.
int subtypeOfWidth(int width) {
    switch (width) {
    case 2:
        return SF_FORMAT_PCM_16;
    case 3:
        return SF_FORMAT_PCM_24;
    case 4:
        return SF_FORMAT_PCM_32;
    default:
        return 0;
    }
}

bool isWavContainer(int major) {
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64 ||
           major == SF_FORMAT_W64;
}

// Turns big-endian samples into little-endian ones in place: at width 3 the bytes 12 34 56 become
// 56 34 12. Bytes of an incomplete last sample stay as they are.
void reverseEachSample(Bytes& data, int width) {
    for (std::size_t i = 0; i + width <= data.size(); i += width)
        std::reverse(data.begin() + std::ptrdiff_t(i), data.begin() + std::ptrdiff_t(i + width));
}

// libsndfile's virtual I/O over a QIODevice; user_data is the device.
QIODevice& deviceOf(void* user) {
    return *static_cast<QIODevice*>(user);
}

sf_count_t deviceLength(void* user) {
    return sf_count_t(deviceOf(user).size());
}

// Turns the three whence modes into an absolute position, since QIODevice::seek knows no other.
// With SEEK_SET the offset is already that position.
sf_count_t deviceSeek(sf_count_t offset, int whence, void* user) {
    QIODevice& d = deviceOf(user);
    qint64 target = offset;
    if (whence == SEEK_CUR) target += d.pos();
    if (whence == SEEK_END) target += d.size();
    if (target < 0 || !d.seek(target)) return -1;
    return sf_count_t(d.pos());
}

sf_count_t deviceRead(void* ptr, sf_count_t count, void* user) {
    const qint64 n = deviceOf(user).read(static_cast<char*>(ptr), qint64(count));
    return n < 0 ? 0 : sf_count_t(n);
}

// QIODevice reports failure as -1, but libsndfile expects a byte count. Returning 0 makes a failed
// write a short one, which writeRawFrames detects by comparing counts.
sf_count_t deviceWrite(const void* ptr, sf_count_t count, void* user) {
    const qint64 n = deviceOf(user).write(static_cast<const char*>(ptr), qint64(count));
    return n < 0 ? 0 : sf_count_t(n);
}

sf_count_t deviceTell(void* user) {
    return sf_count_t(deviceOf(user).pos());
}

// The functions must stand in the member order of SF_VIRTUAL_IO: length, seek, read, write, tell.
SF_VIRTUAL_IO deviceIO{deviceLength, deviceSeek, deviceRead, deviceWrite, deviceTell};

} // namespace

// ---- WaveReader

WaveReader::~WaveReader() {
    if (file_) sf_close(file_);
}

// Taking the handle out of other leaves it null there, so the two destructors do not close the
// same file twice.
WaveReader::WaveReader(WaveReader&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), sampleWidth_(other.sampleWidth_),
      frameRate_(other.frameRate_), channels_(other.channels_), frameCount_(other.frameCount_),
      swapBytes_(other.swapBytes_) {}

WaveReader& WaveReader::operator=(WaveReader&& other) noexcept {
    if (this != &other) {
        if (file_) sf_close(file_);
        file_ = std::exchange(other.file_, nullptr);
        sampleWidth_ = other.sampleWidth_;
        frameRate_ = other.frameRate_;
        channels_ = other.channels_;
        frameCount_ = other.frameCount_;
        swapBytes_ = other.swapBytes_;
    }
    return *this;
}

void WaveReader::open(const std::string& path) {
    // Closing first, and setting the members only after the checks have passed, means that a
    // failed open leaves the reader closed with its fields at zero.
    close();
    SF_INFO info{};
    SNDFILE* f = openFile(path, SFM_READ, &info);
    if (!f) throw WaveFileError("Cannot open " + path + ": " + sf_strerror(nullptr));
    const int major = info.format & SF_FORMAT_TYPEMASK;
    const int width = widthOfSubtype(info.format & SF_FORMAT_SUBMASK);
    if (!isWavContainer(major) || width == 0 || info.channels < 1) {
        // The handle is not in file_ yet, so neither close() nor the destructor would release it.
        sf_close(f);
        throw WaveFileError("Cannot read " + path + ": not an integer PCM WAV file");
    }
    file_ = f;
    sampleWidth_ = width;
    frameRate_ = info.samplerate;
    channels_ = info.channels;
    frameCount_ = info.frames;
    // Raw bytes come as the file stores them; a big-endian file (RIFX) is turned around so that
    // callers always see little-endian samples.
    const bool needsSwap = sf_command(f, SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0) == SF_TRUE;
    const bool hostLittle = std::endian::native == std::endian::little;
    // libsndfile answers relative to the host. On a little-endian host "needs swap" means a
    // big-endian file; on a big-endian host it is "no swap" that means one. Equality covers both
    // cases, and samples of one byte have no order to change.
    swapBytes_ = width > 1 && needsSwap == hostLittle;
}

Bytes WaveReader::readRawFrames(std::int64_t numFrames) {
    Bytes out;
    readRawFramesInto(numFrames, out);
    return out;
}

void WaveReader::readRawFramesInto(std::int64_t numFrames, Bytes& out) {
    if (!file_) throw WaveFileError("WAV reader is not open");
    if (numFrames <= 0) {
        out.clear();
        return;
    }
    const std::int64_t frameBytes = std::int64_t(channels_) * sampleWidth_;
    // Sized for the full request before the read: 128 frames of 2 channels at 3 bytes make 768
    // bytes. Shrinking it afterwards keeps the capacity for the next call.
    out.resize(std::size_t(numFrames * frameBytes));
    const sf_count_t got = sf_read_raw(file_, out.data(), sf_count_t(out.size()));
    // A count of 0 is also the normal end of the data, so it counts as a failure only when
    // libsndfile has an error to report.
    if (got < 0 || (got == 0 && sf_error(file_) != SF_ERR_NO_ERROR))
        throw WaveFileError(std::string("Cannot read WAV data: ") + sf_strerror(file_));
    out.resize(std::size_t(got - got % frameBytes));
    if (swapBytes_) reverseEachSample(out, sampleWidth_);
}

void WaveReader::rewind() {
    if (!file_) throw WaveFileError("WAV reader is not open");
    if (sf_seek(file_, 0, SEEK_SET) < 0)
        throw WaveFileError(std::string("Cannot rewind WAV file: ") + sf_strerror(file_));
}

void WaveReader::close() {
    if (file_) sf_close(std::exchange(file_, nullptr));
    sampleWidth_ = frameRate_ = channels_ = 0;
    frameCount_ = 0;
    swapBytes_ = false;
}

// ---- WaveWriter

WaveWriter::~WaveWriter() {
    // The result is ignored because a destructor must not throw. A caller that has to know whether
    // the header was completed calls close() itself.
    if (file_) sf_close(file_);
}

void WaveWriter::create(const std::string& path, int channels, int frameRate, int sampleWidth) {
    if (file_) close();
    // The format is checked before openFile because opening for writing empties a file that
    // already exists at path.
    const int subtype = subtypeOfWidth(sampleWidth);
    if (subtype == 0 || channels < 1 || frameRate < 1)
        throw WaveFileError("Unsupported WAV format for " + path);
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = frameRate;
    info.format = SF_FORMAT_WAV | subtype;
    SNDFILE* f = openFile(path, SFM_WRITE, &info);
    if (!f) throw WaveFileError("Cannot create " + path + ": " + sf_strerror(nullptr));
    start(f, channels, sampleWidth);
}

void WaveWriter::create(QIODevice& device, int channels, int frameRate, int sampleWidth) {
    if (file_) close();
    const int subtype = subtypeOfWidth(sampleWidth);
    if (subtype == 0 || channels < 1 || frameRate < 1) throw WaveFileError("Unsupported WAV format");
    if (!device.isOpen() || !device.isWritable() || device.isSequential())
        throw WaveFileError("A WAV file needs a seekable device open for writing");
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = frameRate;
    // SF_FORMAT_WAV keeps the plain PCM format chunk (format tag 1) at every width.
    info.format = SF_FORMAT_WAV | subtype;
    // The callbacks cast this pointer back from void* to QIODevice*, so it has to be passed as
    // exactly that type, not as a pointer to a derived class.
    SNDFILE* f = sf_open_virtual(&deviceIO, SFM_WRITE, &info, &device);
    if (!f) throw WaveFileError(std::string("Cannot start a WAV file: ") + sf_strerror(nullptr));
    start(f, channels, sampleWidth);
}

void WaveWriter::start(SNDFILE* f, int channels, int sampleWidth) {
    // The header's sizes are written once, at close: rewriting them after every append would seek
    // back to the start of the file for each chunk.
    sf_command(f, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_FALSE);
    // The writer counts as open only from here on, so a create that throws leaves it closed.
    file_ = f;
    frameBytes_ = channels * sampleWidth;
}

void WaveWriter::writeRawFrames(ByteView frames) {
    if (!file_) throw WaveFileError("WAV writer is not open");
    // Checked before anything is written: 10 bytes with 6-byte frames throw and leave the file as
    // it was.
    if (frames.size() % std::size_t(frameBytes_) != 0)
        throw WaveFileError("WAV data of " + std::to_string(frames.size()) +
                            " bytes is not a whole number of " + std::to_string(frameBytes_) +
                            "-byte frames");
    if (frames.empty()) return;
    const sf_count_t put = sf_write_raw(file_, frames.data(), sf_count_t(frames.size()));
    if (put != sf_count_t(frames.size()))
        throw WaveFileError(std::string("Cannot write WAV data: ") + sf_strerror(file_));
}

void WaveWriter::close() {
    if (!file_) return;
    // file_ is cleared before sf_close, so if this throws, the writer is closed and the destructor
    // does not close the handle again. The handle is gone by then, which is why the text comes
    // from the error number.
    SNDFILE* f = std::exchange(file_, nullptr);
    const int err = sf_close(f);
    if (err != 0) throw WaveFileError(std::string("Cannot complete WAV file: ") + sf_error_number(err));
}

// ---- chunked passes

namespace sampleconv {

SampleArray readWaveFrames(WaveReader& wav, std::int64_t numBytes, int bitDepth) {
    if (bitDepth != wav.sampleWidth())
        throw std::invalid_argument("sample width " + std::to_string(bitDepth) +
                                    " does not match the file's " + std::to_string(wav.sampleWidth()));
    const Bytes raw = wav.readRawFrames(numBytes);
    SampleArray samples;
    switch (bitDepth) {
    case 4:
        samples = convert32bitStringTo32bitArray(raw);
        break;
    case 3:
        samples = convert24bitStringTo32bitArray(raw);
        break;
    case 2:
        samples = convert16bitStringTo32bitArray(raw);
        break;
    // An 8-bit file ends up here: open() accepts it, but there is no conversion for one-byte
    // samples.
    default:
        throw std::invalid_argument("unsupported sample width " + std::to_string(bitDepth));
    }
    // The rule works on this chunk, not on the whole file, so a chunk that is not whole sectors is
    // changed even in the middle of the audio: 200 samples become 256, 150 become 128.
    applySectorRule(samples);
    return samples;
}

namespace {

// The next numFrames frames of the file as raw sample bytes in `raw`, with the checks of readWaveFrames.
void readWaveBytes(WaveReader& wav, std::int64_t numFrames, int bitDepth, Bytes& raw) {
    if (bitDepth != wav.sampleWidth())
        throw std::invalid_argument("sample width " + std::to_string(bitDepth) +
                                    " does not match the file's " + std::to_string(wav.sampleWidth()));
    // Tested before the read, unlike in readWaveFrames, so a refused width leaves the reader's
    // position alone.
    if (bitDepth < 2 || bitDepth > 4)
        throw std::invalid_argument("unsupported sample width " + std::to_string(bitDepth));
    wav.readRawFramesInto(numFrames, raw);
}

} // namespace

// Both passes below read into one buffer and go from the file's bytes to what they need in one step: the
// sample array that readWaveFrames makes would cost an allocation and a pass of its own for every chunk.

Generator<std::int64_t> getAbsMaxVal(WaveReader& wav, std::int64_t numBytes) {
    // A chunk size of 0 would never advance the position, and the loop below would not end.
    if (numBytes <= 0) throw std::invalid_argument("chunk size must be positive");
    const std::int64_t frames = wav.frameCount();
    const int width = wav.sampleWidth();
    diskio::logf("Frames: %lld", static_cast<long long>(frames));
    std::int64_t position = 0;
    std::int64_t maximum = 0;
    Bytes raw;
    // With 1000 frames in chunks of 500 this yields 500, 1000 and 1500, then the maximum. The
    // positions count requested frames, so they can pass the frame count.
    while (position <= frames) {
        readWaveBytes(wav, numBytes, width, raw);
        // The samples the sector rule keeps: the silence it adds changes no maximum.
        const std::size_t samples = raw.size() / std::size_t(width);
        const std::size_t ruled = samplesAfterSectorRule(samples);
        if (ruled > 0) {
            // The rule may keep fewer samples than were read (128 of 150) or ask for more (256 for
            // 200); only samples present in raw can be measured.
            const std::size_t kept = std::min(samples, ruled);
            // Starting both at 0 keeps lo at or below 0 and hi at or above it, so neither
            // magnitude below is negative. A 16-bit sample of -32768 counts as 8388608, because it
            // is measured times 256.
            std::int32_t lo = 0, hi = 0;
            minMaxOfWaveSamples(ByteView(raw).first(kept * std::size_t(width)), width, lo, hi);
            // In 64 bits the magnitude of -2147483648 is representable.
            maximum = std::max({maximum, -std::int64_t(lo), std::int64_t(hi)});
        }
        position += numBytes;
        co_yield position;
    }
    co_yield maximum;
}

Generator<Bytes> loadAudioIterator(WaveReader& wav, std::int64_t numFrames) {
    if (numFrames <= 0) throw std::invalid_argument("chunk size must be positive");
    const std::int64_t frames = wav.frameCount();
    const int width = wav.sampleWidth();
    diskio::logf("Frames: %lld", static_cast<long long>(frames));
    std::int64_t position = 0;
    Bytes raw;
    // Strictly less, unlike in getAbsMaxVal: there is no empty read at the end, and a file without
    // frames yields no chunk.
    while (position < frames) {
        readWaveBytes(wav, numFrames, width, raw);
        const std::size_t samples = raw.size() / std::size_t(width);
        const std::size_t kept = samplesAfterSectorRule(samples);
        // Zero samples where the sector rule adds silence.
        Bytes card(kept * CARD_SAMPLE_BYTES);
        // For 200 samples of 3 bytes, kept is 256: card has 1024 bytes, the first 800 are written
        // here and the other 224 stay zero. A last chunk of 64 samples or fewer is cut to nothing
        // and yields an empty block.
        cardBytesFromWaveSamples(ByteView(raw).first(std::min(samples, kept) * std::size_t(width)), width,
                                 card.data());
        // card is made anew in each round and can be moved out, while raw stays behind as the
        // reused read buffer.
        co_yield std::move(card);
        // Advances by the full chunk even after a short read, so 1000 frames in chunks of 300 end
        // with a logged position of 1200.
        position += numFrames;
    }
    diskio::logf("Position at End of Loading:%lld", static_cast<long long>(position));
}

} // namespace sampleconv

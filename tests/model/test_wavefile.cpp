// WAV reading and writing through libsndfile, and the chunked passes over a converted file.
// Fixtures are written here with libsndfile's own integer interface, independent of the raw
// byte path under test.
#include "Log.h"
#include "TempDir.h"
#include "WaveFile.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using namespace sampleconv;

namespace {

// Writes `values` (in the range of `bits`) as integer PCM through sf_writef_int, which takes
// left-justified 32-bit values.
void writeFixture(const std::string& path, int channels, int bits, const std::vector<std::int32_t>& values,
                  int rate = 44100, int extraFormat = 0) {
    // The ASSERT macros below return only from this helper, not from the test that called it, so a
    // failed fixture shows up as a recorded failure and the test then runs on.
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    // A depth other than 8, 16 or 24 falls through to 32-bit PCM.
    const int subtype = bits == 8    ? SF_FORMAT_PCM_U8
                        : bits == 16 ? SF_FORMAT_PCM_16
                        : bits == 24 ? SF_FORMAT_PCM_24
                                     : SF_FORMAT_PCM_32;
    // SF_ENDIAN_BIG in extraFormat makes libsndfile write a RIFX file instead of a RIFF one.
    info.format = SF_FORMAT_WAV | subtype | extraFormat;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    // Shifting through uint32_t keeps negative values well defined. At 24 bits -2 is 0xFFFFFFFE
    // and becomes 0xFFFFFE00, so the sample fills the top 24 bits; at 32 bits the shift is zero.
    std::vector<int> justified(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        justified[i] = int(std::uint32_t(values[i]) << (32 - bits));
    // libsndfile counts frames here, not samples, so the number of values has to be a multiple of
    // channels.
    ASSERT_EQ(sf_writef_int(f, justified.data(), sf_count_t(values.size() / channels)),
              sf_count_t(values.size() / channels));
    // The file has to be closed before a WaveReader opens it, since closing completes the header
    // and flushes the data.
    ASSERT_EQ(sf_close(f), 0);
}

// Little-endian bytes of each value at `width` bytes.
Bytes leBytes(const std::vector<std::int32_t>& values, int width) {
    // Bytes above width are dropped, which keeps two's complement intact: -2 at width 3 gives FE
    // FF FF.
    Bytes out;
    for (std::int32_t v : values)
        for (int b = 0; b < width; ++b)
            out.push_back(std::uint8_t(std::uint32_t(v) >> (8 * b)));
    return out;
}

// Reads the whole file byte for byte; a file that cannot be opened gives an empty result, which
// the callers' size assertions catch.
Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The top byte is widened to unsigned before its shift, because a byte of 0x80 or more moved up 24
// places would not fit a signed int. The caller must make sure that four bytes exist from at
// onwards.
std::uint32_t le32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t le16(const Bytes& b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}

// Samples of magnitude at most 500, with `special` placed at sample index `at`.
std::vector<std::int32_t> ramp(std::size_t samples, std::size_t at = SIZE_MAX, std::int32_t special = 0) {
    // The values run from -500 to 499 and start again every 1000 samples, so the largest magnitude
    // without a special value is 500, from the -500 at index 0.
    std::vector<std::int32_t> v(samples);
    for (std::size_t i = 0; i < samples; ++i)
        v[i] = std::int32_t(i % 1000) - 500;
    // The default index SIZE_MAX is never below samples, so a plain ramp stays untouched.
    if (at < samples) v[at] = special;
    return v;
}

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so the
// destructor has to replace it before lines goes away. Lines logged before construction are not
// seen, which is why the tests open the reader first.
class LogCapture {
  public:
    LogCapture() {
        diskio::setLogSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~LogCapture() { diskio::setLogSink({}); }
    std::vector<std::string> lines;
};

} // namespace

// ---- reading: every width and channel count, as written by libsndfile

struct ReadCase {
    int bits;
    int channels;
    bool bigEndian; // RIFX: callers still get little-endian bytes
};

class WaveRead : public testing::TestWithParam<ReadCase> {};

TEST_P(WaveRead, GivesExactFramesAndSamples) {
    const auto [bits, channels, bigEndian] = GetParam();
    const int width = bits / 8;
    // At 32 bits, 1 << 31 would not fit an int, so the limit is taken from numeric_limits. At 24
    // bits the formula gives 8388607, and bottom becomes -8388608.
    const std::int32_t top = bits == 32 ? std::numeric_limits<std::int32_t>::max() : (1 << (bits - 1)) - 1;
    const std::int32_t bottom = -top - 1;
    const std::size_t frames = 256;
    // The multiplier scatters the values over -10000 to 10000, which fits 16 bits: index 1 gives
    // -2081 and index 3 gives -6244. Neighbours differ, so swapped channels or shifted bytes would
    // show.
    std::vector<std::int32_t> values(frames * channels);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::int32_t(i * 7919 % 20001) - 10000;
    // The extremes sit at the start and -1, whose bytes are all FF, at the very end, where a lost
    // last sample would be noticed.
    values[0] = top;
    values[1] = bottom;
    values[values.size() - 1] = -1;

    TempDir dir;
    const std::string path = dir.file("in.wav");
    // 48000 differs from the helper's default rate, so the reader has to take it from the header.
    writeFixture(path, channels, bits, values, 48000, bigEndian ? SF_ENDIAN_BIG : 0);

    WaveReader wav(path);
    EXPECT_EQ(wav.sampleWidth(), width);
    EXPECT_EQ(wav.frameRate(), 48000);
    EXPECT_EQ(wav.channels(), channels);
    EXPECT_EQ(wav.frameCount(), std::int64_t(frames));

    // Raw bytes, in two reads, the second running into the end of the data.
    Bytes raw = wav.readRawFrames(100);
    // Only 156 frames are left of the 1000 asked for; a short read gives what there is, and the
    // read after it gives nothing rather than an error.
    const Bytes rest = wav.readRawFrames(1000);
    EXPECT_EQ(rest.size(), (frames - 100) * channels * width);
    raw.insert(raw.end(), rest.begin(), rest.end());
    EXPECT_EQ(raw, leBytes(values, width));
    EXPECT_TRUE(wav.readRawFrames(10).empty());

    // The same into one buffer, which takes the size of each read.
    wav.rewind();
    // The buffer starts larger than any of the reads and filled with 0xEE. It must shrink for 100
    // frames, grow for the remaining 156 and end up empty, since the comparisons cover its size as
    // well as its bytes.
    Bytes buffer(5000, 0xEE);
    wav.readRawFramesInto(100, buffer);
    EXPECT_EQ(buffer, Bytes(raw.begin(), raw.begin() + std::ptrdiff_t(100 * channels * width)));
    wav.readRawFramesInto(1000, buffer);
    EXPECT_EQ(buffer, rest);
    wav.readRawFramesInto(10, buffer);
    EXPECT_TRUE(buffer.empty());

    // After a rewind, the same frames as a sample array (256 frames are whole sectors either way).
    wav.rewind();
    // 16-bit samples are brought to the 24-bit scale, so 32767 is expected as 8388352 and -32768
    // as -8388608. 24-bit and 32-bit samples come back unscaled.
    std::vector<std::int32_t> expected = values;
    if (bits == 16)
        for (auto& v : expected)
            v *= 256;
    EXPECT_EQ(readWaveFrames(wav, std::int64_t(frames), width), expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, WaveRead,
                         testing::Values(ReadCase{16, 1, false}, ReadCase{16, 2, false},
                                         ReadCase{24, 1, false}, ReadCase{24, 2, false},
                                         ReadCase{32, 1, false}, ReadCase{32, 2, false},
                                         ReadCase{24, 2, true}),
                         [](const auto& info) {
                             // Names such as 24bit_2ch_rifx; without the suffix the big-endian
                             // case would share its name with the 24-bit stereo one, and
                             // GoogleTest needs unique names.
                             return std::to_string(info.param.bits) + "bit_" +
                                    std::to_string(info.param.channels) + "ch" +
                                    (info.param.bigEndian ? "_rifx" : "");
                         });

TEST(WaveReadErrors, RefusesWhatCannotBeLoaded) {
    TempDir dir;
    // A try block instead of EXPECT_THROW, because the message is checked too: it has to name the
    // file.
    try {
        WaveReader wav(dir.file("missing.wav"));
        FAIL() << "opened a missing file";
    } catch (const WaveFileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.wav"), std::string::npos);
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // reader opens it.
    std::ofstream(dir.file("text.wav")) << "not a sound file at all, just some words";
    EXPECT_THROW(WaveReader(dir.file("text.wav")), WaveFileError);

    // Floating point samples have no raw integer form.
    SF_INFO info{};
    // Float samples are 32 bits wide like the largest PCM form, so the width alone cannot tell
    // them apart; the file holds no frames, so the refusal has to come from its header.
    info.channels = 2;
    info.samplerate = 44100;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(dir.file("float.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    sf_close(f);
    EXPECT_THROW(WaveReader(dir.file("float.wav")), WaveFileError);

    // 8-bit files open and say so; the sample reader takes only 16, 24 and 32 bits.
    writeFixture(dir.file("u8.wav"), 2, 8, std::vector<std::int32_t>(256, 5));
    WaveReader u8(dir.file("u8.wav"));
    EXPECT_EQ(u8.sampleWidth(), 1);
    // Width 1 agrees with the file, so this refusal is about 8-bit samples as such. Both misuses
    // raise invalid_argument, not WaveFileError.
    EXPECT_THROW(readWaveFrames(u8, 64, 1), std::invalid_argument);
    // A width other than the file's is a caller error.
    EXPECT_THROW(readWaveFrames(u8, 64, 2), std::invalid_argument);
}

TEST(WaveReadFrames, AppliesSectorRuleToLastChunk) {
    TempDir dir;
    const std::string path = dir.file("thousand.wav");
    const auto values = ramp(2000); // 1000 stereo frames
    writeFixture(path, 2, 24, values);
    WaveReader wav(path);
    // Only 1000 of the 4096 frames exist. A sector holds 128 samples, so 2000 samples are 15
    // sectors and 80 samples, and the remainder is filled with 48 zeros to reach 2048.
    const SampleArray first = readWaveFrames(wav, 4096, 3);
    ASSERT_EQ(first.size(), 2048u); // 2000 samples filled up to 16 sectors
    EXPECT_TRUE(std::equal(values.begin(), values.end(), first.begin()));
    EXPECT_TRUE(std::all_of(first.begin() + 2000, first.end(), [](std::int32_t v) { return v == 0; }));
    // At the end of the file nothing is filled up: no samples give an empty array, not a sector of
    // zeros.
    EXPECT_TRUE(readWaveFrames(wav, 4096, 3).empty());
}

// ---- measuring

struct MaxCase {
    const char* name;
    int bits;
    std::size_t frames;
    // Samples are interleaved, so index 9001 is the right channel of frame 4500, in the second
    // chunk of 4096 frames.
    std::size_t at; // sample index of the extreme value
    std::int32_t extreme;
    // One position for each read, the final empty or short one included, growing by the chunk size
    // and not by the frames found.
    std::vector<std::int64_t> positions;
    // 64 bits wide, because the magnitude of the most negative 32-bit sample, 2147483648, does not
    // fit an int32_t.
    std::int64_t maximum;
};

class AbsMax : public testing::TestWithParam<MaxCase> {};

TEST_P(AbsMax, ProducesPositionsThenMaximum) {
    const MaxCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("m.wav");
    writeFixture(path, 2, c.bits, ramp(c.frames * 2, c.at, c.extreme));
    WaveReader wav(path);
    LogCapture log;
    // The generator gives its positions and its result as the same type, so only the order tells
    // them apart: the last value is the maximum, and it is taken off before the positions are
    // compared.
    std::vector<std::int64_t> produced;
    for (std::int64_t v : getAbsMaxVal(wav, 4096))
        produced.push_back(v);
    ASSERT_FALSE(produced.empty());
    EXPECT_EQ(produced.back(), c.maximum);
    produced.pop_back();
    EXPECT_EQ(produced, c.positions);
    ASSERT_FALSE(log.lines.empty());
    // The logged count is the file's own, so the case with cut frames still reports 4116.
    EXPECT_EQ(log.lines.front(), "Frames: " + std::to_string(c.frames));
}

// In the cut case the second read finds 20 frames, or 40 samples, less than one sector. Index 8197
// lies among them, so 8000000 never counts and the ramp's 500 is left as the maximum.
INSTANTIATE_TEST_SUITE_P(
    Files, AbsMax,
    testing::Values(
        // A multiple of 4096 frames: the last read is empty.
        MaxCase{"FullScaleNegative24", 24, 8192, 9001, -8388608, {4096, 8192, 12288}, 8388608},
        MaxCase{"FullScaleNegative32",
                32,
                4096,
                3,
                std::numeric_limits<std::int32_t>::min(),
                {4096, 8192},
                2147483648LL},
        MaxCase{"SixteenBitScaled", 16, 1000, 1999, 32767, {4096}, 32767LL * 256},
        // 20 frames past the first chunk are cut by the sector rule, and with them the extreme.
        MaxCase{"CutFramesLeftOut", 24, 4096 + 20, 8192 + 5, 8000000, {4096, 8192}, 500},
        MaxCase{"Empty", 24, 0, SIZE_MAX, 0, {4096}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- card bytes

TEST(LoadAudioIterator, ChunksOf4096FramesAsCardBytes) {
    TempDir dir;
    const std::string path = dir.file("load.wav");
    // Two full chunks and a third of 1000 frames.
    const std::size_t frames = 8192 + 1000;
    auto values = ramp(frames * 2);
    values[0] = 0x123456;
    values[8192 * 2] = -2; // first sample of the last chunk
    writeFixture(path, 2, 24, values);
    WaveReader wav(path);
    LogCapture log;
    std::vector<Bytes> chunks;
    for (Bytes& c : loadAudioIterator(wav, 4096))
        chunks.push_back(std::move(c));
    ASSERT_EQ(chunks.size(), 3u);
    // 4096 frames of two channels at 4 bytes a sample make 32768 bytes, or 64 sectors.
    EXPECT_EQ(chunks[0].size(), 4096u * 8);
    EXPECT_EQ(chunks[1].size(), 4096u * 8);
    EXPECT_EQ(chunks[2].size(), 16u * 512); // 1000 frames filled to 16 sectors
    // Card samples are 32-bit big-endian with the sign carried into the top byte: 0x123456 starts
    // with 00, and -2 in the third chunk starts with FF.
    EXPECT_EQ(Bytes(chunks[0].begin(), chunks[0].begin() + 4), (Bytes{0x00, 0x12, 0x34, 0x56}));
    EXPECT_EQ(Bytes(chunks[2].begin(), chunks[2].begin() + 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFE}));
    // The end position counts whole chunks, 3 * 4096, not the 9192 frames. Comparing the full list
    // also shows that nothing else was logged.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Frames: 9192", "Position at End of Loading:12288"}));
}

TEST(LoadAudioIterator, EmptyFileGivesNoChunks) {
    TempDir dir;
    writeFixture(dir.file("empty.wav"), 2, 16, {});
    WaveReader wav(dir.file("empty.wav"));
    LogCapture log;
    auto gen = loadAudioIterator(wav, 4096);
    // Asking for the first chunk runs the generator to its end, which logs the closing position.
    // It is 0 here, while the measuring pass above gives 4096 for an empty file.
    EXPECT_FALSE(gen.next().has_value());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Frames: 0", "Position at End of Loading:0"}));
}

// ---- writing

TEST(WaveWrite, PlainPcmHeaderWithSizesOfWrittenData) {
    TempDir dir;
    const std::string path = dir.file("out.wav");
    // 600 bytes are 100 frames of 6 bytes. The pattern repeats only after 256 bytes, which is not
    // a whole number of frames, so a misplaced block would not match.
    Bytes data;
    for (int i = 0; i < 6 * 100; ++i)
        data.push_back(std::uint8_t(i * 37));
    {
        WaveWriter w;
        w.create(path);
        // Written as 64 and then 36 frames, so the sizes in the header have to cover both calls.
        w.writeRawFrames(ByteView(data).first(6 * 64));
        w.writeRawFrames(ByteView(data).subspan(6 * 64));
        w.close();
    }
    const Bytes file = fileBytes(path);
    // The header takes 12 bytes for RIFF and WAVE, 24 for the format chunk and 8 for the data
    // chunk's name and size.
    ASSERT_EQ(file.size(), 44 + data.size());
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 + 600 = 636.
    EXPECT_EQ(le32(file, 4), 36 + data.size());
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le32(file, 16), 16u);     // plain format chunk
    EXPECT_EQ(le16(file, 20), 1u);      // format tag PCM
    EXPECT_EQ(le16(file, 22), 2u);      // channels
    EXPECT_EQ(le32(file, 24), 44100u);  // frame rate
    EXPECT_EQ(le32(file, 28), 264600u); // byte rate
    EXPECT_EQ(le16(file, 32), 6u);      // block align
    EXPECT_EQ(le16(file, 34), 24u);     // bits per sample
    EXPECT_EQ(std::string(file.begin() + 36, file.begin() + 40), "data");
    EXPECT_EQ(le32(file, 40), data.size());
    EXPECT_EQ(Bytes(file.begin() + 44, file.end()), data);

    WaveReader back(path);
    EXPECT_EQ(back.frameCount(), 100);
    EXPECT_EQ(back.readRawFrames(1000), data);
}

TEST(WaveWrite, ReplacesExistingFileAndWritesEmptyLoop) {
    TempDir dir;
    const std::string path = dir.file("again.wav");
    // The old content is longer than the new file, so anything left of it would make the size
    // exceed 44.
    std::ofstream(path) << std::string(5000, 'x');
    WaveWriter w;
    w.create(path);
    // Closing without any write still has to leave a complete header, which the reader then
    // accepts.
    w.close();
    const Bytes file = fileBytes(path);
    ASSERT_EQ(file.size(), 44u);
    EXPECT_EQ(le32(file, 40), 0u);
    WaveReader back(path);
    EXPECT_EQ(back.frameCount(), 0);
    EXPECT_EQ(back.channels(), 2);
    EXPECT_EQ(back.sampleWidth(), 3);
}

TEST(WaveWrite, Errors) {
    TempDir dir;
    WaveWriter w;
    EXPECT_THROW(w.create(dir.file("no/such/dir/out.wav")), WaveFileError);
    // A failed create leaves the writer closed but usable: the later create on the same object
    // succeeds.
    EXPECT_FALSE(w.isOpen());
    // Six bytes are one whole frame, so this error can only come from the writer not being open.
    EXPECT_THROW(w.writeRawFrames(Bytes(6)), WaveFileError);
    w.create(dir.file("ok.wav"));
    EXPECT_THROW(w.writeRawFrames(Bytes(5)), WaveFileError); // not whole frames
}

// Saving then loading: card bytes -> swapEndian -> WAV file -> samples again.
TEST(WaveWrite, SavedLoopReadsBackAsTheCardSamples) {
    TempDir dir;
    const std::string path = dir.file("saved.wav");
    // 384 samples fill exactly three sectors and make 192 stereo frames, so the sector rule
    // neither fills nor cuts on the way back.
    SampleArray card = ramp(128 * 3);
    card[0] = 8388607;
    card[1] = -8388608;
    {
        WaveWriter w;
        w.create(path);
        // The card's 4 bytes a sample must become the 3 little-endian bytes that the writer
        // expects, 1152 in all; the extremes at the start show that neither the sign nor the top
        // bit is lost.
        w.writeRawFrames(swapEndian(cardBytesFromSampleArray(card), 0, 1.0));
        w.close();
    }
    WaveReader wav(path);
    EXPECT_EQ(readWaveFrames(wav, 4096, 3), card);
}

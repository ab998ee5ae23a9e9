// The looper connection on formatted card images, with the real SoX: selecting the looper,
// loading sounds of every supported shape into a loop, the length and channel checks, sources
// that cannot be loaded, failing conversions, saving and its scaling, and the progress shown.

#include "ConnectionFixtures.h"
#include "SoxCommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include "LooperFormatConstants.h"
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <linux/fs.h>
#include <map>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace LooperFormatConstants;

namespace {

// These texts are compared character for character with the popups, so the capital "Multiplier"
// for Loop 1 and the small one for Loop 2 are part of the expectation. The advice differs by loop:
// Loop 1 asks for a smaller multiplier, Loop 2 for a larger one.
const QString TOO_LONG = "File Too Long";
const QString TEXT_TOO_LONG = "This file is too long to load onto the looper.";
const QString TEXT_LOOP1 = "This file is too long for Loop 1 with the selected Multiplier.  Please decrease "
                           "the multiplier selection.";
const QString TEXT_LOOP2 = "This file is too long for Loop 2 with the selected multiplier.  Please increase "
                           "the multiplier selection.";
const QString LOAD_ERROR = "Load Audio Error";

// The popups a refused load shows, compared with what is expected: a "File Too Long" popup begins with the
// expected sentence and has a second line with the file's frames against the loop's, the file's the
// larger; that line is dropped before comparing the rest.
std::vector<Popup> withoutLengths(std::vector<Popup> shown) {
    // The middle group accepts two wordings: one names the loop that is too small, the other says
    // that no loop of the preset is long enough. Groups 1 and 3 carry the frame counts used below,
    // so a new capturing group placed before them would shift the numbers.
    static const QRegularExpression lengths(
        "^The file has (\\d+) frames \\(\\d+:\\d\\d\\.\\d\\) at 44\\.1 kHz; "
        "(loop [12] of preset \\d+ holds|no loop of preset \\d+ holds more than) (\\d+) frames "
        "\\(\\d+:\\d\\d\\.\\d\\)( with multiplier x\\d)?\\.$");
    // The vector was taken by value, so editing the popups here leaves the recorded ones as they
    // were shown.
    for (Popup& p : shown) {
        if (p.title != "File Too Long") continue;
        const int br = p.text.indexOf('\n');
        // EXPECT with an explicit continue stands here because GoogleTest's ASSERT macros return
        // without a value and so cannot be used in a function that returns a vector. A popup
        // without a second line is reported and then kept whole.
        EXPECT_GT(br, 0) << p.text.toStdString();
        if (br < 0) continue;
        const QRegularExpressionMatch m = lengths.match(p.text.mid(br + 1));
        EXPECT_TRUE(m.hasMatch()) << p.text.toStdString();
        if (m.hasMatch()) {
            // The comparison is strict, because a file that exactly fills the loop must be
            // accepted. A refusal naming 131072 frames against a capacity of 131072 would
            // therefore fail here.
            EXPECT_GT(m.captured(1).toLongLong(), m.captured(3).toLongLong()) << p.text.toStdString();
        }
        p.text = p.text.left(br);
    }
    return shown;
}
const QString TEXT_CHANNELS = "This audio has more than two channels and cannot be loaded onto the Vorendal.";

// Frames that reach the card for a converted file of `frames` frames: chunks of 4096 frames, the
// last one filled up to a whole sector (64 frames) when more than 32 frames stick out, cut back
// otherwise.
long long framesWritten(long long frames) {
    // Integer division finds the whole chunks. For 4410 frames whole is 4096, rest 314 and over
    // 58, so the last sector is filled and 4416 frames (69 sectors) result. For 5000 frames over
    // is 8, so the data is cut to 4992 frames (78 sectors).
    const long long whole = frames / 4096 * 4096;
    const long long rest = frames - whole;
    const long long over = rest % 64;
    return whole + rest - over + (over > 32 ? 64 : 0);
}

// Magnitudes are taken in 64 bits because that of INT32_MIN, 2147483648, does not fit a 32-bit
// signed integer. The count is in samples, not frames, and is capped at the vector's size; an
// empty vector gives 0.
long long absMax(const std::vector<std::int32_t>& s, std::size_t count) {
    long long m = 0;
    for (std::size_t i = 0; i < std::min(count, s.size()); ++i)
        m = std::max(m, std::llabs(std::int64_t(s[i])));
    return m;
}

// Samples [from, from + n) of a vector as text, for readable failures.
std::string slice(const std::vector<std::int32_t>& v, std::size_t from, std::size_t n = 8) {
    std::string out;
    for (std::size_t i = from; i < std::min(v.size(), from + n); ++i)
        out += std::to_string(v[i]) + " ";
    return out;
}

// The index of the first sample where two arrays differ by more than `tolerance`, or -1.
long long firstMismatch(const std::vector<std::int32_t>& got, const std::vector<std::int32_t>& want,
                        long long tolerance = 0) {
    // Running to the longer of the two sizes makes a missing or surplus tail a mismatch. With 128
    // samples got and 130 wanted, all equal so far, the result is 128. The subtraction is done in
    // 64 bits so that values of opposite sign cannot overflow.
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        if (i >= got.size() || i >= want.size()) return (long long)i;
        if (std::llabs(std::int64_t(got[i]) - want[i]) > tolerance) return (long long)i;
    }
    return -1;
}

} // namespace

// ==== Loading sounds of every shape

struct FormatCase {
    // GoogleTest builds the test's name from this text, so it has to be unique within the suite
    // and consist of letters, digits and underscores.
    const char* name;
    int rate;
    int channels;
    int bits;
    long long frames; // at the source's rate
    int loop;
    // With split set, the sound goes to one channel of the loop, the left for loop 1 and the right
    // for loop 2, and the other channel is silent.
    bool split;
};
// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter. Without it a failure would list the struct's raw bytes. The overloads for the other
// case types serve the same end.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test.
// TestWithParam would bring in a second Test base.
class LoadFormats : public ConnectionTest, public ::testing::WithParamInterface<FormatCase> {};

// The expected card content is built independently of the connection: SoX renders the source once
// for the test, the split is applied by hand and the end is shaped by framesWritten. The load must
// then give the same samples, a matching header and no leftover files.
TEST_P(LoadFormats, CardHoldsWhatSoxMakesOfTheSource) {
    const FormatCase c = GetParam();
    openCard();
    const QString source = makeSound(src("take.wav"), c.rate, c.channels, c.bits, c.frames);
    const QStringList sourcesBefore = listing(srcDir);

    // What the card should hold: SoX's own 44.1 kHz stereo rendering of the source, 24-bit values
    // (32-bit for 32-bit sources).
    const std::vector<std::int32_t> ref = soxReference(source, c.bits == 32 ? 32 : 24);
    const long long converted = (long long)ref.size() / 2;
    std::vector<std::int32_t> want(ref);
    if (c.split) {
        // Loop 1 gives on = 0 and off = 1, loop 2 gives on = 1 and off = 0. In the interleaved
        // samples of frame f these are the indices 2 * f + on and 2 * f + off.
        const std::size_t on = std::size_t(c.loop - 1), off = 1 - on;
        for (std::size_t f = 0; f < want.size() / 2; ++f) {
            // SoX mixes the two channels of a stereo source at half level each.
            const std::int64_t mixed = (std::int64_t(ref[2 * f]) + ref[2 * f + 1]) / 2;
            // A mono source has been copied to both channels of the reference at full level, so
            // one of them is taken as it is. Reading ref rather than want matters, because want is
            // overwritten frame by frame.
            want[2 * f + on] = c.channels == 1 ? ref[2 * f] : std::int32_t(mixed);
            want[2 * f + off] = 0;
        }
    }
    const long long written = framesWritten(converted);
    // The resize works both ways: 4410 converted frames grow to 4416 with six silent ones, while
    // 5000 are cut to 4992.
    want.resize(std::size_t(written) * 2, 0);
    // Sectors past the end of the data keep what they held.
    fillBase(1, c.loop, std::uint64_t(written / 64), 2, 0x5A);

    ASSERT_EQ(conn.loadAudioToSlot(1, c.loop, source, c.split), 0) << shownPopups();
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();

    const std::vector<std::int32_t> got = cardSamples(1, c.loop, std::uint64_t(written / 64));
    // Halving the sum by integer division may round differently from SoX's mixing, so a split
    // stereo source is allowed a difference of 1. The other cases have to match exactly.
    const long long at = firstMismatch(got, want, c.split && c.channels == 2 ? 1 : 0);
    EXPECT_EQ(at, -1) << "card: " << slice(got, std::size_t(std::max(at, 0LL)))
                      << "\nwant: " << slice(want, std::size_t(std::max(at, 0LL)));
    // Two sectors hold 256 samples of 32 bits. Finding the fill pattern intact shows that the
    // write ended at the expected sector.
    EXPECT_EQ(cardSamples(1, c.loop, 2, std::uint64_t(written / 64)),
              std::vector<std::int32_t>(256, 0x5A5A5A5A));
    if (c.split) {
        // Index 2 - loop is the unused channel: 1 for loop 1 and 0 for loop 2. This check has no
        // tolerance, unlike the comparison above, where a stray 1 in a split stereo case would
        // pass.
        for (std::size_t f = 0; f < got.size() / 2; ++f)
            ASSERT_EQ(got[2 * f + std::size_t(2 - c.loop)], 0) << "frame " << f << " of the other channel";
    }

    // The header: rounded length, base layer 1, recorded, the measured maximum.
    const NamedItems loop = cardLoop(1, c.loop);
    // Length counts samples of both channels in blocks of 128 frames, and so can be less than what
    // was written. For 4410 frames it is 34 * 128 * 2 = 8704, although 4416 frames are on the
    // card.
    EXPECT_EQ(loop.u32("Length"), std::uint32_t(converted / 128 * 128 * 2));
    EXPECT_EQ(loop.u32("BasePosition"), 1u);
    // The maximum is taken over the sectors as read back from the card, including frames written
    // beyond Length. The header on the card and the preset held in memory must both agree with it.
    const std::uint32_t max = std::uint32_t(absMax(got, got.size()));
    EXPECT_EQ(loop.rec("Data").rec("Base").u32("AbsMaxVal"), max);
    EXPECT_EQ(preset(1).absMaxVal[std::size_t(c.loop - 1)], max);
    EXPECT_NE(disk().getSlotHeader(1).bits("Flags").get("AudioRec"), 0u);
    // 3 - loop turns 1 into 2 and 2 into 1. A BasePosition of 0 stands for a loop without a
    // recording, so loading one loop must not mark its neighbour.
    EXPECT_EQ(cardLoop(1, 3 - c.loop).u32("BasePosition"), 0u) << "the other loop stays unrecorded";

    // The conversion went to the private folder and is gone; the source's folder is untouched.
    EXPECT_EQ(listing(tmpDir), QStringList());
    EXPECT_EQ(listing(srcDir), sourcesBefore);
    EXPECT_EQ(conn.progress, nullptr);
    EXPECT_EQ(progress.last(), "destroy");
}

// The two 48 kHz rows shrink in the conversion: 4800 frames become 4410 and 9600 become 8820. The
// frame counts at 44.1 kHz are chosen to cover both endings, with 4410 filled up and 5000 cut.
INSTANTIATE_TEST_SUITE_P(Sources, LoadFormats,
                         ::testing::Values(FormatCase{"Mono16", 44100, 1, 16, 4410, 1, false},
                                           FormatCase{"Stereo16Loop2", 44100, 2, 16, 5000, 2, false},
                                           FormatCase{"Mono24", 44100, 1, 24, 4410, 1, false},
                                           FormatCase{"Stereo24", 44100, 2, 24, 5000, 1, false},
                                           FormatCase{"Stereo32Loop2", 44100, 2, 32, 4410, 2, false},
                                           FormatCase{"Mono8", 44100, 1, 8, 4410, 1, false},
                                           FormatCase{"Stereo8Loop2", 44100, 2, 8, 5000, 2, false},
                                           FormatCase{"Stereo24At48k", 48000, 2, 24, 4800, 1, false},
                                           FormatCase{"Mono24At48kLoop2", 48000, 1, 24, 9600, 2, false},
                                           FormatCase{"SplitMono16Loop1", 44100, 1, 16, 4410, 1, true},
                                           FormatCase{"SplitMono24Loop2", 44100, 1, 24, 4410, 2, true},
                                           FormatCase{"SplitStereo24Loop1", 44100, 2, 24, 5000, 1, true},
                                           FormatCase{"SplitStereo8Loop2", 44100, 2, 8, 5000, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ==== The end of the data: Length counts whole 128-frame blocks, the data whole sectors

struct EndCase {
    // The rounding for Length and the rounding for the written sectors follow different rules,
    // which is why both results are listed. 1000 frames give 7 blocks, a Length of 7 * 128 * 2 =
    // 1792, but 1024 frames or 16 sectors on the card.
    long long frames;
    std::uint32_t length;
    std::uint64_t sectors; // written
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.frames << " frames";
}

class LoadEnd : public ConnectionTest, public ::testing::WithParamInterface<EndCase> {};

// Besides the data at the loop's end, this test pins the exact order of the progress calls from
// the first card write to the end of the read-back.
TEST_P(LoadEnd, LengthAndSectorsWritten) {
    const EndCase c = GetParam();
    openCard();
    std::vector<std::int32_t> samples;
    // Values count up from 1 on the left and down from -1 on the right. No sample is zero, so
    // padding can be told from data, and a shifted frame or swapped channels would show at once.
    for (long long f = 0; f < c.frames; ++f)
        samples.insert(samples.end(), {std::int32_t(f + 1), -std::int32_t(f + 1)});
    const QString source = src("block.wav");
    writeWav(source, 2, 44100, 24, samples);
    // The area is filled with a pattern before the load, four sectors further than the write may
    // reach. Those four are compared at the end of the test.
    fillBase(1, 1, 0, c.sectors + 4, 0x5A);

    ASSERT_EQ(conn.loadAudioToSlot(1, 1, source, false), 0) << shownPopups();
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_EQ(cardLoop(1, 1).u32("Length"), c.length);
    EXPECT_EQ(cardLoop(1, 1).u32("BasePosition"), 1u);

    // The card write counts sectors on a range of the sectors written: rising, and ending at its maximum;
    // the read-back covers the sectors written.
    const auto writing =
        std::find(progress.calls.begin(), progress.calls.end(), "label Loading Audio Onto Looper...");
    const auto flushing =
        std::find(progress.calls.begin(), progress.calls.end(), "label Writing to the card...");
    // The iterators have to be valid and in order before the loop below walks from one to the
    // other. With the labels reversed or absent it would run past the end of the calls, hence
    // ASSERT rather than EXPECT.
    ASSERT_NE(writing, progress.calls.end());
    ASSERT_NE(flushing, progress.calls.end());
    ASSERT_LT(writing, flushing);
    EXPECT_EQ(*(writing + 1), "nextTask");
    EXPECT_EQ(*(writing + 2), "range 0.." + std::to_string(c.sectors));
    // Starting below zero makes a first "value 0" count as rising. It also means that the row with
    // no sectors must still report one value, since previous has to reach 0.
    long long previous = -1;
    for (auto call = writing + 3; call != flushing; ++call) {
        ASSERT_TRUE(call->rfind("value ", 0) == 0) << *call;
        const long long v = std::stoll(call->substr(6));
        EXPECT_GT(v, previous) << "progress rises";
        EXPECT_LE(v, (long long)c.sectors) << "progress stays within its range";
        previous = v;
    }
    EXPECT_EQ(previous, (long long)c.sectors) << "progress ends at its maximum";
    EXPECT_EQ(std::vector<std::string>(flushing + 1, progress.calls.end()),
              (std::vector<std::string>{"label Verifying Audio On Looper...", "nextTask",
                                        "range 0.." + std::to_string(c.sectors),
                                        "value " + std::to_string(c.sectors), "hide", "destroy"}));
    std::vector<std::int32_t> want(samples);
    // For 1000 frames the resize adds silence up to 2048 samples. For 4128 frames it drops the
    // last 32, and for 100 frames it empties the vector.
    want.resize(c.sectors * 128, 0);
    EXPECT_EQ(cardSamples(1, 1, c.sectors), want);
    EXPECT_EQ(cardSamples(1, 1, 4, c.sectors), std::vector<std::int32_t>(512, 0x5A5A5A5A));
}

// 32 frames over the sector is the largest excess that is cut and 33 the smallest that is filled.
// In the last row framesWritten would give 128 for 100 frames, but with a Length of 0 the load
// writes no sector at all.
INSTANTIATE_TEST_SUITE_P(Frames, LoadEnd,
                         ::testing::Values(EndCase{1000, 1792, 16},   // 40 frames over: filled
                                           EndCase{4128, 8192, 64},   // 32 over: cut
                                           EndCase{4129, 8192, 65},   // 33 over: filled
                                           EndCase{8192, 16384, 128}, // whole chunks
                                           EndCase{100, 0, 0}),       // under one block: nothing to write
                         [](const auto& info) { return std::to_string(info.param.frames) + "Frames"; });

// An empty sound is a successful load, not an error: the loop counts as recorded with Length 0.
// The pattern in its first sector must survive, since there is no data to replace it.
TEST_F(ConnectionTest, FileWithoutFramesMarksTheLoopRecordedAndWritesNothing) {
    openCard();
    const QString source = src("silence.wav");
    writeWav(source, 2, 44100, 16, {});
    fillBase(1, 2, 0, 1, 0x5A);
    ASSERT_EQ(conn.loadAudioToSlot(1, 2, source, false), 0) << shownPopups();
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_EQ(cardLoop(1, 2).u32("Length"), 0u);
    EXPECT_EQ(cardLoop(1, 2).u32("BasePosition"), 1u);
    EXPECT_TRUE(preset(1).loopRec[1]);
    EXPECT_EQ(cardSamples(1, 2, 1), std::vector<std::int32_t>(128, 0x5A5A5A5A));
}

TEST_F(ConnectionTest, LoopThePedalKeptInLayer2IsLoadedIntoLayer1) {
    openCard();
    Preset& p = preset(1);
    NamedItems& loop1 = p.slotData->rec("Loop").at(0).rec();
    loop1["Length"] = 256u;
    // The card is prepared so that loop 1 has its recording in the second layer. The load has to
    // set the position back to 1, or the header would go on pointing at the old data while the new
    // samples lie in the first layer.
    loop1["BasePosition"] = 2u;
    p.loopRec[0] = true;
    p.audioRec = true;
    // The recorded flags live in the preset object until updateSlotData carries them into the slot
    // data, and commit then writes that to the card. Calling them in the other order would store
    // the old flags.
    p.updateSlotData();
    ASSERT_TRUE(p.commit());
    // Index 1 is the second layer. Its first sector gets a pattern so that a load into the wrong
    // layer becomes visible at the end.
    const std::uint64_t layer2 = disk().getLayerStartAddresses(1).at(1).start;
    disk().writeRawSectors(layer2, Bytes(512, 0x5A));

    std::vector<std::int32_t> samples;
    for (int f = 0; f < 1000; ++f)
        samples.insert(samples.end(), {f * 3, -f});
    writeWav(src("take.wav"), 2, 44100, 24, samples);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, src("take.wav"), false), 0) << shownPopups();
    EXPECT_EQ(cardLoop(1, 1).u32("BasePosition"), 1u);
    EXPECT_EQ(cardLoop(1, 1).u32("Length"), 1792u);
    // 1000 frames stick out by 40 over 15 sectors, so the last sector is filled: 16 sectors of 128
    // samples.
    samples.resize(16 * 128, 0);
    EXPECT_EQ(cardSamples(1, 1, 16), samples);
    EXPECT_EQ(disk().readRawSectors(layer2, 1), Bytes(512, 0x5A));
}

// ==== Volume becomes SoX's gain

struct VolumeCase {
    const char* name;
    // A linear factor, not decibels. The load hands it to SoX as 20 * log10(volume), so 0.5
    // becomes about -6.02 dB and 1e-07 becomes -140 dB. A factor of exactly 0 has no value in
    // decibels.
    double volume;
};
void PrintTo(const VolumeCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadVolume : public ConnectionTest, public ::testing::WithParamInterface<VolumeCase> {};

// 4096 frames are one full chunk or 64 sectors, so neither padding nor cutting disturbs the
// comparison with the scaled reference.
TEST_P(LoadVolume, SamplesAreScaledByTheVolume) {
    openCard();
    const QString source = makeSound(src("loud.wav"), 44100, 2, 24, 4096);
    const std::vector<std::int32_t> ref = soxReference(source, 24);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, source, false, std::nullopt, GetParam().volume), 0) << shownPopups();
    const std::vector<std::int32_t> got = cardSamples(1, 1, 64);
    std::vector<std::int32_t> want;
    for (std::int32_t s : ref)
        want.push_back(std::int32_t(std::lround(s * GetParam().volume)));
    // SoX rounds on its own, so a difference of 1 is accepted. At 1e-07 even a full-scale 24-bit
    // sample shrinks to 0.84, which leaves nothing beyond 1 on the card.
    const long long at = firstMismatch(got, want, 1);
    EXPECT_EQ(at, -1) << "card: " << slice(got, std::size_t(std::max(at, 0LL)))
                      << "\nwant: " << slice(want, std::size_t(std::max(at, 0LL)));
    EXPECT_EQ(preset(1).absMaxVal[0], std::uint32_t(absMax(got, got.size())));
}

INSTANTIATE_TEST_SUITE_P(Volumes, LoadVolume,
                         ::testing::Values(VolumeCase{"Half", 0.5}, VolumeCase{"Quarter", 0.25},
                                           VolumeCase{"Unity", 1.0}, VolumeCase{"DialAtZero", 1e-07}),
                         [](const auto& info) { return std::string(info.param.name); });

// ==== Length and channel checks, at their bounds

// Standard card: 16 MB slots. Preset 1 (x1): loop 1 and the x1 maximum are 2 MB (262144 frames).
// Preset 2 (x2): loop 1 is 1 MB (131072 frames), the maximum 262144, loop 2 may take 262144.
// With 11 MB slots preset 2 has no room for loop 1 at x2 (0 frames) but the x1 maximum is 1 MB.
struct LengthCase {
    // A case is told by three fields together: length set means the load succeeds, length -1 alone
    // means a refusal from the source's own data, and length -1 with converted means a refusal
    // after the conversion. The progress expected differs among the three.
    const char* name;
    std::uint32_t slotMB;
    int slot;
    int loop;
    int channels;
    long long frames;
    int result;
    Popup popup;              // empty title: none
    std::int64_t length = -1; // Length on the card afterwards; -1: card unchanged
    bool converted = false;   // refused only once the converted file is known
};
void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadLength : public ConnectionTest, public ::testing::WithParamInterface<LengthCase> {};

// The same call is checked at the last length that fits and just beyond it. Refusals are proved by
// a hash over the card, so any changed byte counts, not just the loop's area.
TEST_P(LoadLength, ChecksRefuseBeforeAnythingIsWritten) {
    const LengthCase c = GetParam();
    openCard(3, c.slotMB);
    // Sounds of up to two channels get one tone per channel. For more channels a single tone is
    // given, since just their number matters here.
    const QString source =
        makeSound(src("long.wav"), 44100, c.channels, 16, c.frames,
                  c.channels > 2 ? QStringList{"sine", "440"} : QStringList{"sine", "440", "sine", "660"});
    const QByteArray before = cardHash();

    EXPECT_EQ(conn.loadAudioToSlot(c.slot, c.loop, source, false), c.result);
    if (c.popup.title.isEmpty())
        EXPECT_EQ(popups.shown, std::vector<Popup>{});
    else
        EXPECT_EQ(withoutLengths(popups.shown), std::vector<Popup>{c.popup});
    // A refusal after the conversion has already opened the progress window, so it must be created
    // once and then hidden and destroyed. No label may appear, because the first one belongs to
    // measuring or writing.
    if (c.length < 0 && c.converted) {
        EXPECT_EQ(cardHash(), before);
        EXPECT_EQ(progress.count("create"), 1);
        EXPECT_EQ(progress.last(1), "hide");
        EXPECT_EQ(progress.last(), "destroy");
        EXPECT_EQ(progress.count("label"), 0) << "nothing is measured or written";
    } else if (c.length < 0) {
        EXPECT_EQ(cardHash(), before);
        // When the source itself shows that the load must fail, no progress window is opened at
        // all.
        EXPECT_EQ(progress.calls, std::vector<std::string>{});
    } else {
        EXPECT_EQ(cardLoop(c.slot, c.loop).u32("Length"), std::uint32_t(c.length));
        EXPECT_EQ(progress.last(), "destroy");
    }
    EXPECT_EQ(listing(tmpDir), QStringList());
}

// Loop1Within127 shows the two stages: 131199 frames round down to 131072 and pass the check of
// the source, then the exact count of the converted file is compared and refused. 131200 frames
// are a full block more and fail at the first stage. Lengths on the card are in samples, so 131072
// frames appear as 262144.
INSTANTIATE_TEST_SUITE_P(
    Bounds, LoadLength,
    ::testing::Values(
        LengthCase{"Loop1AtCapacity", 16, 2, 1, 2, 131072, 0, {}, 262144},
        // SoX reports frames: a stereo file is not halved before the check.
        LengthCase{"Loop1OneBlockOver", 16, 2, 1, 2, 131072 + 128, -1, {TOO_LONG, TEXT_LOOP1}},
        // Rounded down to 128 frames, 127 more pass the check of the source; the converted file's frame
        // count is checked before anything is written.
        LengthCase{"Loop1Within127", 16, 2, 1, 2, 131072 + 127, -1, {TOO_LONG, TEXT_LOOP1}, -1, true},
        LengthCase{"Loop1OneFrameOver", 16, 2, 1, 2, 131072 + 1, -1, {TOO_LONG, TEXT_LOOP1}, -1, true},
        LengthCase{"Loop2OneFrameOverX2", 16, 2, 2, 2, 262144 + 1, -1, {TOO_LONG, TEXT_TOO_LONG}, -1, true},
        LengthCase{"Loop1OverMaximum", 16, 2, 1, 1, 262144 + 128, -1, {TOO_LONG, TEXT_TOO_LONG}},
        LengthCase{"Loop1AtMaximumX1", 16, 1, 1, 2, 262144, 0, {}, 524288},
        LengthCase{"Loop1OverMaximumX1", 16, 1, 1, 2, 262144 + 128, -1, {TOO_LONG, TEXT_TOO_LONG}},
        LengthCase{"Loop2AtLimit", 16, 2, 2, 1, 262144, 0, {}, 524288},
        LengthCase{"Loop2OverMaximum", 16, 2, 2, 2, 262144 + 128, -1, {TOO_LONG, TEXT_TOO_LONG}},
        LengthCase{"Loop2OverMultiplier", 11, 2, 2, 2, 128, -1, {TOO_LONG, TEXT_LOOP2}},
        LengthCase{"Loop1NoRoom", 11, 2, 1, 2, 128, -1, {TOO_LONG, TEXT_LOOP1}},
        LengthCase{"ThreeChannels", 16, 1, 1, 3, 1000, -1, {LOAD_ERROR, TEXT_CHANNELS}},
        LengthCase{"SixChannelsLoop2", 16, 1, 2, 6, 1000, -1, {LOAD_ERROR, TEXT_CHANNELS}},
        // The length checks come first.
        LengthCase{"SixChannelsTooLong", 16, 1, 1, 6, 262144 + 128, -1, {TOO_LONG, TEXT_TOO_LONG}}),
    [](const auto& info) { return std::string(info.param.name); });

// ==== The converted file decides: sources below 44.1 kHz grow in the conversion

struct RateCase {
    const char* name;
    int rate;
    // The values used are 64 frames either way, half a block of 128. Over capacity by 64, a length
    // rounded down to blocks would still fit, so the exact count has to be compared.
    int overBy; // frames the converted file has beyond loop 1's capacity (negative: below it)
};
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadRate : public ConnectionTest, public ::testing::WithParamInterface<RateCase> {};

// A source at a low rate has few frames of its own but grows in the conversion. The test makes
// sure that its final length is what counts, and that a refusal comes before the first write.
TEST_P(LoadRate, ConvertedLengthIsCheckedBeforeAnythingIsWritten) {
    const RateCase c = GetParam();
    openCard(3, 16); // preset 2 (x2): loop 1 holds 1 MB, 131072 frames at 44.1 kHz
    const long long capacity = preset(2).loop1SamplesLength;
    ASSERT_EQ(capacity, 131072);
    // The source is short enough at its own rate to pass every check on the source.
    const long long sourceFrames = std::llround(double(capacity + c.overBy) * c.rate / 44100.0);
    // If the source had more frames than the loop holds, it could be refused before the conversion
    // and the case would no longer test what it is meant to.
    ASSERT_LE(sourceFrames, capacity);
    const QString source = makeSound(src("low.wav"), c.rate, 2, 16, sourceFrames);
    const QByteArray before = cardHash();

    const int result = conn.loadAudioToSlot(2, 1, source, false);
    if (c.overBy > 0) {
        EXPECT_EQ(result, -1);
        EXPECT_EQ(withoutLengths(popups.shown), (std::vector<Popup>{{TOO_LONG, TEXT_LOOP1}}));
        EXPECT_EQ(cardHash(), before) << "the card is byte-identical";
        EXPECT_EQ(progress.count("label"), 0) << "nothing is measured or written";
    } else {
        EXPECT_EQ(result, 0) << shownPopups();
        EXPECT_TRUE(popups.shown.empty()) << shownPopups();
        const std::uint32_t length = cardLoop(2, 1).u32("Length");
        EXPECT_GT(length, 0u);
        // Length counts both channels, so half of it is compared with the capacity in frames.
        EXPECT_LE(length / 2, std::uint32_t(capacity));
    }
    EXPECT_EQ(listing(tmpDir), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Rates, LoadRate,
    ::testing::Values(RateCase{"At8kOver", 8000, 64}, RateCase{"At8kUnder", 8000, -64},
                      RateCase{"At16kOver", 16000, 64}, RateCase{"At16kUnder", 16000, -64},
                      RateCase{"At22kOver", 22050, 64}, RateCase{"At22kUnder", 22050, -64},
                      RateCase{"At32kOver", 32000, 64}, RateCase{"At32kUnder", 32000, -64}),
    [](const auto& info) { return std::string(info.param.name); });

// 200000 frames are more than loop 1 of preset 2 holds (131072) but less than the preset's maximum
// (262144), hence the advice about the multiplier and not the general text.
TEST_F(ConnectionTest, SourceOfUnknownLengthIsCheckedAfterConversion) {
    openCard(3, 16);
    // A FLAC stream that does not say how long it is: SoX reports 0 samples and reads it all.
    const QString flac = src("unknown.flac");
    soxOut({"-n", "-r", "44100", "-c", "2", "-b", "16", flac, "synth", "200000s", "sine", "440"});
    QFile f(flac);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // STREAMINFO's 36-bit total sample count, from bit 4 of its byte 13 on.
    bytes[8 + 13] = char(bytes[8 + 13] & 0xF0);
    for (int i = 14; i < 18; ++i)
        bytes[8 + i] = 0;
    f.seek(0);
    f.write(bytes);
    f.close();
    // This guards the patch itself: if SoX still reported a length, the load would be refused from
    // the source and the test would pass without reaching the converted file.
    ASSERT_EQ(soxcmd::parseSoxInteger(soxOut({"--i", "-s", flac}).toStdString()), 0);
    const QByteArray before = cardHash();
    EXPECT_EQ(conn.loadAudioToSlot(2, 1, flac, false), -1);
    EXPECT_EQ(withoutLengths(popups.shown), (std::vector<Popup>{{TOO_LONG, TEXT_LOOP1}}));
    EXPECT_EQ(cardHash(), before);
}

// ==== Floating-point sources

namespace {
// A WAV file of 32-bit floating-point samples (format tag 3).
void writeFloatWav(const QString& path, int channels, int rate, const std::vector<float>& samples) {
    QByteArray data;
    for (float v : samples) {
        std::uint32_t bits;
        // Copying the bytes gives the bit pattern of the float. A cast would convert its value,
        // and reading it through an integer pointer is undefined in C++.
        std::memcpy(&bits, &v, 4);
        for (int k = 0; k < 4; ++k)
            data.append(char(bits >> (8 * k)));
    }
    auto u32 = [](std::uint32_t v) {
        QByteArray b;
        for (int k = 0; k < 4; ++k)
            b.append(char(v >> (8 * k)));
        return b;
    };
    auto u16 = [](std::uint32_t v) { return QByteArray().append(char(v)).append(char(v >> 8)); };
    writeFile(path, "RIFF" + u32(std::uint32_t(36 + data.size())) + "WAVEfmt " + u32(16) + u16(3) +
                        u16(channels) + u32(rate) + u32(std::uint32_t(rate * channels * 4)) +
                        u16(channels * 4) + u16(32) + "data" + u32(std::uint32_t(data.size())) + data);
}
} // namespace

struct FloatCase {
    const char* name;
    // The pattern is repeated until 4096 frames are reached, so its length has to divide 8192
    // samples. Another length would overshoot and no longer match the 64 sectors compared.
    std::vector<float> pattern;          // stereo frames, repeated
    std::vector<std::int32_t> onTheCard; // what each sample of the pattern becomes
};
void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadFloat : public ConnectionTest, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(LoadFloat, LoadsAsSignedIntegersClippedAtFullScale) {
    const FloatCase c = GetParam();
    openCard();
    std::vector<float> samples;
    std::vector<std::int32_t> want;
    while (samples.size() < 2 * 4096) {
        samples.insert(samples.end(), c.pattern.begin(), c.pattern.end());
        want.insert(want.end(), c.onTheCard.begin(), c.onTheCard.end());
    }
    writeFloatWav(src("float.wav"), 2, 44100, samples);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, src("float.wav"), false), 0) << shownPopups();
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
    EXPECT_EQ(cardLoop(1, 1).u32("Length"), 8192u);
    EXPECT_EQ(cardSamples(1, 1, 64), want);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LoadFloat,
    ::testing::Values(
        FloatCase{"WithinFullScale", {0.5f, -0.25f, 0.0f, -0.5f}, {1073741824, -536870912, 0, -1073741824}},
        // Beyond full scale: clipped to the largest values, never wrapped around.
        FloatCase{"BeyondFullScale",
                  {1.5f, -2.0f, 4.0f, -1.0f},
                  {2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// ==== Sources that cannot be loaded

struct BadSource {
    const char* name;
    // The function runs inside the test because the source folder is known just then. It creates
    // the unusable file, or none for a missing one, and its path is what the popup has to name.
    std::function<QString(const QString& dir)> make; // returns the path to load
    const char* reason;                              // part of SoX's answer shown to the user
};
void PrintTo(const BadSource& c, std::ostream* os) {
    *os << c.name;
}

class LoadUnreadable : public ConnectionTest, public ::testing::WithParamInterface<BadSource> {};

// The source is refused when it is inspected, before a conversion starts. That is why no progress
// call is expected at all, unlike the failing conversions further down.
TEST_P(LoadUnreadable, PopupAndCardUntouched) {
    openCard();
    const QString path = GetParam().make(srcDir);
    // The listing is taken after make has run, so the bad source itself is part of the state that
    // must stay unchanged.
    const QStringList sourcesBefore = listing(srcDir);
    const QByteArray before = cardHash();

    EXPECT_EQ(conn.loadAudioToSlot(1, 1, path, false), -1);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, LOAD_ERROR);
    EXPECT_TRUE(popups.shown[0].text.contains(path)) << popups.shown[0].text.toStdString();
    EXPECT_TRUE(popups.shown[0].text.contains(GetParam().reason)) << popups.shown[0].text.toStdString();
    EXPECT_EQ(cardHash(), before);
    EXPECT_EQ(progress.calls, std::vector<std::string>{});
    EXPECT_EQ(listing(tmpDir), QStringList());
    EXPECT_EQ(listing(srcDir), sourcesBefore);
    EXPECT_FALSE(preset(1).loopRec[0]);
}

// The reasons are pieces of SoX's own messages. They show that its answer is passed on to the
// user, and they would need a change if SoX worded them differently.
INSTANTIATE_TEST_SUITE_P(Sources, LoadUnreadable,
                         ::testing::Values(BadSource{"EmptyFile",
                                                     [](const QString& d) {
                                                         writeFile(d + "/empty.wav", {});
                                                         return d + "/empty.wav";
                                                     },
                                                     "RIFF header not found"},
                                           BadSource{"TextFile",
                                                     [](const QString& d) {
                                                         writeFile(d + "/notes.wav",
                                                                   "These are not samples.\n");
                                                         return d + "/notes.wav";
                                                     },
                                                     "RIFF header not found"},
                                           BadSource{"TextWithoutExtension",
                                                     [](const QString& d) {
                                                         writeFile(d + "/README", "These are not samples.\n");
                                                         return d + "/README";
                                                     },
                                                     "can't determine type"},
                                           BadSource{"TruncatedHeader",
                                                     [](const QString& d) {
                                                         makeSound(d + "/whole.wav", 44100, 2, 24, 1000);
                                                         QFile f(d + "/whole.wav");
                                                         f.open(QIODevice::ReadOnly);
                                                         // 30 bytes end inside the header, before any
                                                         // samples. The whole file is removed afterwards so
                                                         // that the folder holds just the broken one.
                                                         writeFile(d + "/cut.wav", f.read(30));
                                                         f.close();
                                                         QFile::remove(d + "/whole.wav");
                                                         return d + "/cut.wav";
                                                     },
                                                     "can't open input file"},
                                           BadSource{"Directory",
                                                     [](const QString& d) {
                                                         QDir(d).mkdir("folder.wav");
                                                         return d + "/folder.wav";
                                                     },
                                                     "can't open input file"},
                                           BadSource{"MissingFile",
                                                     [](const QString& d) { return d + "/missing.wav"; },
                                                     "No such file or directory"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionTest, WavCutInsideItsDataLoadsTheFramesThatAreThere) {
    openCard();
    makeSound(src("whole.wav"), 44100, 2, 16, 2000);
    QFile f(src("whole.wav"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The cut keeps the 44-byte header, which still promises 2000 frames, and 700 frames of four
    // bytes. The load must go by the data present: 700 rounds down to 5 * 128 = 640 frames.
    writeFile(src("cut.wav"), f.read(44 + 700 * 4));
    f.close();
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, src("cut.wav"), false), 0) << shownPopups();
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_EQ(cardLoop(1, 1).u32("Length"), 640u * 2);
}

// ==== File names that a shell or an option parser could misread

struct NameCase {
    const char* name;
    const char* file; // UTF-8
    // A relative name beginning with a dash reaches the load without a folder in front. With an
    // absolute path the same name starts with a slash and cannot be taken for an option.
    bool relative;    // passed relative to the working folder
};
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadNames : public ConnectionTest, public ::testing::WithParamInterface<NameCase> {
  protected:
    // The working folder belongs to the whole process, so it has to be put back even when a test
    // stops early, or later tests in this run would start in the wrong place.
    void TearDown() override {
        QDir::setCurrent(oldCwd_);
        ConnectionTest::TearDown();
    }
    // The initializer runs when the fixture is constructed, before the test body can change the
    // folder, so it holds the place to return to.
    QString oldCwd_ = QDir::currentPath();
};

TEST_P(LoadNames, LoadsAndLeavesTheFolderAlone) {
    openCard();
    const QString name = QString::fromUtf8(GetParam().file);
    makeSound(src(name), 44100, 2, 16, 3000);
    // The reference is made through the full path before the folder changes, so that just the load
    // has to cope with the difficult name.
    const std::vector<std::int32_t> ref = soxReference(src(name), 24);
    const QStringList sourcesBefore = listing(srcDir);
    QString path = src(name);
    if (GetParam().relative) {
        ASSERT_TRUE(QDir::setCurrent(srcDir));
        path = name;
    }

    ASSERT_EQ(conn.loadAudioToSlot(1, 2, path, false), 0) << shownPopups();
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_EQ(cardLoop(1, 2).u32("Length"), 2944u * 2);
    // 3000 frames round down to 23 * 128 = 2944, which are 46 sectors. The comparison stops there,
    // though 47 sectors are written, because the rest lies beyond Length.
    std::vector<std::int32_t> want(ref.begin(), ref.begin() + 2944 * 2);
    EXPECT_EQ(cardSamples(1, 2, 46), want);
    EXPECT_EQ(listing(srcDir), sourcesBefore);
    EXPECT_EQ(listing(tmpDir), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Names, LoadNames,
                         ::testing::Values(NameCase{"Spaces", "my first take.wav", false},
                                           NameCase{"Quotes", "it's \"the\" take.wav", false},
                                           NameCase{"NonAscii", "naïve Øre ünïcødé.wav", false},
                                           NameCase{"LeadingDashAbsolute", "-n.wav", false},
                                           NameCase{"LeadingDashRelative", "-n.wav", true},
                                           NameCase{"OptionLikeRelative", "--i.wav", true},
                                           NameCase{"Flac", "take.flac", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// For take.wav the conversion would normally write takep.wav in the temporary folder. With that
// name taken, the load must use another one, leave the present file alone and still remove its
// own.
TEST_F(ConnectionTest, ExistingFileOfTheTemporaryNameIsKept) {
    openCard();
    const QString source = makeSound(src("take.wav"), 44100, 2, 16, 1000);
    writeFile(tmpDir + "/takep.wav", "belongs to someone else");
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, source, false), 0) << shownPopups();
    // A listing entry is the name followed by the size in bytes. The text written above has 23
    // characters, so an overwritten or emptied file would show here.
    EXPECT_EQ(listing(tmpDir), QStringList{"takep.wav 23"});
    EXPECT_EQ(cardLoop(1, 1).u32("Length"), 896u * 2);
}

// ==== Conversions that fail or give the wrong shape

struct ConversionCase {
    const char* name;
    const char* mode; // what the stand-in for SoX does to the conversion
    int channels;
    // A piece of the popup's text. For a failed run it comes from SoX's error output; for a wrong
    // rate or channel count SoX succeeds and the refusal comes from checking the file it made.
    const char* reason;
};
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class FakeSoxTest : public ConnectionTest {
  protected:
    // A stand-in for SoX that notes every call in a file of its own under calls/ (one argument a
    // line), answers the inspections with the real SoX and runs the conversion as the mode says:
    // "fail" leaves a partial file and an error, "rate48k" and "mono" change the output, "real"
    // runs it unchanged.
    QString fakeSox(const QString& mode) {
        const QString script = srcDir + "/../fake-sox.sh";
        // The three-argument form of arg() replaces %1 to %3 in one pass, so a percent sign inside
        // a path is not taken for another placeholder. In the script $$ is the shell's process
        // number, which keeps the notes of inspections running at the same time in separate files.
        const QString text = QString(R"(#!/bin/bash
printf '%s\n' "$@" > "%3/$$.txt"
if [ "$1" = "--i" ]; then exec "%1" "$@"; fi
args=(); out=""; prev=""
for a in "$@"; do
  [ "$prev" = "-twavpcm" ] && out="$a"
  prev="$a"
  case "%2:$a" in
    rate48k:-r44.1k) args+=("-r48k") ;;
    mono:-c2) args+=("-c1") ;;
    *) args+=("$a") ;;
  esac
done
if [ "%2" = fail ]; then
  printf 'RIFF partial' > "$out"
  echo "sox FAIL formats: simulated write failure" >&2
  exit 2
fi
exec "%1" "${args[@]}"
)")
                                 .arg(soxProgram(), mode, callLog());
        writeFile(script, text.toUtf8());
        // The load starts the script as a program, so it needs the execute permission that an
        // ordinary written file does not have.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }
    // The folder is created on demand, so this has an effect on disk although it is const. The
    // script writes into it and does not create it.
    QString callLog() const {
        const QString dir = srcDir + "/../calls";
        QDir().mkpath(dir);
        return dir;
    }
    // The recorded calls, one argument list each, sorted by their text.
    std::vector<QStringList> calls() const {
        std::vector<QStringList> out;
        for (const QFileInfo& fi : QDir(callLog()).entryInfoList(QDir::Files)) {
            QFile f(fi.filePath());
            // Arguments are separated by line ends and empty parts are skipped to drop the one
            // after the last line. An empty argument passed to SoX would therefore not show up in
            // the list.
            if (f.open(QIODevice::ReadOnly))
                out.push_back(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts));
        }
        // The file names come from process numbers and say nothing dependable about the order.
        // Sorting by text puts "--i" before "-S", so the inspections come first and the conversion
        // last.
        std::sort(out.begin(), out.end(),
                  [](const QStringList& a, const QStringList& b) { return a.join('\n') < b.join('\n'); });
        return out;
    }
};

// A mono source split to loop 2 at half volume uses all optional parts of the command at once.
// "remix 0 1" leaves the left channel silent and puts the input on the right; -6.0206 is 20 *
// log10(0.5) in decibels.
TEST_F(FakeSoxTest, InspectionsAndOneConversionIntoThePrivateFolder) {
    openCard();
    const QString source = makeSound(src("take.wav"), 44100, 1, 8, 1000);
    conn.soxPath = fakeSox("real");
    ASSERT_EQ(conn.loadAudioToSlot(1, 2, source, true, std::nullopt, 0.5), 0) << shownPopups();
    // The three inspections, which may run side by side, and one conversion.
    const std::vector<QStringList> want{{"--i", "-b", source},
                                        {"--i", "-c", source},
                                        {"--i", "-s", source},
                                        {"-S", source, "-c2", "-b24", "-e", "signed-integer", "-r44.1k",
                                         "-twavpcm", tmpDir + "/takep.wav", "gain", "-6.020599913279624",
                                         "remix", "0", "1"}};
    EXPECT_EQ(calls(), want);
    EXPECT_EQ(listing(tmpDir), QStringList());
}

class LoadConversion : public FakeSoxTest, public ::testing::WithParamInterface<ConversionCase> {};

// Whatever goes wrong with the conversion, the outcome is the same: one popup, an unchanged card,
// a window opened once and closed again, and no partial file left behind.
TEST_P(LoadConversion, PopupClosedProgressNoTemporaryFile) {
    const ConversionCase c = GetParam();
    openCard();
    const QString source = makeSound(src("take.wav"), 44100, c.channels, 16, 3000);
    // This mode keeps the real SoX and sends its output to a folder that does not exist. The other
    // modes leave the folder alone and replace the program.
    if (QString(c.mode) == "missingTmpdir")
        conn.tmpdir = tmpDir + "/gone";
    else
        conn.soxPath = fakeSox(c.mode);
    const QStringList sourcesBefore = listing(srcDir);
    const QByteArray before = cardHash();

    EXPECT_EQ(conn.loadAudioToSlot(1, 1, source, false), -1);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, LOAD_ERROR);
    EXPECT_TRUE(popups.shown[0].text.contains(c.reason)) << popups.shown[0].text.toStdString();
    EXPECT_EQ(cardHash(), before);
    EXPECT_FALSE(preset(1).loopRec[0]);
    ASSERT_FALSE(progress.calls.empty());
    EXPECT_EQ(progress.count("create"), 1);
    EXPECT_EQ(progress.last(1), "hide");
    EXPECT_EQ(progress.last(), "destroy");
    EXPECT_EQ(conn.progress, nullptr);
    EXPECT_EQ(listing(tmpDir), QStringList());
    EXPECT_EQ(listing(srcDir), sourcesBefore);
}

INSTANTIATE_TEST_SUITE_P(Conversions, LoadConversion,
                         ::testing::Values(ConversionCase{"SoxFails", "fail", 2, "simulated write failure"},
                                           ConversionCase{"NoTemporaryFolder", "missingTmpdir", 2,
                                                          "can't open output file"},
                                           ConversionCase{"Not44k", "rate48k", 2, "44.1 kHz"},
                                           ConversionCase{"NotStereo", "mono", 1, "44.1 kHz stereo"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Calling the writing step directly shows that it checks the file's rate and channels itself and
// does not depend on the load having passed the right options to SoX.
TEST_F(ConnectionTest, WriteWaveFileRefusesWhatIsNot44kStereo) {
    openCard();
    const QByteArray before = cardHash();
    writeWav(src("48k.wav"), 2, 48000, 16, std::vector<std::int32_t>(512, 100));
    writeWav(src("mono.wav"), 1, 44100, 16, std::vector<std::int32_t>(256, 100));
    EXPECT_EQ(conn.writeWaveFile(0, 1, src("48k.wav")), -1);
    EXPECT_EQ(conn.writeWaveFile(1, 1, src("mono.wav")), -1);
    ASSERT_EQ(popups.shown.size(), 2u);
    EXPECT_EQ(popups.shown[0].title, LOAD_ERROR);
    EXPECT_EQ(popups.shown[1].title, LOAD_ERROR);
    EXPECT_EQ(cardHash(), before);
}

// ==== Progress of a load

struct ProgressCase {
    const char* name;
    // A maximum given by the caller replaces the measuring stage; without one the load reads
    // through the converted file first to find it.
    std::optional<std::uint32_t> absMaxVal;
};
void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadProgress : public ConnectionTest, public ::testing::WithParamInterface<ProgressCase> {};

// 10000 frames need three chunks, the last one partial, so the labels, the ranges and the values
// of the stages can be compared as one exact list once the values that depend on timing are taken
// out.
TEST_P(LoadProgress, StagesLabelsRangesAndValues) {
    const ProgressCase c = GetParam();
    openCard();
    const QString source = makeSound(src("take.wav"), 44100, 2, 24, 10000);
    const std::vector<std::int32_t> ref = soxReference(source, 24);
    ASSERT_EQ(conn.loadAudioToSlot(1, 2, source, false, c.absMaxVal), 0) << shownPopups();

    // The conversion's values depend on timing: each is the temporary file's size so far.
    std::vector<std::string> calls;
    bool converting = false;
    for (const std::string& call : progress.calls) {
        // Three calls are kept before this point: create, title and show. The range that follows
        // them belongs to the conversion, and its values are skipped until the next label; later
        // ranges do not match, as the list is longer by then.
        if (call.rfind("range 0..", 0) == 0 && calls.size() == 3)
            converting = true;
        else if (call.rfind("label", 0) == 0)
            converting = false;
        else if (converting && call.rfind("value ", 0) == 0) {
            // The upper bound is the finished temporary file: a 44-byte header and six bytes for
            // each of the 10000 stereo frames in 24 bits, 60044 in all.
            EXPECT_LE(std::stoll(call.substr(6)), 44 + 10000 * 6);
            continue;
        }
        calls.push_back(call);
    }
    const std::string title = "title " + preset(1).presetTitle.toStdString() + ": Loop 2";
    // 10000 frames: chunks of 4096, 4096 and 1808, the last cut to 1792 frames (28 sectors).
    // Stages: converting, measuring (unless the maximum is given), writing, verifying.
    std::vector<std::string> want{"create Creating Temporary File... 0..19968 steps " +
                                      std::to_string(c.absMaxVal ? 3 : 4) + " parent 1",
                                  title, "show", "range 0.." + std::to_string(QFileInfo(source).size())};
    if (!c.absMaxVal)
        want.insert(want.end(),
                    {"label Calculating Max Value...", "nextTask", "range 0..9984", "value 4096",
                     "value 8192", "value 12288", "value " + std::to_string(absMax(ref, 9984 * 2))});
    // The writing stage counts sectors, with a chunk of 4096 frames being 64 of them: 0, 64, 128
    // and finally 156, which is 9984 / 64.
    want.insert(want.end(), {"label Loading Audio Onto Looper...", "nextTask", "range 0..156", "value 0",
                             "value 64", "value 128", "value 156", "label Writing to the card...",
                             "label Verifying Audio On Looper...", "nextTask", "range 0..156", "value 156",
                             "hide", "destroy"});
    EXPECT_EQ(calls, want);
    // A given maximum is stored as it is, even though 12345 is not the sound's real one. The log
    // line about a calculated value may therefore appear just when the load measured it.
    const std::uint32_t max = c.absMaxVal ? *c.absMaxVal : std::uint32_t(absMax(ref, 9984 * 2));
    EXPECT_EQ(cardLoop(1, 2).rec("Data").rec("Base").u32("AbsMaxVal"), max);
    EXPECT_EQ(logged("Calculated: AbsMaxVal: " + std::to_string(max)), !c.absMaxVal);
}

INSTANTIATE_TEST_SUITE_P(Stages, LoadProgress,
                         ::testing::Values(ProgressCase{"Measured", std::nullopt},
                                           ProgressCase{"MaximumGiven", 12345u}),
                         [](const auto& info) { return std::string(info.param.name); });

// ==== Saving

struct ScaleCase {
    const char* name;
    int bits;
    std::vector<std::int32_t> pattern; // stereo samples of the source, repeated to 256 frames
    // Unsigned, because the magnitude of the lowest 32-bit sample is 2147483648, one more than a
    // signed 32-bit integer can hold.
    std::uint32_t absMax;
    std::vector<std::int32_t> saved; // the 24-bit samples saved for the pattern
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveScaling : public ConnectionTest, public ::testing::WithParamInterface<ScaleCase> {};

// The load stores the maximum, and the save uses it to decide whether to scale. Up to 8388607
// samples are saved unchanged; above that they are multiplied by 8388607 / maximum and the
// fraction is dropped toward zero.
TEST_P(SaveScaling, MaximumBringsSamplesIntoThe24BitRange) {
    const ScaleCase c = GetParam();
    openCard();
    std::vector<std::int32_t> samples, want;
    // 512 samples are 256 frames, two whole blocks and four sectors. Nothing is rounded away at
    // the end, so the saved file can be compared in full.
    while (samples.size() < 512) {
        samples.insert(samples.end(), c.pattern.begin(), c.pattern.end());
        want.insert(want.end(), c.saved.begin(), c.saved.end());
    }
    writeWav(src("edge.wav"), 2, 44100, c.bits, samples);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, src("edge.wav"), false), 0) << shownPopups();
    EXPECT_EQ(preset(1).absMaxVal[0], c.absMax);
    EXPECT_EQ(cardLoop(1, 1).rec("Data").rec("Base").u32("AbsMaxVal"), c.absMax);

    ASSERT_TRUE(conn.saveAudioFromSlot(1, 1, src("saved.wav")));
    const WavFile w = readWav(src("saved.wav"));
    EXPECT_EQ(w.bits, 24);
    EXPECT_EQ(w.samples(), want);
    // The factor is logged when scaling takes place. The unscaled row has a maximum of exactly
    // 8388607, the largest that needs none, and must not produce the line.
    EXPECT_EQ(logged("Scaling Factor: " + std::to_string(8388607.0 / c.absMax)), c.absMax > 8388607u);
}

// In Min24Scaled the factor is just below 1, so 1 becomes 0.9999999 and then 0, and 100 becomes
// 99. In Min16Scaled the samples are first widened by 256: 32767 is 8388352 on the card and
// 8388351 when saved. In the 32-bit row 256 shrinks to slightly less than 1 and is lost.
INSTANTIATE_TEST_SUITE_P(
    Maxima, SaveScaling,
    ::testing::Values(
        ScaleCase{"Full24Unscaled", 24, {8388607, -8388607, 5, -5}, 8388607, {8388607, -8388607, 5, -5}},
        ScaleCase{"Min24Scaled",
                  24,
                  {-8388608, 8388607, 1, -1, 4194304, -4194304, 100, -100},
                  8388608,
                  {-8388607, 8388606, 0, 0, 4194303, -4194303, 99, -99}},
        ScaleCase{"Min16Scaled", 16, {-32768, 32767, 1, -1}, 8388608, {-8388607, 8388351, 255, -255}},
        ScaleCase{
            "Min32Scaled", 32, {INT32_MIN, INT32_MAX, 256, -256}, 2147483648u, {-8388607, 8388606, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class RoundTrip : public ConnectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoundTrip, SavedFileHoldsTheSourceFramesRoundedDownTo128) {
    const int loop = GetParam();
    openCard();
    // 24-bit stereo at 44.1 kHz converts bit for bit; written as plain PCM so its data is at hand.
    const QString source = src("noise.wav");
    // The gain of -3 dB keeps the noise below full scale. A sample at -8388608 would switch on the
    // scaling when saving, and the bytes could no longer equal the source's.
    soxOut({"-r", "44100", "-c", "2", "-n", "-b", "24", "-t", "wavpcm", source, "synth", "5000s",
            "whitenoise", "gain", "-3"});
    const WavFile in = readWav(source);
    ASSERT_EQ(in.frames(), 5000);
    ASSERT_EQ(conn.loadAudioToSlot(1, loop, source, false), 0) << shownPopups();

    const QString out = src("saved.wav");
    ASSERT_TRUE(conn.saveAudioFromSlot(1, loop, out));
    const WavFile w = readWav(out);
    EXPECT_EQ(w.formatTag, 1);
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.byteRate, 44100 * 6);
    EXPECT_EQ(w.blockAlign, 6);
    EXPECT_EQ(w.bits, 24);
    EXPECT_EQ(w.dataOffset, 44);
    // 5000 frames round down to 39 * 128 = 4992, at six bytes each behind a 44-byte header. The
    // RIFF size below leaves out the first eight bytes of the file, hence 36 instead of 44.
    EXPECT_EQ(w.fileSize, 44 + 4992 * 6);
    EXPECT_EQ(w.riffSize, std::uint32_t(36 + 4992 * 6));
    EXPECT_EQ(w.frames(), 4992);
    // The raw bytes are compared, since both files hold 24-bit PCM. EXPECT_TRUE keeps a failure
    // from printing some thirty thousand bytes of data.
    EXPECT_TRUE(w.data == in.data.left(4992 * 6)) << "saved frames differ from the source";
    EXPECT_TRUE(popups.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Loops, RoundTrip, ::testing::Values(1, 2),
                         [](const auto& info) { return "Loop" + std::to_string(info.param); });

// A card with 30 MB slots: preset 1's loop 1 holds 4 MB (8192 sectors, two save chunks).
class SaveTest : public ConnectionTest {
  protected:
    // This marks loop 1 as holding `length` samples without loading a sound, so a save reads
    // whatever the sectors contain. A length of 0 clears the recorded flags instead. Progress
    // calls made so far are dropped, so the tests see those of the save alone.
    void recordLoop1(std::uint32_t length) {
        Preset& p = preset(1);
        p.slotData->rec("Loop").at(0).rec()["Length"] = length;
        p.loopRec[0] = length > 0;
        p.audioRec = length > 0;
        p.updateSlotData();
        ASSERT_TRUE(p.commit());
        progress.calls.clear();
    }
};

struct SaveCase {
    std::uint32_t length;
    // Just the value calls in the middle. The calls that open and close the window are the same
    // for all lengths and are added in the test.
    std::vector<std::string> values;
};
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << "Length " << c.length;
}

class SaveProgress : public SaveTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveProgress, RangeIsLengthOver127AndValuesCountSectors) {
    const SaveCase c = GetParam();
    openCard(2, 30);
    // Length counts samples and a sector holds 128 of them: 1792 is 14 sectors and 1048576 is
    // 8192, which the save reads in two chunks of 4096. The values reported are the sectors at the
    // start of each chunk.
    const std::uint64_t sectors = c.length / 128;
    if (sectors) {
        fillBase(1, 1, 0, 1, 0x11);
        fillBase(1, 1, sectors - 1, 1, 0x22);
        // Should the save read one sector too many, samples of 0x333333 would appear at the end of
        // the file, where 0x222222 is expected.
        fillBase(1, 1, sectors, 1, 0x33); // beyond Length: not saved
    }
    recordLoop1(c.length);

    ASSERT_TRUE(conn.saveAudioFromSlot(1, 1, src("out.wav")));
    // The upper end is an integer division by 127, so it lies a little above the number of sectors
    // for long loops: 8256 against 8192 for the longest case.
    std::vector<std::string> want{"create Saving Audio From Looper... 0.." + std::to_string(c.length / 127) +
                                      " steps 1 parent 1",
                                  "title " + preset(1).presetTitle.toStdString() + ": Loop 1", "show"};
    want.insert(want.end(), c.values.begin(), c.values.end());
    want.insert(want.end(), {"hide", "destroy"});
    EXPECT_EQ(progress.calls, want);

    const WavFile w = readWav(src("out.wav"));
    EXPECT_EQ(w.formatTag, 1);
    EXPECT_EQ(w.frames(), (long long)c.length / 2);
    EXPECT_EQ(w.riffSize, std::uint32_t(36 + w.data.size()));
    if (sectors) {
        const std::vector<std::int32_t> s = w.samples();
        // A sector filled with the byte 0x11 holds samples with four equal bytes, so the saved
        // 24-bit sample is 0x111111. Comparing the first and last 128 samples checks both ends of
        // the range that was read.
        EXPECT_EQ(std::vector<std::int32_t>(s.begin(), s.begin() + 128),
                  std::vector<std::int32_t>(128, 0x111111));
        EXPECT_EQ(std::vector<std::int32_t>(s.end() - 128, s.end()),
                  std::vector<std::int32_t>(128, 0x222222));
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, SaveProgress,
                         ::testing::Values(SaveCase{0, {}}, SaveCase{1792, {"value 0"}},
                                           SaveCase{262144, {"value 0"}},
                                           SaveCase{1048576, {"value 0", "value 4096"}}),
                         [](const auto& info) { return "Length" + std::to_string(info.param.length); });

struct SaveFailure {
    const char* name;
    // The parameter type has to be declared before SaveFails, which is built on it. The functions
    // therefore take the base class and cast down, which holds as long as SaveFails is the one
    // suite that runs them.
    std::function<QString(SaveTest&)> prepare; // returns the path to save to
    // This decides two expectations: with true the popup names the preset and a progress window
    // was opened, with false the popup names the path and no window appeared.
    bool fileCreated;                          // the save got as far as the file
};
void PrintTo(const SaveFailure& c, std::ostream* os) {
    *os << c.name;
}

// The lambdas that prepare a failure are outside the class hierarchy and cannot reach the
// fixture's protected members, so the needed ones are offered here as public methods.
class SaveFails : public SaveTest, public ::testing::WithParamInterface<SaveFailure> {
  public:
    void TearDown() override {
        // The size limit and the signal handler apply to the whole process. They are put back
        // before the base class tears down, and just when they were changed, since otherwise the
        // saved values are not meaningful.
        if (limited_) {
            setrlimit(RLIMIT_FSIZE, &oldLimit_);
            std::signal(SIGXFSZ, oldHandler_);
        }
        SaveTest::TearDown();
    }
    // Writes past `bytes` fail with EFBIG instead of ending the process.
    void limitFileSize(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = oldLimit_;
        // Lowering the soft limit alone leaves the hard limit in place, so the process may raise
        // it again afterwards without special rights.
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
        limited_ = true;
    }
    void recordFullLoop() { recordLoop1(1048576); }
    QString source(const QString& name) { return src(name); }
    std::string imagePath() { return card->path(); }
    std::uint64_t loop1Start() { return baseStart(1, 1); }

  private:
    bool limited_ = false;
    rlimit oldLimit_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// The failures fall before or after the output file is opened, but all must return false, show one
// popup, leave no new file and close any window that was opened.
TEST_P(SaveFails, PopupNoFileProgressClosed) {
    openCard(2, 30);
    const QString path = GetParam().prepare(*this);
    const bool existedAsFolder = QFileInfo(path).isDir();

    EXPECT_FALSE(conn.saveAudioFromSlot(1, 1, path));
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, "Save Audio Error");
    EXPECT_TRUE(popups.shown[0].text.contains(GetParam().fileCreated ? preset(1).presetTitle : path))
        << popups.shown[0].text.toStdString();
    // For the folder case the path exists before and after, so the test asks that it is still a
    // folder. In the other cases nothing may exist under that name.
    EXPECT_EQ(QFileInfo(path).isDir(), existedAsFolder);
    if (!existedAsFolder) {
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_EQ(conn.progress, nullptr);
    EXPECT_EQ(progress.count("create"), GetParam().fileCreated ? 1 : 0);
    EXPECT_EQ(progress.count("hide"), progress.count("create"));
    EXPECT_EQ(progress.count("destroy"), progress.count("create"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SaveFails,
    ::testing::Values(SaveFailure{"MissingFolder",
                                  [](SaveTest& t) {
                                      static_cast<SaveFails&>(t).recordFullLoop();
                                      return static_cast<SaveFails&>(t).source("no such folder/out.wav");
                                  },
                                  false},
                      SaveFailure{"FolderInTheWay",
                                  [](SaveTest& t) {
                                      auto& f = static_cast<SaveFails&>(t);
                                      f.recordFullLoop();
                                      QDir(f.source("")).mkdir("taken.wav");
                                      return f.source("taken.wav");
                                  },
                                  false},
                      SaveFailure{"DiskFull",
                                  [](SaveTest& t) {
                                      auto& f = static_cast<SaveFails&>(t);
                                      f.recordFullLoop();
                                      // A full loop needs about 3 MB in 24 bits, so a limit of 1
                                      // MB stops the first chunk. The limit holds for every file
                                      // this process writes, which is why the card is prepared
                                      // first.
                                      f.limitFileSize(1 << 20);
                                      return f.source("out.wav");
                                  },
                                  true},
                      SaveFailure{"CardEndsInTheSecondChunk",
                                  [](SaveTest& t) {
                                      auto& f = static_cast<SaveFails&>(t);
                                      f.recordFullLoop();
                                      // The start of the loop is counted from the partition, so
                                      // PARTITION_START is added before turning sectors into
                                      // bytes. The image then ends 100 sectors into the second
                                      // chunk: the first reads well and the failure comes when
                                      // part of the file has been written.
                                      std::filesystem::resize_file(
                                          f.imagePath(),
                                          (PARTITION_START + f.loop1Start() + 4096 + 100) * 512);
                                      return f.source("out.wav");
                                  },
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// ==== A failed save never harms the file it was to replace

namespace {
// Makes a folder unwritable for this process: read-only permissions for a user, the immutable attribute
// for root (whom permissions do not stop). Returns false when neither can be had here.
bool makeUnwritable(const QString& dir) {
    // Read and execute permissions stay, so the folder can still be entered and listed while no
    // entry can be added, replaced or removed.
    if (::geteuid() != 0) return QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
#ifndef __linux__
    return false;
#else
    const int fd = ::open(dir.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // The present flags are read first and one is added, so that other attributes of the folder
    // are kept. On a file system without such flags the request fails and the test that asked is
    // skipped.
    flags |= FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
#endif
}
// This undoes makeUnwritable by the same branch for user or root. It has to run before the folder
// is cleaned up, because even root cannot remove entries from an immutable folder.
void makeWritable(const QString& dir) {
    if (::geteuid() != 0) {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return;
    }
#ifdef __linux__
    const int fd = ::open(dir.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
#endif
}
} // namespace

// The first chunk is read without trouble, so the save has already produced data when it fails.
// The old recording can survive this just if that data went somewhere else than into the existing
// file.
TEST_F(SaveTest, CardFailingMidSaveLeavesTheExistingFileAsItWas) {
    openCard(2, 30);
    recordLoop1(1048576); // two chunks of 4096 sectors
    const QString out = src("keep.wav");
    writeFile(out, "the user's own recording");
    const QStringList before = listing(srcDir);
    // The image ends inside the loop's second chunk.
    std::filesystem::resize_file(card->path(), (PARTITION_START + baseStart(1, 1) + 4096 + 100) * 512);
    EXPECT_FALSE(conn.saveAudioFromSlot(1, 1, out));
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, "Save Audio Error");
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the user's own recording"));
    EXPECT_EQ(listing(srcDir), before) << "no temporary file is left beside it";
    EXPECT_EQ(conn.progress, nullptr);
}

// The folder is locked but take.wav keeps its own permissions. Both replacing the existing file
// and creating a new one are expected to fail, each with a popup of its own.
TEST_F(SaveTest, SaveIntoAFolderThatCannotBeWrittenChangesNothing) {
    openCard(2, 30);
    recordLoop1(262144);
    const QString dir = src("locked");
    ASSERT_TRUE(QDir().mkpath(dir));
    writeFile(dir + "/take.wav", "the user's own recording");
    if (!makeUnwritable(dir)) GTEST_SKIP() << "no way to make a folder unwritable here";
    const QStringList before = listing(dir);
    // Results are collected first and checked after makeWritable. A failing ASSERT between locking
    // and unlocking would leave the test with a folder that cannot be removed.
    const bool saved = conn.saveAudioFromSlot(1, 1, dir + "/take.wav");
    const bool savedNew = conn.saveAudioFromSlot(1, 1, dir + "/new.wav");
    const QStringList after = listing(dir);
    makeWritable(dir);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedNew);
    ASSERT_EQ(popups.shown.size(), 2u);
    EXPECT_EQ(popups.shown[0].title, "Save Audio Error");
    EXPECT_TRUE(popups.shown[0].text.contains(dir + "/take.wav")) << popups.shown[0].text.toStdString();
    EXPECT_EQ(after, before);
    QFile f(dir + "/take.wav");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the user's own recording"));
}

TEST_F(SaveTest, SaveReplacesAnExistingFileWhole) {
    openCard(2, 30);
    recordLoop1(2048);
    const QString out = src("take.wav");
    // The old file is far larger than the new one of 44 + 1024 * 6 = 6188 bytes. If the save wrote
    // over its start without shortening it, the rest would show in the file size.
    writeFile(out, QByteArray(100000, 'x'));
    ASSERT_TRUE(conn.saveAudioFromSlot(1, 1, out)) << shownPopups();
    const WavFile w = readWav(out);
    EXPECT_EQ(w.formatTag, 1);
    EXPECT_EQ(w.bits, 24);
    EXPECT_EQ(w.frames(), 1024);
    EXPECT_EQ(w.fileSize, 44 + 1024 * 6);
    EXPECT_EQ(listing(srcDir), QStringList{"take.wav " + QString::number(44 + 1024 * 6)});
}

// ==== Selecting the looper

namespace {

// Stands in for the search for USB devices: the list is filled by the test and handed out
// unchanged.
class FakeEnumerator : public BlockDeviceEnumerator {
  public:
    std::vector<BlockDeviceInfo> devices;
    std::vector<BlockDeviceInfo> blockDevices() override { return devices; }
};

} // namespace

class SelectLooper : public ConnectionTest {
  protected:
    // Devices /dev/looper<a, b, ...>, all of the looper's vendor, backed by the given images.
    void connect(const std::vector<const CardImage*>& images, const std::vector<std::string>& vendors = {}) {
        char letter = 'a';
        for (std::size_t i = 0; i < images.size(); ++i, ++letter) {
            const std::string name = std::string("looper") + letter;
            enumerator.devices.push_back({"/dev/" + name + "1",
                                          i < vendors.size() ? vendors[i] : std::string(LOOPER_USB_VENDOR_ID),
                                          true,
                                          {}});
            paths[name] = images[i]->path();
        }
        // Discovery is given the address of a member and a function that uses this fixture, so
        // both depend on the fixture staying alive while the connection looks for devices.
        conn.discovery.enumerator = &enumerator;
        conn.discovery.opener = [this](const std::string& name) {
            return std::make_unique<PhysicalDisk>(paths.at(name));
        };
    }
    static CardImage looperCard() {
        return CardImage::formatted(CardImage::PARTITION_BYTES + 4 * CardImage::MiB, 2, 1);
    }
    static CardImage blankCard() { return CardImage::blank(CardImage::PARTITION_BYTES + 4 * CardImage::MiB); }

    FakeEnumerator enumerator;
    std::map<std::string, std::string> paths;
};

// Two ways of not being a looper are covered: the right vendor with an unformatted card, and a
// properly formatted card from another vendor. Either test alone must be enough to turn a device
// down.
TEST_F(SelectLooper, NoLooperShowsPopupAndEnds) {
    const CardImage blank = blankCard(), other = looperCard();
    connect({&blank, &other}, {LOOPER_USB_VENDOR_ID, "1d6b"});
    EXPECT_THROW(conn.selectLooper(), ApplicationExit);
    const Popup want{"No Loopers Found",
                     "Connect Vorendal Looper via USB and Restart.  Looper App Will Now Close."};
    EXPECT_EQ(popups.shown, std::vector<Popup>{want});
    EXPECT_EQ(popups.exits, 1);
    EXPECT_EQ(conn.looper, nullptr);
}

// The blank card comes first in the list, so the search has to go on after a device that does not
// qualify. The first preset becomes the current one.
TEST_F(SelectLooper, SingleLooperIsSelected) {
    const CardImage a = looperCard(), blank = blankCard();
    connect({&blank, &a});
    LooperHW* hw = conn.selectLooper();
    ASSERT_NE(hw, nullptr);
    EXPECT_EQ(hw, conn.looper);
    EXPECT_EQ(hw->looperName, "Vorendal Looper");
    EXPECT_EQ(conn.preset, hw->Presets.at(0).get());
    EXPECT_EQ(conn.preset->presetTitle, "Blank Canvas");
    EXPECT_TRUE(popups.shown.empty());
    // The selected card is held against other programs that would write it.
    EXPECT_EQ(CardLock::take(CardLock::keyFor(QString::fromStdString(a.path()))), nullptr);
    EXPECT_NE(CardLock::take(CardLock::keyFor(QString::fromStdString(blank.path()))), nullptr);
}

TEST_F(SelectLooper, TwoLoopersAreBothReadThenRefused) {
    const CardImage a = looperCard(), b = looperCard();
    connect({&a, &b});
    EXPECT_THROW(conn.selectLooper(), ApplicationExit);
    // The progress title appears once per card, which shows that both were read before the number
    // of loopers was judged.
    EXPECT_EQ(progress.count("create Initializing Presets"), 2);
    const Popup want{
        "Too Many Loopers Found",
        "Please Connect only a SINGLE VORENDAL Looper via USB and Restart.  Looper App Will Now Close."};
    EXPECT_EQ(popups.shown, std::vector<Popup>{want});
    EXPECT_EQ(popups.exits, 1);
}

// Listing the loopers does not refuse several; that is left to selectLooper. The first name
// carries no number, and the suffix starts with (1) at the second device.
TEST_F(SelectLooper, DisplayNamesCountUpInDiscoveryOrder) {
    const CardImage a = looperCard(), b = looperCard(), c = looperCard();
    connect({&a, &b, &c});
    auto& found = conn.getLoopers();
    ASSERT_EQ(found.size(), 3u);
    const QStringList want{"Vorendal Looper", "Vorendal Looper(1)", "Vorendal Looper(2)"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(found[i].first, want[qsizetype(i)]);
        EXPECT_EQ(found[i].second->looperName, want[qsizetype(i)]);
    }
    EXPECT_TRUE(logged("LooperData: Vorendal Looper(2)"));
}

// No devices are connected here: selecting by path goes around the enumeration and still leaves
// the first preset as the current one.
TEST_F(SelectLooper, CardImageIsSelectedDirectly) {
    const CardImage a = looperCard();
    LooperHW* hw = conn.selectCard(QString::fromStdString(a.path()));
    ASSERT_NE(hw, nullptr);
    EXPECT_EQ(conn.preset, hw->Presets.at(0).get());
    EXPECT_EQ(hw->Presets.size(), 2u);
    EXPECT_TRUE(popups.shown.empty());
}

TEST_F(SelectLooper, ACardOpenInAnotherProgramIsRefused) {
    const CardImage a = looperCard();
    const QString path = QString::fromStdString(a.path());
    // The lock has to stay in this variable during the call, since dropping the pointer would
    // release it. It belongs to this process, so the popup is expected to show its own process
    // number.
    const std::unique_ptr<CardLock> elsewhere = CardLock::take(CardLock::keyFor(path));
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_THROW(conn.selectCard(path), ApplicationExit);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, "Looper Card In Use");
    EXPECT_TRUE(popups.shown[0].text.contains(QString("process %1").arg(::getpid())))
        << popups.shown[0].text.toStdString();
    EXPECT_EQ(conn.looper, nullptr);
}

TEST_F(SelectLooper, TheLockIsReleasedWithTheCardAndTakenOverFromAProgramThatIsGone) {
    const CardImage a = looperCard();
    const QString path = QString::fromStdString(a.path());
    ASSERT_NE(conn.selectCard(path), nullptr);
    conn.closeLooper();
    // The lock taken here ends with the statement, which is needed because the child below has to
    // get the same lock.
    EXPECT_NE(CardLock::take(CardLock::keyFor(path)), nullptr) << "closing the card releases its lock";
    // A program that took the lock and ended without giving it back.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child leaves with _exit, which runs no destructors, so the lock file stays on disk
        // as after a crash. It also keeps the child from running the parent's test cleanup.
        // tryLock(0) gives up at once instead of waiting.
        QLockFile lock(CardLock::lockPath(CardLock::keyFor(path)));
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // Waiting also removes the ended child from the process table. Until then its process number
    // would still count as existing, and the lock could look as if it were held.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the lock was taken and left behind";
    // This makes sure that a file was really left behind; without it the selection below would
    // succeed for the wrong reason.
    ASSERT_TRUE(QFileInfo::exists(CardLock::lockPath(CardLock::keyFor(path))));
    EXPECT_NE(conn.selectCard(path), nullptr);
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
}

// The title is the same as for a search without result, but here the text names the given path, so
// the user can see which file was turned down.
TEST_F(SelectLooper, FileThatIsNoCardEnds) {
    const CardImage blank = blankCard();
    const QString path = QString::fromStdString(blank.path());
    EXPECT_THROW(conn.selectCard(path), ApplicationExit);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, "No Loopers Found");
    EXPECT_TRUE(popups.shown[0].text.contains(path));
    EXPECT_EQ(conn.looper, nullptr);
}

// ==== The conversion worker

struct WorkerCase {
    const char* name;
    // The first entry is the program and the others are its arguments. The shell is used just to
    // produce a particular way of ending.
    QStringList cmd;
    bool done;
};
void PrintTo(const WorkerCase& c, std::ostream* os) {
    *os << c.name;
}

class Worker : public ::testing::TestWithParam<WorkerCase> {};

// The flag and the error text must agree: success leaves the text empty, and any other ending
// fills it. Both are read after wait() has returned, when the worker no longer changes them. The
// 30 seconds bound a hanging command.
TEST_P(Worker, DoneOnlyWhenTheCommandSucceeds) {
    LMyClass worker(GetParam().cmd);
    worker.start();
    ASSERT_TRUE(worker.wait(30000));
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(worker.done, GetParam().done);
    EXPECT_EQ(worker.errorText.isEmpty(), GetParam().done);
}

// The last three rows end differently: an exit code other than 0, a program that never starts, and
// a process killed by a signal, which has no normal exit code. In the last one $$ is the shell's
// own process number.
INSTANTIATE_TEST_SUITE_P(Commands, Worker,
                         ::testing::Values(WorkerCase{"Succeeds", {"/bin/sh", "-c", "echo converted"}, true},
                                           WorkerCase{"ExitsWith1", {"/bin/sh", "-c", "exit 1"}, false},
                                           WorkerCase{"CannotStart", {"/nonexistent/sox"}, false},
                                           WorkerCase{"Killed", {"/bin/sh", "-c", "kill -9 $$"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

int main(int argc, char** argv) {
    // Parts of Qt expect an application object, so it is created before any test runs and lives
    // until all have ended. This is the reason for a main of its own instead of the one GoogleTest
    // supplies.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

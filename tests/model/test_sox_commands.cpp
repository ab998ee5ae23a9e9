// SoX command lines and the reading of SoX's answers; one run of the real SoX confirms what its
// inspection prints and that anchored file arguments reach it as files.
#include "SoxCommands.h"
#include "TempDir.h"
#include "WaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace soxcmd;
using Args = std::vector<std::string>;

// Checks, mostly by comparing exact strings and argument lists, how volumes become gain text, how
// printed answers become numbers, and how paths and loop settings become a SoX command. These pure
// checks start no process; table-driven suites feed one case at a time to a short test body. The
// last test joins the pieces: it makes a tone, inspects it, feeds the parsed answers into the
// conversion command, runs that through run() and measures both output channels. It needs a sox
// program in PATH, and its steps depend on files left by earlier ones.
extern char** environ;

namespace {

// The status stays -1 unless a child started and exited normally, so a comparison with 0 also
// catches a missing program.
struct RunResult {
    int status = -1;
    std::string out;
};

// Runs argv[0] (searched in PATH) in `cwd` and returns its exit status and standard output.
RunResult run(const Args& argv, const std::string& cwd) {
    // fds[0] is the parent's reading end, fds[1] the child's writing end.
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Error output is dropped so that progress and warnings cannot mix with the answer being
    // parsed.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The child changes directory, not the test process, so relative names in argv resolve in cwd
    // while the tests' own paths are unaffected.
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    std::vector<char*> cargv;
    // The pointers borrow from argv's strings, which outlive the spawn call. argv must hold at
    // least the program name, or cargv[0] would be the null terminator.
    for (const auto& a : argv)
        cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
    // The parent must also close its copy of the writing end: while it is open, the read loop
    // below would never see end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    RunResult r;
    // The spawn failed, so there is no child to wait for; only the reading end is left to close.
    if (rc != 0) {
        ::close(fds[0]);
        return r;
    }
    // Output is drained before waiting. In the other order, a child that fills the pipe would
    // block on writing while the parent blocks on its exit.
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        r.out.append(buf, std::size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Death by signal has no exit status and is reported as -1.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

// ---- gain

struct GainCase {
    double volume;
    const char* text;
};

class Gain : public testing::TestWithParam<GainCase> {};

TEST_P(Gain, ShortestDecimalWithFraction) {
    EXPECT_EQ(gainText(GetParam().volume), GetParam().text);
}

// Gain is 20 * log10(volume): 0.1 gives -20 and 1e-07 gives -140. Whole results still carry ".0".
INSTANTIATE_TEST_SUITE_P(Volumes, Gain,
                         testing::Values(GainCase{1.0, "0.0"}, GainCase{0.5, "-6.020599913279624"},
                                         GainCase{1e-07, "-140.0"}, GainCase{10.0, "20.0"},
                                         GainCase{2.0, "6.020599913279624"}, GainCase{0.1, "-20.0"}));

// 20 * log10(1.0000000001) is about 8.7e-10, a size that shortest formatting would normally write
// with an exponent.
TEST(GainText, TinyGainHasNoExponentAndReadsBack) {
    const double volume = 1.0000000001;
    const std::string text = gainText(volume);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("0.0000000008", 0), 0u) << text;
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // Exact equality is intended: the text must hold enough digits to restore the same double.
    EXPECT_EQ(back, gainDecibels(volume));
}

// Zero, negative, NaN and infinite volumes have no finite decibel value, so they throw instead of
// yielding text such as "-inf".
TEST(GainText, RefusesVolumesWithoutGain) {
    for (double v : {0.0, -1.0, std::nan(""), HUGE_VAL})
        EXPECT_THROW(gainText(v), std::invalid_argument) << v;
}

// ---- inspection answers

struct ParseCase {
    const char* text;
    std::int64_t value;
};

class ParseGood : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseGood, ReadsDecimalInteger) {
    EXPECT_EQ(parseSoxInteger(GetParam().text), GetParam().value);
}

// Surrounding whitespace, including a carriage return, and one leading sign are accepted, up to
// the largest 64-bit value.
INSTANTIATE_TEST_SUITE_P(Answers, ParseGood,
                         testing::Values(ParseCase{"48000\n", 48000}, ParseCase{" \t2\r\n", 2},
                                         ParseCase{"0", 0}, ParseCase{"+16\n", 16}, ParseCase{"-3", -3},
                                         ParseCase{"9223372036854775807", INT64_MAX}));

class ParseBad : public testing::TestWithParam<const char*> {};

TEST_P(ParseBad, IsSoxError) {
    EXPECT_THROW(parseSoxInteger(GetParam()), SoxError);
}

// The whole answer must be one decimal integer: trailing letters, inner spaces, double signs and
// fractions fail. The last case is INT64_MAX plus one, which must be an error and not wrap.
INSTANTIATE_TEST_SUITE_P(Answers, ParseBad,
                         testing::Values("", " \n", "12abc", "1.5", "sox FAIL formats: can't open input file",
                                         "4 8", "+-5", "--5", "0x10", "9223372036854775808"));

// 1000 holds seven whole blocks of 128, hence 896; 48001 drops its one extra frame.
TEST(SoxLength, FramesRoundedDownTo128) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 0}, {127, 0}, {128, 128}, {1000, 896}, {48000, 48000}, {48001, 48000}, {2880000, 2880000}};
    for (auto [count, length] : cases)
        EXPECT_EQ(lengthFromSoxSamples(count), length) << count;
}

// The count is already per channel. 96100 rounds down to 750 * 128 = 96000; dividing by the two
// channels first would give 48000.
TEST(SoxInspection, StereoCountIsNotHalved) {
    const SourceInfo info = inspectionFromOutputs("96100\n", "2\n", "16\n");
    EXPECT_EQ(info.samples, 96100);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(info.length, 96000);
}

// Each of the three answers is checked on its own. "-100" and "-2" parse as integers, so the
// refusal of negative values is a separate rule from the parsing.
TEST(SoxInspection, UnreadableAnswerIsSoxError) {
    EXPECT_THROW(inspectionFromOutputs("", "2\n", "16\n"), SoxError);
    EXPECT_THROW(inspectionFromOutputs("100\n", "two\n", "16\n"), SoxError);
    EXPECT_THROW(inspectionFromOutputs("100\n", "2\n", "16 bits\n"), SoxError);
    EXPECT_THROW(inspectionFromOutputs("-100\n", "2\n", "16\n"), SoxError);
    EXPECT_THROW(inspectionFromOutputs("100\n", "-2\n", "16\n"), SoxError);
}

TEST(SoxInspection, Arguments) {
    EXPECT_EQ(inspectionArgs(Inspection::Samples, "/m/a.wav"), (Args{"--i", "-s", "/m/a.wav"}));
    EXPECT_EQ(inspectionArgs(Inspection::Channels, "/m/a.wav"), (Args{"--i", "-c", "/m/a.wav"}));
    EXPECT_EQ(inspectionArgs(Inspection::Bits, "-n"), (Args{"--i", "-b", "./-n"}));
}

// ---- file arguments

TEST(SoxFileArgument, OnlyEverMeansAFile) {
    // SoX reads "-n" as the null file, "-" as a standard stream, "-d" as the default audio device
    // and a leading "|" as a command to run. A "./" prefix removes those meanings. Every relative
    // path here gets it, even a harmless one; absolute paths stay unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"-n", "./-n"},
        {"-", "./-"},
        {"-d", "./-d"},
        {"|rm -rf x", "./|rm -rf x"},
        {"take.wav", "./take.wav"},
        {"sub/-x.wav", "./sub/-x.wav"},
        {"/abs/-x.wav", "/abs/-x.wav"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(fileArgument(in), out) << in;
    EXPECT_THROW(fileArgument(""), std::invalid_argument);
}

// ---- conversion command

struct CommandCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool split;
    int channels;
    int loop;
    int bits;
    double volume;
    Args expected;
};

class Conversion : public testing::TestWithParam<CommandCase> {};

// The full list is compared in order because position matters to SoX: format options between the
// two files apply to the output, and effects follow the output file.
TEST_P(Conversion, FollowsTable) {
    const CommandCase& c = GetParam();
    const auto cmd = conversionCommand("/opt/sox", "/music/take.wav", "/tmp/app/takep.wav", c.channels,
                                       c.bits, c.split, c.loop, c.volume);
    ASSERT_TRUE(cmd.has_value());
    EXPECT_EQ(*cmd, c.expected);
}

// Unsplit mono gets "-c2" to fill both channels, unsplit stereo needs no such option, and the loop
// number changes neither. In split mode, remix names the source of each output channel, with 0 for
// silence: loop 1 sounds on the first, loop 2 on the second, and "1,2" mixes a stereo source into
// one. Widths 16, 24 and 32 are kept, while 0 and 8 become 24.
INSTANTIATE_TEST_SUITE_P(
    Table, Conversion,
    testing::Values(
        CommandCase{"MonoLoop1",
                    false,
                    1,
                    1,
                    16,
                    1.0,
                    {"/opt/sox", "-S", "/music/take.wav", "-c2", "-b", "16", "-e", "signed-integer",
                     "-r44.1k", "-twavpcm", "/tmp/app/takep.wav", "gain", "0.0"}},
        CommandCase{"MonoLoop2",
                    false,
                    1,
                    2,
                    24,
                    0.5,
                    {"/opt/sox", "-S", "/music/take.wav", "-c2", "-b", "24", "-e", "signed-integer",
                     "-r44.1k", "-twavpcm", "/tmp/app/takep.wav", "gain", "-6.020599913279624"}},
        CommandCase{"StereoLoop1",
                    false,
                    2,
                    1,
                    32,
                    1.0,
                    {"/opt/sox", "-S", "/music/take.wav", "-b", "32", "-e", "signed-integer", "-r44.1k",
                     "-twavpcm", "/tmp/app/takep.wav", "gain", "0.0"}},
        CommandCase{"StereoLoop2UnknownWidth",
                    false,
                    2,
                    2,
                    0,
                    1e-07,
                    {"/opt/sox", "-S", "/music/take.wav", "-b24", "-e", "signed-integer", "-r44.1k",
                     "-twavpcm", "/tmp/app/takep.wav", "gain", "-140.0"}},
        CommandCase{"SplitMonoLoop1",
                    true,
                    1,
                    1,
                    16,
                    1.0,
                    {"/opt/sox", "-S", "/music/take.wav", "-c2", "-b", "16", "-e", "signed-integer",
                     "-r44.1k", "-twavpcm", "/tmp/app/takep.wav", "gain", "0.0", "remix", "1", "0"}},
        CommandCase{"SplitMonoLoop2",
                    true,
                    1,
                    2,
                    24,
                    1.0,
                    {"/opt/sox", "-S", "/music/take.wav", "-c2", "-b", "24", "-e", "signed-integer",
                     "-r44.1k", "-twavpcm", "/tmp/app/takep.wav", "gain", "0.0", "remix", "0", "1"}},
        CommandCase{"SplitStereoLoop1",
                    true,
                    2,
                    1,
                    32,
                    1.0,
                    {"/opt/sox", "-S", "/music/take.wav", "-c2", "-b", "32", "-e", "signed-integer",
                     "-r44.1k", "-twavpcm", "/tmp/app/takep.wav", "gain", "0.0", "remix", "1,2", "0"}},
        CommandCase{"SplitStereoLoop2EightBit",
                    true,
                    2,
                    2,
                    8,
                    1.0,
                    {"/opt/sox", "-S", "/music/take.wav", "-c2", "-b24", "-e", "signed-integer", "-r44.1k",
                     "-twavpcm", "/tmp/app/takep.wav", "gain", "0.0", "remix", "0", "1,2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unsupported channel counts give an empty result, whereas a loop number of 3 throws, even unsplit
// where it would not alter the command.
TEST(ConversionCommand, RefusesOtherChannelCounts) {
    for (int split = 0; split < 2; ++split)
        for (int channels : {0, 3, 6})
            EXPECT_FALSE(
                conversionCommand("sox", "/a.wav", "/t/ap.wav", channels, 16, split, 1, 1.0).has_value())
                << channels;
    EXPECT_THROW(conversionCommand("sox", "/a.wav", "/t/ap.wav", 2, 16, false, 3, 1.0),
                 std::invalid_argument);
}

TEST(ConversionCommand, DashPathsAreAnchored) {
    const auto cmd = conversionCommand("sox", "-n", "-np.wav", 2, 16, false, 1, 1.0);
    ASSERT_TRUE(cmd.has_value());
    EXPECT_EQ(*cmd, (Args{"sox", "-S", "./-n", "-b", "16", "-e", "signed-integer", "-r44.1k", "-twavpcm",
                          "./-np.wav", "gain", "0.0"}));
}

// ---- temporary file

TEST(TemporaryFile, InPrivateDirectoryAndNeverAnExistingFile) {
    TempDir tmp;
    TempDir music;
    // The source's directory and extension are dropped; its stem plus "p.wav" is placed in the
    // temporary directory.
    EXPECT_EQ(temporaryFilePath(tmp.str(), music.file("take.wav")), tmp.file("takep.wav"));
    EXPECT_EQ(temporaryFilePath(tmp.str(), "song.flac"), tmp.file("songp.wav"));
    EXPECT_EQ(temporaryFilePath(tmp.str(), "/x/-n.wav"), tmp.file("-np.wav"));

    // The unnamed stream closes at the end of this statement, so the file exists before the next
    // call. Numbering of taken names starts at 2.
    std::ofstream(tmp.file("takep.wav")) << "someone else's";
    EXPECT_EQ(temporaryFilePath(tmp.str(), music.file("take.wav")), tmp.file("takep-2.wav"));
    // An existence test that follows links would call this name free, and writing to it would
    // create the link's target elsewhere. The link itself must count as taken.
    std::filesystem::create_symlink(tmp.file("nowhere"), tmp.file("takep-2.wav")); // dangling link
    EXPECT_EQ(temporaryFilePath(tmp.str(), music.file("take.wav")), tmp.file("takep-3.wav"));
    EXPECT_THROW(temporaryFilePath(tmp.str(), ""), std::invalid_argument);
}

// ---- the real SoX

TEST(RealSox, InspectionCountsFramesAndAnchoredNamesConvert) {
    TempDir dir;
    // Here "-n" is meant as SoX's null input, with synth supplying one second of tone; the output
    // is anchored by hand.
    ASSERT_EQ(
        run({"sox", "-n", "-r", "48000", "-c", "2", "-b", "24", "./-tone.wav", "synth", "1", "sine", "440"},
            dir.str())
            .status,
        0);

    std::string out[3];
    // The order matches the parameters of inspectionFromOutputs, which receives the outputs by
    // index.
    const Inspection kinds[3] = {Inspection::Samples, Inspection::Channels, Inspection::Bits};
    for (int i = 0; i < 3; ++i) {
        Args argv = inspectionArgs(kinds[i], "-tone.wav");
        // inspectionArgs leaves out the program name, while conversionCommand includes it.
        argv.insert(argv.begin(), "sox");
        const RunResult r = run(argv, dir.str());
        ASSERT_EQ(r.status, 0);
        out[i] = r.out;
    }
    const SourceInfo info = inspectionFromOutputs(out[0], out[1], out[2]);
    EXPECT_EQ(info.samples, 48000); // frames, not 96000 samples
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.bitsPerSample, 24);
    EXPECT_EQ(info.length, 48000);

    // Uses the parsed channels and width. Both names are bare and begin with a dash, so success
    // depends on the command anchoring them.
    const auto cmd =
        conversionCommand("sox", "-tone.wav", "-tonep.wav", info.channels, info.bitsPerSample, true, 2, 0.5);
    ASSERT_TRUE(cmd.has_value());
    ASSERT_EQ(run(*cmd, dir.str()).status, 0);
    WaveReader wav(dir.file("-tonep.wav"));
    EXPECT_EQ(wav.channels(), 2);
    EXPECT_EQ(wav.frameRate(), 44100);
    EXPECT_EQ(wav.sampleWidth(), 3); // 24 bits: SoX adds no dither, so silence stays 0
    // One second of tone stays one second: 48000 frames at 48 kHz become 44100 at 44.1 kHz.
    EXPECT_EQ(wav.frameCount(), 44100);
    // Loop 2 in split mode: channel 1 silent, channel 2 carries the tone.
    const auto samples = sampleconv::readWaveFrames(wav, 44100, 3);
    std::int32_t left = 0, right = 0;
    // Samples are interleaved, so even indexes are the first channel and odd ones the second; each
    // peak is the largest magnitude seen.
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        left = std::max(left, std::abs(samples[i]));
        right = std::max(right, std::abs(samples[i + 1]));
    }
    EXPECT_EQ(left, 0);
    // The bound of 1048576 demands a clearly audible tone, not just a nonzero residue, without
    // fixing its exact level.
    EXPECT_GT(right, 1 << 20);
}

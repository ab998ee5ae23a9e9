// Setlists: the TOML text read (every key, every refusal as one line naming the preset and the key, the text
// written back), checked against card images with the real SoX (what changes, each refusal before any write,
// files converted once, the capacity rule as loading applies it, measures from the tempo), applied as one
// change with progress and cancelling, and a card exported and applied to a freshly formatted card, which the
// test then reads itself.
#include "ConnectionFixtures.h"
#include "InGerman.h"

#include "CardRules.h"
#include "CardWrite.h"
#include "LooperHW.h"
#include "SetlistApply.h"
#include "SetlistExport.h"
#include "SetlistFile.h"
#include "SetlistPlan.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {

// ---- the text ---------------------------------------------------------------------------------------

// The presets of a setlist without the lines they were read from.
std::vector<setlist::PresetEntry> withoutLines(std::vector<setlist::PresetEntry> presets) {
    for (setlist::PresetEntry& p : presets) {
        // Line numbers sit in three places: the table, its keys and its loops. Any one left over
        // would make two equal setlists compare as different when their texts are laid out
        // differently. The list is taken by value, so the caller's copy keeps its lines.
        p.line = 0;
        p.keyLines.clear();
        for (auto& l : p.loops)
            if (l) l->line = 0;
    }
    return presets;
}

// Gives the lines of a refusal, or an empty list when the text was accepted, which then fails the
// caller's comparison. On the way it checks what holds for each refusal: the text is the lines
// joined, and the kind is Refused.
QStringList refusalOf(const QByteArray& text, const QString& path = "list.toml") {
    try {
        setlist::parseSetlist(text, path);
    } catch (const setlist::SetlistError& e) {
        EXPECT_EQ(e.text, e.lines.join('\n'));
        EXPECT_EQ(e.kind, OperationError::Kind::Refused);
        return e.lines;
    }
    return {};
}

TEST(SetlistText, ReadsEveryKey) {
    const setlist::Setlist s = setlist::parseSetlist("# the first set\n"
                                                     "[[preset]]\n"
                                                     "number = 1\n"
                                                     "title = \"Verse\"\n"
                                                     "measures = 4\n"
                                                     "time_signature = \"7/8\"\n"
                                                     "loop1 = \"drums/verse.wav\"\n"
                                                     "loop1_volume = 0\n"
                                                     "loop2 = \"../shared/bass.flac\"\n"
                                                     "loop2_volume = 0.5\n"
                                                     "erase = true\n"
                                                     "multiplier = \"x2\"\n"
                                                     "\n"
                                                     "[[preset]]\n"
                                                     "number = 12\n"
                                                     "title = \"\"\n"
                                                     "measures = \"auto\"\n"
                                                     "loop1 = \"/sounds/kick.wav\"\n",
                                                     "/music/set/list.toml");
    // Loop files are resolved against the folder of the path passed in, so ../shared/bass.flac in
    // /music/set becomes /music/shared/bass.flac. The entry keeps both the name as written and the
    // resolved path.
    EXPECT_EQ(s.folder, "/music/set");
    ASSERT_EQ(s.presets.size(), 2u);
    const setlist::PresetEntry& a = s.presets[0];
    EXPECT_EQ(a.number, 1);
    EXPECT_EQ(a.line, 2);
    EXPECT_EQ(a.title, QString("Verse"));
    EXPECT_EQ(a.measures, 4);
    EXPECT_FALSE(a.autoMeasures);
    EXPECT_EQ(a.timeSignature, (setlist::TimeSignature{7, 8}));
    ASSERT_TRUE(a.loops[0] && a.loops[1]);
    EXPECT_EQ(a.loops[0]->file, "drums/verse.wav");
    EXPECT_EQ(a.loops[0]->path, "/music/set/drums/verse.wav");
    // The volume stays as the file has it, and gain() is what the audio is scaled by. The two
    // differ at 0.
    EXPECT_EQ(a.loops[0]->volume, 0.0);
    // 0 is the volume dialog's lowest position.
    EXPECT_EQ(a.loops[0]->gain(), 1e-07);
    EXPECT_EQ(a.loops[0]->line, 7);
    EXPECT_EQ(a.loops[1]->path, "/music/shared/bass.flac");
    EXPECT_EQ(a.loops[1]->gain(), 0.5);
    EXPECT_TRUE(a.erase);
    EXPECT_EQ(a.multiplier, QString("x2"));
    EXPECT_EQ(a.lineOf("multiplier"), 12);
    // A key that the table does not have falls back to the line of the table itself, so a message
    // has a place to point to in any case.
    EXPECT_EQ(a.lineOf("nothing"), 2);

    const setlist::PresetEntry& b = s.presets[1];
    EXPECT_EQ(b.number, 12);
    // An empty title is a value of its own and asks for the name to be cleared. Leaving the key
    // out gives no value at all.
    EXPECT_EQ(b.title, QString(""));
    EXPECT_TRUE(b.autoMeasures);
    // "auto" sets a flag and leaves the number without a value; the count is filled in when the
    // setlist is checked against a card.
    EXPECT_FALSE(b.measures.has_value());
    EXPECT_FALSE(b.timeSignature.has_value());
    EXPECT_EQ(b.loops[0]->path, "/sounds/kick.wav");
    // Without a volume key the loop is taken at full level.
    EXPECT_EQ(b.loops[0]->gain(), 1.0);
    EXPECT_FALSE(b.loops[1].has_value());
    EXPECT_FALSE(b.erase);
    EXPECT_FALSE(b.multiplier.has_value());
}

TEST(SetlistText, AnEmptySetlistNamesNoPreset) {
    EXPECT_TRUE(setlist::parseSetlist("# nothing yet\n", "list.toml").presets.empty());
}

struct BadText {
    const char* name;
    const char* text; // after "[[preset]]\nnumber = 1\n" unless whole
    const char* says; // the one line, whole, or its beginning when prefix
    bool whole = false;
    bool prefix = false;
};

class SetlistRefusals : public ::testing::TestWithParam<BadText> {};

TEST_P(SetlistRefusals, AreOneLineNamingThePresetAndTheKey) {
    const BadText& c = GetParam();
    const QByteArray text = c.whole ? QByteArray(c.text) : "[[preset]]\nnumber = 1\n" + QByteArray(c.text);
    const QStringList lines = refusalOf(text);
    // Stops the test on a wrong count, because the checks below read the first line.
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    // One line on a terminal too: what the reader quotes of the text shows its line breaks as \n.
    EXPECT_FALSE(lines[0].contains('\n')) << lines[0].toStdString();
    if (c.prefix)
        EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8(c.says))) << lines[0].toStdString();
    else
        EXPECT_EQ(lines[0], QString::fromUtf8(c.says));
}

constexpr const char* MEASURES =
    "list.toml:3: preset 1: measures must be a whole number from 0 to 1000000, or \"auto\"";
constexpr const char* SIGNATURE =
    "list.toml:3: preset 1: time_signature must be \"beats/denominator\" with 1 to 12 "
    "beats over 2, 4, 8 or 16, like \"4/4\" or \"7/8\"";
constexpr const char* VOLUME = "list.toml:3: preset 1: loop1_volume must be a number from 0 to 1";

// The title limit counts bytes: "Seventeen bytes!!" has 17, and nine ü are 9 characters but 18
// bytes. The rows with a bad volume also name loop1, so the missing loop is not a second problem,
// and they put the volume first to show that the order of keys does not matter. The two syntax
// rows compare just the position, not the words that follow it.
INSTANTIATE_TEST_SUITE_P(
    Setlist, SetlistRefusals,
    ::testing::Values(
        BadText{"Syntax", "title = \"Verse\n", "list.toml:3:", false, true},
        BadText{"WordCutShortAtALineEnd", "erase = tru\n", "list.toml:3:", false, true},
        BadText{"UnknownKey", "tilte = \"Verse\"",
                "list.toml:3: preset 1: unknown key \"tilte\"; a preset takes number, title, measures, "
                "time_signature, loop1, loop2, loop1_volume, loop2_volume, erase, multiplier"},
        BadText{"NumberMissing", "[[preset]]\ntitle = \"A\"\n",
                "list.toml:1: [[preset]] table 1: number is missing: every [[preset]] table names its preset",
                true},
        BadText{"NumberZero", "[[preset]]\nnumber = 0\n",
                "list.toml:2: [[preset]] table 1: number must be a whole number from 1 up", true},
        BadText{"NumberAsText", "[[preset]]\nnumber = 1\n[[preset]]\nnumber = \"3\"\n",
                "list.toml:4: [[preset]] table 2: number must be a whole number from 1 up", true},
        BadText{"NamedTwice", "[[preset]]\nnumber = 2\n\n[[preset]]\nnumber = 2\n",
                "list.toml:4: preset 2: named twice: its first table is at line 1", true},
        BadText{"TitleNotText", "title = 3", "list.toml:3: preset 1: title must be text in quotes"},
        BadText{"TitleTooLong", "title = \"Seventeen bytes!!\"",
                "list.toml:3: preset 1: title \"Seventeen bytes!!\" is longer than the 16 bytes of UTF-8 the "
                "card keeps"},
        BadText{
            "TitleTooLongInUtf8", "title = \"üüüüüüüüü\"",
            "list.toml:3: preset 1: title \"üüüüüüüüü\" is longer than the 16 bytes of UTF-8 the card keeps"},
        BadText{"TitleWithATab", "title = \"a\\tb\"",
                "list.toml:3: preset 1: title must not hold control characters"},
        BadText{"MeasuresNegative", "measures = -1", MEASURES},
        BadText{"MeasuresFraction", "measures = 1.5", MEASURES},
        BadText{"MeasuresWord", "measures = \"many\"", MEASURES},
        BadText{"MeasuresTooMany", "measures = 1000001", MEASURES},
        BadText{"ThirteenBeats", "time_signature = \"13/4\"", SIGNATURE},
        BadText{"NoBeats", "time_signature = \"0/4\"", SIGNATURE},
        BadText{"OverThree", "time_signature = \"4/3\"", SIGNATURE},
        BadText{"ThreeNumbers", "time_signature = \"4/4/4\"", SIGNATURE},
        BadText{"SignatureAsNumber", "time_signature = 44", SIGNATURE},
        BadText{"EmptyLoop", "loop1 = \"\"",
                "list.toml:3: preset 1: loop1 must name an audio file, in quotes"},
        BadText{"LoopAsNumber", "loop2 = 3",
                "list.toml:3: preset 1: loop2 must name an audio file, in quotes"},
        BadText{"VolumeAboveOne", "loop1_volume = 1.5\nloop1 = \"a.wav\"", VOLUME},
        BadText{"VolumeBelowZero", "loop1_volume = -0.1\nloop1 = \"a.wav\"", VOLUME},
        BadText{"VolumeNotANumber", "loop1_volume = nan\nloop1 = \"a.wav\"", VOLUME},
        BadText{"VolumeAsText", "loop1_volume = \"loud\"\nloop1 = \"a.wav\"", VOLUME},
        BadText{"VolumeWithoutItsLoop", "loop2_volume = 0.5\nloop1 = \"a.wav\"",
                "list.toml:3: preset 1: loop2_volume is given without loop2"},
        BadText{"EraseAsText", "erase = \"yes\"", "list.toml:3: preset 1: erase must be true or false"},
        BadText{"MultiplierBackwards", "multiplier = \"2x\"",
                "list.toml:3: preset 1: multiplier must be written as on the pedal, like \"x2\""},
        BadText{"MultiplierAsNumber", "multiplier = 2",
                "list.toml:3: preset 1: multiplier must be written as on the pedal, like \"x2\""},
        BadText{"KeyOutsideThePresets", "title = \"x\"\n[[preset]]\nnumber = 1\n",
                "list.toml:1: setlist: unknown key \"title\"; a setlist holds [[preset]] tables only", true},
        BadText{"OneTable", "[preset]\nnumber = 1\n",
                "list.toml:1: setlist: each preset must be a [[preset]] table", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetlistText, EveryProblemIsReportedInTheOrderOfTheText) {
    const QStringList lines = refusalOf("[[preset]]\n"
                                        "number = 1\n"
                                        "title = 3\n"
                                        "measures = -2\n"
                                        "[[preset]]\n"
                                        "number = 1\n"
                                        "erase = 1\n");
    EXPECT_EQ(lines,
              (QStringList{"list.toml:3: preset 1: title must be text in quotes",
                           "list.toml:4: preset 1: measures must be a whole number from 0 to 1000000, or "
                           "\"auto\"",
                           "list.toml:5: preset 1: named twice: its first table is at line 1",
                           "list.toml:7: preset 1: erase must be true or false"}));
}

TEST(SetlistText, AFileThatCannotBeReadIsOneLine) {
    QTemporaryDir dir;
    try {
        // The folder is new and empty, so the file cannot exist. What follows "cannot be read: "
        // is left out of the comparison.
        setlist::readSetlist(dir.filePath("gone.toml"));
        FAIL() << "a missing setlist was read";
    } catch (const setlist::SetlistError& e) {
        ASSERT_EQ(e.lines.size(), 1);
        EXPECT_TRUE(e.lines[0].startsWith(dir.filePath("gone.toml") + ": cannot be read: "))
            << e.text.toStdString();
    }
}

// What setlistText writes reads back to the same presets, quotes, backslashes and other scripts included.
// The refusals in the user's language: whole sentences, the setlist's keys and values as the file has them.
TEST(SetlistText, RefusalsAreInTheUsersLanguage) {
    // Other tests in this program expect English, so the German texts must be gone again when this
    // object leaves its scope.
    const InGerman german;
    ASSERT_TRUE(german.installed());
    EXPECT_EQ(refusalOf("[[preset]]\nnumber = 4\nerase = 3\n"),
              QStringList{"list.toml:3: Preset 4: erase muss true oder false sein"});
    // A table without a number is named by its place in the text, here table 1. The second one has
    // a number and is named as preset 2.
    EXPECT_EQ(
        refusalOf("[[preset]]\ntitle = \"A\"\n\n[[preset]]\nnumber = 2\nloop2_volume = 0.5\n"),
        (QStringList{"list.toml:1: [[preset]]-Tabelle 1: number fehlt: jede [[preset]]-Tabelle nennt ihr "
                     "Preset",
                     "list.toml:6: Preset 2: loop2_volume ist ohne loop2 angegeben"}));
    EXPECT_EQ(refusalOf("tempo = 120\n"),
              QStringList{"list.toml:1: Setlist: unbekannter Schlüssel \"tempo\"; eine Setlist enthält nur "
                          "[[preset]]-Tabellen"});
}

// Single quotes in TOML keep backslashes and double quotes as they stand, so the writer has to
// find its own way to quote them. The two volumes come back equal just if the writer keeps the
// full precision of a double. measures = 0 must also stay apart from a missing key.
TEST(SetlistText, IsWrittenBackAsItWasRead) {
    const setlist::Setlist s = setlist::parseSetlist("[[preset]]\n"
                                                     "number = 7\n"
                                                     "title = 'Say \"hi\" \\ ü'\n"
                                                     "measures = 0\n"
                                                     "time_signature = \"12/16\"\n"
                                                     "loop2 = 'a b\\\"x\".wav'\n"
                                                     "loop2_volume = 1e-300\n"
                                                     "erase = false\n"
                                                     "[[preset]]\n"
                                                     "number = 2\n"
                                                     "measures = \"auto\"\n"
                                                     "loop1 = \"日本.flac\"\n"
                                                     "loop1_volume = 0.3333333333333333\n"
                                                     "multiplier = \"x6\"\n",
                                                     "/set/list.toml");
    const QByteArray written = setlist::setlistText(s);
    const setlist::Setlist again = setlist::parseSetlist(written, "/set/list.toml");
    // The writer is free to lay out its text differently, so line numbers are left out of the
    // comparison.
    EXPECT_EQ(withoutLines(again.presets), withoutLines(s.presets)) << written.toStdString();
    // Checked against fixed text as well, because a mistake made alike in both readings would not
    // show when they are compared with each other.
    EXPECT_EQ(again.presets[0].title, QString::fromUtf8("Say \"hi\" \\ ü"));
    EXPECT_EQ(again.presets[0].loops[1]->file, "a b\\\"x\".wav");
}

// ---- checked against a card --------------------------------------------------------------------------

// The slot header fields a setlist writes and each loop's base, read from the image file by this test: byte
// offsets of the slot header, and layers worked out from MBLength and Multiplier.
struct PresetOnImage {
    // The 16 bytes of the name field as stored, with the zero bytes that fill it up.
    QByteArray slotName;
    std::uint32_t flags = 0;
    // The length of the preset in ticks, 24 to a beat: 2 measures of 3 beats are 144.
    std::uint32_t ticks = 0;
    std::uint32_t beats = 0;
    // Counted in single samples, two to a stereo frame. It stays 0 for a loop that is not
    // recorded, whatever the header field says.
    std::array<std::uint32_t, 2> length{0, 0};
    std::array<QByteArray, 2> base; // empty when the loop is not recorded
    // The whole first sector of the slot. Through it a comparison of two presets also catches a
    // change in fields this struct does not pick out.
    QByteArray header;

    // A code in bits 23 and 24 of the flags, not the denominator itself: 1 stands for quarter
    // notes.
    int primaryBeat() const { return int((flags >> 23) & 3); }
    bool audio() const { return (flags >> 6) & 1; }
    // Compares all the fields, the header sector and the audio of both loops included.
    bool operator==(const PresetOnImage&) const = default;
};

// Prints the sizes of the audio, since dumping megabytes of samples would bury the failure
// message.
void PrintTo(const PresetOnImage& p, std::ostream* os) {
    *os << "name \"" << p.slotName.toStdString() << "\" ticks " << p.ticks << " beats " << p.beats
        << " primary " << p.primaryBeat() << " lengths " << p.length[0] << "/" << p.length[1] << " bases "
        << p.base[0].size() << "/" << p.base[1].size() << " bytes";
}

// Each byte goes through an unsigned type first. Where char is signed, 0xFF would otherwise widen
// to 0xFFFFFFFF and overwrite the higher bytes.
std::uint32_t be32(const QByteArray& b, int at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

// Takes its position and count in sectors of 512 bytes. A file that cannot be opened or positioned
// throws, so it is not mistaken for an empty preset.
QByteArray readAt(const std::string& image, std::uint64_t sector, std::uint64_t count) {
    QFile f(QString::fromStdString(image));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(sector * 512)))
        throw std::runtime_error("cannot read the image");
    return f.read(qint64(count * 512));
}

PresetOnImage presetOnImage(const std::string& image, int slot, std::uint32_t slotMB) {
    // Both are counted in sectors: the partition starts at 64 MB, and slot 0 another 1 MB after
    // that.
    constexpr std::uint64_t PARTITION = 131072, FIRST_SLOT = 2048;
    PresetOnImage p;
    // A megabyte is 2048 sectors, so with 16 MB slots slot 1 starts 2048 + 32768 = 34816 sectors
    // into the partition.
    const std::uint64_t first = FIRST_SLOT + std::uint64_t(slot) * slotMB * 2048;
    const QByteArray h = readAt(image, PARTITION + first, 1);
    p.header = h;
    p.flags = be32(h, 12);
    p.slotName = h.mid(72, 16);
    p.ticks = be32(h, 92);
    p.beats = be32(h, 96);
    const std::uint64_t mb = be32(h, 4), multiplier = be32(h, 16), address = be32(h, 8);
    // The megabytes in one layer of loop 1. Of the slot 3 MB are set aside, and the rest is split
    // over three layers, each with one part for loop 1 and as many for loop 2 as the multiplier
    // says. For 16 MB, x1 gives 13 / 2 / 3 = 2 and x2 gives 13 / 3 / 3 = 1, rounded down at each
    // step.
    const std::uint64_t l1 = (mb - 3) / (multiplier + 1) / 3;
    for (int i = 0; i < 2; ++i) {
        // The fields of the two loops lie 24 bytes apart, so loop 2 has its length at byte 44 and
        // its position at byte 52.
        const std::uint32_t length = be32(h, 20 + 24 * i), position = be32(h, 28 + 24 * i);
        // Positions count from 1 and 0 means that nothing is recorded. Without this skip, position
        // - 1 would wrap around to a huge offset.
        if (!p.audio() || position == 0) continue;
        p.length[std::size_t(i)] = length;
        // The layers of loop 1 come first, then those of loop 2, after the 6144 sectors (3 MB) set
        // aside. With l1 = 2, loop 2's first layer starts 3 x 2 x 2048 = 12288 sectors after loop
        // 1's.
        const std::uint64_t layer =
            i == 0 ? address + 6144 + (position - 1) * l1 * 2048
                   : address + 6144 + 3 * l1 * 2048 + (position - 1) * l1 * multiplier * 2048;
        // A sector holds 128 samples of 4 bytes; a part-filled last sector is read whole.
        p.base[std::size_t(i)] = readAt(image, PARTITION + layer, (length + 127) / 128);
    }
    return p;
}

// The title as the name field stores it, for comparing with what was read from the image: "Verse"
// is followed by 11 zero bytes, and a longer title is cut at 16 bytes.
QByteArray slotName(const QByteArray& title) {
    // Qt 5's QByteArray::resize leaves new bytes unset: pad by hand.
    return title.left(16) + QByteArray(std::max(0, 16 - int(title.size())), '\0');
}

// Card bytes of SoX's rendering of a source: 24-bit values in big-endian 32-bit words, scaled by a volume.
QByteArray cardBytes(const QString& source, long long frames, double volume = 1.0) {
    const std::vector<std::int32_t> ref = soxReference(source, 24);
    QByteArray out;
    // SoX gives left and right in turn, so a frame is two values. The count of frames is passed in
    // because loading may keep fewer than the source has.
    for (long long i = 0; i < frames * 2; ++i) {
        // Scaled values are rounded to the nearest whole number here. The program may round
        // differently, so scaled audio is compared with a tolerance of 1.
        const auto v = std::uint32_t(std::int32_t(std::lround(ref[std::size_t(i)] * volume)));
        out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    }
    return out;
}

// The largest difference between two runs of big-endian 32-bit samples of the same length.
long long largestDifference(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return -1;
    long long most = 0;
    // The first operand is widened to 64 bits before the subtraction, because two 32-bit samples
    // can lie further apart than 32 bits can hold.
    for (int i = 0; i + 4 <= a.size(); i += 4)
        most = std::max(most, std::llabs((long long)std::int32_t(be32(a, i)) - std::int32_t(be32(b, i))));
    return most;
}

// Progress calls as lines, on one reporter; it asks to cancel from the nth question on (0: never).
class Reporter : public ProgressReporter {
  public:
    // With cancelAt 2 the first question is answered no, the second yes, and so are all later
    // ones. A test chooses by this number how far the work gets.
    explicit Reporter(int cancelAt = 0) : cancelAt_(cancelAt) {}
    void setWindowTitle(const QString& t) override { calls.push_back("title " + t.toStdString()); }
    void setLabel(const QString& t) override { calls.push_back("label " + t.toStdString()); }
    void nextTask() override { calls.push_back("nextTask"); }
    void setRange(long long a, long long b) override {
        calls.push_back("range " + std::to_string(a) + ".." + std::to_string(b));
    }
    void setValue(long long v) override { calls.push_back("value " + std::to_string(v)); }
    // Showing and hiding are not recorded, so they cannot come after the last value that some
    // tests look for at the end of the calls.
    void show() override {}
    void hide() override {}
    // With cancelAt_ at 0 the first condition already fails, and the questions are not even
    // counted.
    bool wasCanceled() override { return cancelAt_ > 0 && ++asked_ >= cancelAt_; }
    // rfind with position 0 can match just at the very beginning, so this picks the calls of one
    // kind, in the order they were made.
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    std::vector<std::string> calls;

  private:
    int cancelAt_;
    int asked_ = 0;
};

// Who the write engine tells of each change: the groups and the writes inside them.
class ChangeRecorder : public CardWrite::Observer {
  public:
    // Called before a write replaces anything. The depth tells whether the write belongs to a
    // group, which is how a test sees that nothing was written outside one.
    void replacing(const cardwrite::Replaced&, const cardwrite::Description&) override {
        events.push_back(depth > 0 ? "write in group" : "write alone");
    }
    // Left empty so that a write gives one event, the one from replacing(), and not two.
    void written(const cardwrite::Left&, bool) override {}
    void groupBegins(const cardwrite::Description& what) override {
        ++depth;
        events.push_back("group " + what.operation.toStdString() + ": " + what.words.toStdString());
    }
    void groupEnds() override {
        --depth;
        events.push_back("end");
    }
    std::vector<std::string> events;
    // The number of groups open now. A counter, unlike a flag, stays right when a group begins
    // inside another.
    int depth = 0;
};

class SetlistTest : public ConnectionTest {
  protected:
    // Must match the slot size of the cards that openCard makes, since onImage() works out each
    // slot's position from it.
    static constexpr std::uint32_t SLOT_MB = 16;
    // A 16 MB slot with multiplier x1 holds 2 MB of frames in loop 1 (5.94 s); x2 halves loop 1.
    static constexpr long long X1_LOOP = 262144;

    QString list() const { return src("list.toml"); }

    // Writes the setlist and checks it against the open card.
    setlist::SetlistPlan check(const QByteArray& text, const setlist::Progress& progress = {}) {
        // The text goes through a real file so that the loops it names are looked up in the source
        // folder, where the tests put their sounds. Each call overwrites the file of the one
        // before.
        writeFile(list(), text);
        // "card.img" is the name that messages give the card. It need not be the path of the
        // image.
        return setlist::checkSetlist(conn, setlist::readSetlist(list()), "card.img", progress);
    }

    // Messages with the test's source folder left out.
    QStringList shown(QStringList lines) const {
        // The source folder may differ from run to run, so messages can be compared with fixed
        // text just without it.
        for (QString& l : lines)
            l.replace(srcDir + "/", "");
        return lines;
    }

    // Reads the image file directly and not through the program's model, so a model that is right
    // over a wrong card does not pass.
    PresetOnImage onImage(int slot) const { return presetOnImage(card->path(), slot, SLOT_MB); }

    // The two channels get different tones, so swapped channels would show in the comparison of
    // bytes.
    QString tone(const QString& name, long long frames,
                 const QStringList& synth = {"sine", "440", "sine", "660"}) {
        return makeSound(src(name), 44100, 2, 24, frames, synth);
    }

    // Folders in the connection's private temporary folder.
    QStringList temporaryFolders() const { return QDir(tmpDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
};

TEST_F(SetlistTest, ThePlanSaysWhatChangesAndApplyingItWritesThat) {
    // The argument is one more than the number of presets: a card opened with 4 has presets 1 to
    // 3.
    openCard(4);
    // The setlist and its sounds lie in sibling folders, so the ../ names come right just when
    // resolved from the setlist's own folder.
    ASSERT_TRUE(QDir().mkpath(src("lists")) && QDir().mkpath(src("sounds")));
    const QString a = makeSound(src("sounds/a.wav"), 44100, 2, 24, 44100);
    const QString b = makeSound(src("sounds/b.wav"), 44100, 2, 24, 88200, {"square", "220", "sine", "330"});
    // Gives preset 2 a recorded loop 2, which the setlist does not name. Its later absence shows
    // that erase = true did its work. It has to be loaded before the hash below is taken.
    ASSERT_EQ(conn.loadAudioToSlot(2, 2, tone("old.wav", 5000), false), 0) << shownPopups();
    const PresetOnImage three = onImage(3);

    // Preset 3 asks for what it already has, no title and 4/4, so it must count as unchanged
    // although keys are given.
    writeFile(src("lists/set.toml"), "[[preset]]\n"
                                     "number = 1\n"
                                     "title = \"Verse\"\n"
                                     "time_signature = \"3/4\"\n"
                                     "measures = 2\n"
                                     "loop1 = \"../sounds/a.wav\"\n"
                                     "\n"
                                     "[[preset]]\n"
                                     "number = 2\n"
                                     "erase = true\n"
                                     "loop1 = \"../sounds/b.wav\"\n"
                                     "loop1_volume = 0.5\n"
                                     "multiplier = \"x2\"\n"
                                     "\n"
                                     "[[preset]]\n"
                                     "number = 3\n"
                                     "title = \"\"\n"
                                     "time_signature = \"4/4\"\n");
    // Taken after all the preparation, so a difference later on can come from the check alone.
    const QByteArray before = cardHash();
    const setlist::SetlistPlan plan =
        setlist::checkSetlist(conn, setlist::readSetlist(src("lists/set.toml")), "card.img");
    EXPECT_EQ(cardHash(), before) << "checking wrote to the card";
    EXPECT_TRUE(plan.canApply()) << plan.problems.join('\n').toStdString();
    EXPECT_EQ(
        plan.lines(),
        (QStringList{"preset 1 \"Preset 1\": title \"Preset 1\" -> \"Verse\"; time signature 4/4 -> 3/4; "
                     "measures 0 -> 2; loop 1 <- ../sounds/a.wav (0:01.0)",
                     "preset 2 \"Preset 2\": erase its audio first; loop 1 <- ../sounds/b.wav (0:02.0)",
                     "preset 3 \"Preset 3\": unchanged"}));
    // The window's table.
    ASSERT_EQ(plan.presets.size(), 3u);
    const setlist::PresetRow& one = plan.presets[0];
    EXPECT_EQ(one.number, 1);
    EXPECT_EQ(one.title, "Verse");
    EXPECT_EQ(one.multiplier, "x1");
    ASSERT_EQ(one.loops.size(), 1u);
    EXPECT_EQ(one.loops[0].loop, 1);
    EXPECT_EQ(one.loops[0].file, "../sounds/a.wav");
    EXPECT_EQ(one.loops[0].source, a);
    // Whole blocks of 128 frames are kept: 44100 is 344 x 128 + 68, so the last 68 frames are
    // dropped. The 88200 frames of b.wav become 88192 in the same way.
    EXPECT_EQ(one.loops[0].frames, 44032);
    // The duration comes from the frames that are kept, not from the length of the source file.
    EXPECT_NEAR(one.loops[0].seconds(), 44032 / 44100.0, 1e-12);
    EXPECT_EQ(one.loops[0].capacity, X1_LOOP);
    EXPECT_TRUE(one.loops[0].fits);
    EXPECT_TRUE(plan.presets[1].erase);
    EXPECT_FALSE(plan.presets[2].changesSomething());

    setlist::applySetlist(conn, plan);
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();

    const PresetOnImage verse = onImage(1);
    EXPECT_EQ(verse.slotName, slotName("Verse"));
    EXPECT_EQ(verse.beats, 3u);
    EXPECT_EQ(verse.primaryBeat(), 1); // quarter notes
    // 2 measures of 3 beats with 24 ticks each.
    EXPECT_EQ(verse.ticks, 2u * 3 * 24);
    EXPECT_EQ(verse.length[0], 44032u * 2);
    // A plain truth check, since EXPECT_EQ would print both runs of samples when they differ.
    EXPECT_TRUE(verse.base[0] == cardBytes(a, 44032)) << "loop 1 of preset 1 is not SoX's rendering of a.wav";
    EXPECT_TRUE(verse.base[1].isEmpty());

    const PresetOnImage two = onImage(2);
    EXPECT_EQ(two.length[0], 88192u * 2);
    // Both sides halve the samples, but an odd value may be rounded either way, hence the 1.
    EXPECT_LE(largestDifference(two.base[0], cardBytes(b, 88192, 0.5)), 1)
        << "loop 1 of preset 2 is not at half volume";
    EXPECT_TRUE(two.base[1].isEmpty()) << "the erased loop 2 is still recorded";
    // Covers the whole header sector, so even a rewrite of preset 3 with a changed flag would be
    // noticed.
    EXPECT_EQ(onImage(3), three);
    // The model shows what the card holds.
    EXPECT_EQ(preset(1).presetTitle, "Verse");
    // The loaded presets must follow the writes; otherwise the program would show old settings
    // until the card is opened again.
    EXPECT_EQ(preset(1).MeasuresIn, 2);
    EXPECT_FALSE(preset(2).loopRec[1]);
}

// A conversion is reused when both the file and the volume are the same. Five loops need three
// files here: a.wav at full volume, b.wav, and a.wav at half volume.
TEST_F(SetlistTest, EachFileIsConvertedOnceForEveryUseAlike) {
    openCard(4);
    tone("a.wav", 3000);
    tone("b.wav", 3000);
    setlist::SetlistPlan plan = check("[[preset]]\nnumber = 1\nloop1 = \"a.wav\"\nloop2 = \"a.wav\"\n"
                                      "[[preset]]\nnumber = 2\nloop2 = \"a.wav\"\nloop1 = \"b.wav\"\n"
                                      "[[preset]]\nnumber = 3\nloop1 = \"a.wav\"\nloop1_volume = 0.5\n");
    ASSERT_TRUE(plan.canApply()) << plan.problems.join('\n').toStdString();
    const QStringList files = QDir(plan.folder()).entryList({"*.wav"}, QDir::Files);
    EXPECT_EQ(files.size(), 3) << files.join(' ').toStdString();
    EXPECT_EQ(plan.presets[0].loops[0].converted, plan.presets[0].loops[1].converted);
    // The loops of a row are in order of their number, not of the text. Preset 2 names loop2
    // first, yet its a.wav is at index 1 and b.wav at index 0.
    EXPECT_EQ(plan.presets[0].loops[0].converted, plan.presets[1].loops[1].converted);
    EXPECT_NE(plan.presets[1].loops[0].converted, plan.presets[0].loops[0].converted);
    EXPECT_NE(plan.presets[2].loops[0].converted, plan.presets[0].loops[0].converted);
    // The folder goes with the plan.
    const QString folder = plan.folder();
    { const setlist::SetlistPlan gone = std::move(plan); }
    // The name was copied beforehand, since the plan it came from has been moved away. The plan
    // that took over ended with the block above, and the folder must have ended with it.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

struct CardRefusal {
    const char* name;
    // Empty for rows that need no files, which is why the test asks before calling it: an empty
    // std::function throws when called.
    std::function<void(const QString& dir)> prepare; // makes the files the setlist names in dir
    const char* text;
    const char* says; // the one problem, with the test's source folder left out
    bool prefix = false;
};

// The fixture already has GoogleTest's Test as a base, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test.
class SetlistCardRefusals : public SetlistTest, public ::testing::WithParamInterface<CardRefusal> {};

TEST_P(SetlistCardRefusals, AreFoundBeforeAnyWrite) {
    const CardRefusal& c = GetParam();
    openCard(4);
    if (c.prepare) c.prepare(srcDir);
    const QByteArray before = cardHash();
    // A setlist that does not suit the card still gives a plan, with the reasons in its problems.
    // Nothing is thrown until someone tries to apply it.
    const setlist::SetlistPlan plan = check(c.text);
    const QStringList lines = shown(plan.problems);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    // One line on a terminal too: what the reader quotes of the text shows its line breaks as \n.
    EXPECT_FALSE(lines[0].contains('\n')) << lines[0].toStdString();
    if (c.prefix)
        EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8(c.says))) << lines[0].toStdString();
    else
        EXPECT_EQ(lines[0], QString::fromUtf8(c.says));
    EXPECT_FALSE(plan.canApply());
    try {
        setlist::applySetlist(conn, plan);
        ADD_FAILURE() << "a plan with a problem was applied";
    } catch (const setlist::SetlistError& e) {
        // Applying repeats the problems of the check word for word, so both steps tell the user
        // the same.
        EXPECT_EQ(e.lines, plan.problems);
    }
    EXPECT_EQ(cardHash(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Setlist, SetlistCardRefusals,
    ::testing::Values(
        CardRefusal{"MissingFile",
                    {},
                    "[[preset]]\nnumber = 1\nloop1 = \"gone.wav\"\n",
                    "list.toml:3: preset 1: loop1: gone.wav is not there (gone.wav); nothing was written"},
        CardRefusal{"NotAudio", [](const QString& dir) { writeFile(dir + "/notes.wav", "just text"); },
                    "[[preset]]\nnumber = 1\nloop2 = \"notes.wav\"\n",
                    "list.toml:3: preset 1: loop2: SoX cannot read notes.wav as audio: ", true},
        CardRefusal{"Folder", [](const QString& dir) { QDir().mkpath(dir + "/sub"); },
                    "[[preset]]\nnumber = 1\nloop1 = \"sub\"\n",
                    "list.toml:3: preset 1: loop1: sub is a folder, not an audio file; nothing was written"},
        CardRefusal{
            "FourChannels",
            [](const QString& dir) {
                // The file is readable audio, so it is the channel count and not the format that
                // must be refused.
                makeSound(dir + "/quad.wav", 44100, 4, 16, 1000, {"sine", "440"});
            },
            "[[preset]]\nnumber = 1\nloop1 = \"quad.wav\"\n",
            "list.toml:3: preset 1: loop1: quad.wav has 4 channels; the looper takes mono or stereo audio; "
            "nothing was written"},
        // Preset 2 has multiplier x2: loop 1 holds half of what the slot's x1 layer does.
        CardRefusal{
            "TooLongForLoop1", [](const QString& dir) { makeSound(dir + "/long.wav", 44100, 2, 24, 176400); },
            "[[preset]]\nnumber = 2\nloop1 = \"long.wav\"\n",
            "list.toml:3: preset 2: loop1: long.wav (0:04.0) is too long: loop 1 of this preset holds "
            "0:03.0 with multiplier x2; a smaller multiplier gives loop 1 more room; nothing was written"},
        CardRefusal{
            "TooLongForAnyLoop",
            [](const QString& dir) { makeSound(dir + "/longer.wav", 44100, 2, 24, 308700); },
            "[[preset]]\nnumber = 1\n\nloop2 = \"longer.wav\"\n",
            "list.toml:4: preset 1: loop2: longer.wav (0:07.0) is too long: loop 2 of this preset holds "
            "0:05.9 with multiplier x1; no loop of this preset holds that much; nothing was written"},
        CardRefusal{
            "NoSuchPreset",
            {},
            "[[preset]]\nnumber = 9\ntitle = \"Far\"\n",
            "list.toml:1: preset 9: there is no preset 9: card.img has presets 1 to 3; nothing was written"},
        CardRefusal{
            "MultiplierDiffers",
            {},
            "[[preset]]\nnumber = 1\ntitle = \"A\"\nmultiplier = \"x4\"\n",
            "list.toml:4: preset 1: multiplier: the setlist says x4, but the preset on card.img has x1; set "
            "it on the card first, or leave the key out; nothing was written"},
        CardRefusal{
            "AutoWithoutLoop1",
            {},
            "[[preset]]\nnumber = 1\nmeasures = \"auto\"\n",
            "list.toml:3: preset 1: measures = \"auto\" counts the measures of loop1, which this preset does "
            "not name; nothing was written"},
        CardRefusal{
            "AutoOnADrone",
            [](const QString& dir) {
                // A slow swell over two steady tones has no clear beat. The 4 s fit into loop 1
                // with x1, so the file's length cannot be what is refused.
                makeSound(dir + "/drone.wav", 44100, 2, 24, 176400,
                          {"sine", "110", "sine", "165", "tremolo", "0.3", "40"});
            },
            "[[preset]]\nnumber = 1\nloop1 = \"drone.wav\"\nmeasures = \"auto\"\n",
            "list.toml:4: preset 1: measures = \"auto\" found no count: drone: no steady beat was found, "
            "so no measures are suggested. Give measures a number; nothing was written"}),
    [](const auto& info) { return std::string(info.param.name); });

// The plan measures a file as loading does: every frame the converted file holds, not only the whole blocks
// of 128 frames its Length keeps, so a file ten frames longer than the loop is refused though its Length
// would fit. Whatever the plan says fits, loading takes, and whatever it refuses, loading refuses.
class CapacityEdge : public SetlistTest, public ::testing::WithParamInterface<long long> {};

TEST_P(CapacityEdge, IsWhereLoadingPutsIt) {
    openCard(2);
    // Ten frames too many is the telling case: 262154 frames would be cut to 262144, which fits,
    // yet the file must be refused. At -10 it is 262134 frames, and it is taken.
    const long long frames = X1_LOOP + GetParam();
    tone("edge.wav", frames);
    const setlist::SetlistPlan plan = check("[[preset]]\nnumber = 1\nloop1 = \"edge.wav\"\n");
    ASSERT_EQ(plan.presets.size(), 1u);
    const bool fits = plan.presets[0].loops.at(0).fits;
    EXPECT_EQ(fits, plan.canApply());
    EXPECT_EQ(fits, GetParam() <= 0) << "frames past the loop: " << GetParam();
    // The same file is loaded without any setlist, where 0 means success. This ties the plan's
    // answer to what loading really does and not to a second copy of the rule.
    EXPECT_EQ(conn.loadAudioToSlot(1, 1, src("edge.wav"), false) == 0, fits);
}

// Test names cannot hold a minus sign, so the sign is spelled out: Minus128, Minus10, Plus0 and
// Plus10.
INSTANTIATE_TEST_SUITE_P(Setlist, CapacityEdge, ::testing::Values(-128, -10, 0, 10), [](const auto& info) {
    return (info.param < 0 ? "Minus" : "Plus") + std::to_string(std::llabs(info.param));
});

TEST_F(SetlistTest, AutoMeasuresComeFromTheTempo) {
    openCard(2);
    // Two bars of 4/4 at 120 BPM: a click every 22050 frames over a -70 dB noise bed.
    const QString beat = src("beat.wav"), clicks = src("clicks.wav"), noise = src("noise.wav");
    // A click of 1000 samples and 21050 of silence make 22050, half a second at 44100 Hz, so there
    // are 120 beats a minute.
    soxOut({"-r", "44100", "-c", "2", "-n", "-b", "24", beat, "synth", "1000s", "sine", "1000", "pad", "0",
            "21050s"});
    // Seven repeats after the first playing give 8 beats, 176400 frames, which is two bars of 4/4.
    // The noise below is made to the same length.
    soxOut({beat, clicks, "repeat", "7"});
    soxOut(
        {"-r", "44100", "-c", "2", "-n", "-b", "24", noise, "synth", "176400s", "whitenoise", "gain", "-70"});
    // The space in the name also has to get through the setlist, SoX and the messages. The tempo
    // text shows the name without its extension.
    soxOut({"-m", clicks, noise, src("kick loop.wav")});

    const setlist::SetlistPlan plan =
        check("[[preset]]\nnumber = 1\nmeasures = \"auto\"\nloop1 = \"kick loop.wav\"\n");
    ASSERT_TRUE(plan.canApply()) << plan.problems.join('\n').toStdString();
    const setlist::PresetRow& row = plan.presets.at(0);
    ASSERT_TRUE(row.tempo.has_value());
    EXPECT_EQ(row.tempo->text(), "kick loop: 120 BPM, 2 bars of 4/4. Set measures to 2?");
    // The count found fills the same field as a number in the setlist would, so applying needs no
    // case of its own for "auto".
    EXPECT_EQ(row.measures, 2);
    EXPECT_EQ(plan.lines(),
              QStringList{"preset 1 \"Preset 1\": measures 0 -> 2 (120 BPM); loop 1 <- kick loop.wav "
                          "(0:04.0)"});
    setlist::applySetlist(conn, plan);
    // 2 measures of 4 beats with 24 ticks each, 192 in all.
    EXPECT_EQ(onImage(1).ticks, 2u * 4 * 24);
}

TEST_F(SetlistTest, IsOneChangeOfTheCardsHistoryWithProgress) {
    openCard(4);
    tone("a.wav", 3000);
    ChangeRecorder changes;
    // The observer is set before the check, so a write during the check would be recorded too. It
    // is a local object and has to be taken off again before it goes.
    conn.looper->cardWrite.setObserver(&changes);
    Reporter checking, overall, file;
    const setlist::SetlistPlan plan = check("[[preset]]\nnumber = 1\ntitle = \"One\"\nloop1 = \"a.wav\"\n"
                                            "[[preset]]\nnumber = 2\nmeasures = 3\nloop2 = \"a.wav\"\n"
                                            "[[preset]]\nnumber = 3\n",
                                            {&checking, nullptr});
    // Progress counts the loops to be filled, not the conversions: a.wav is used twice in the same
    // way and still makes two steps.
    EXPECT_EQ(checking.starting("range"), std::vector<std::string>{"range 0..2"});
    EXPECT_EQ(checking.starting("label"), (std::vector<std::string>{"label Converting a.wav (1 of 2)...",
                                                                    "label Converting a.wav (2 of 2)..."}));
    EXPECT_EQ(checking.starting("value"), (std::vector<std::string>{"value 0", "value 1", "value 2"}));
    EXPECT_TRUE(changes.events.empty());

    // The first reporter follows the setlist from preset to preset, the second the writing of a
    // single loop.
    setlist::applySetlist(conn, plan, {&overall, &file});
    // Taken off before the checks below, since a failed ASSERT returns at once and would leave a
    // pointer to a destroyed recorder.
    conn.looper->cardWrite.setObserver(nullptr);
    // At the least a group's beginning, one write for each of the two presets and the group's end.
    ASSERT_GE(changes.events.size(), 4u);
    EXPECT_EQ(changes.events.front(), "group setlist: Applied the setlist list.toml");
    EXPECT_EQ(changes.events.back(), "end");
    // A write outside the group would be a change of its own in the history, and undoing the
    // setlist would not cover it.
    EXPECT_EQ(std::count(changes.events.begin(), changes.events.end(), "write alone"), 0);
    // A group for each preset inside the big one would record more than one end.
    EXPECT_EQ(std::count(changes.events.begin(), changes.events.end(), "end"), 1);
    // Preset 3 changes nothing: two presets are written.
    EXPECT_EQ(overall.starting("range"), std::vector<std::string>{"range 0..2"});
    EXPECT_EQ(overall.starting("label"),
              (std::vector<std::string>{"label Preset 1 \"Preset 1\" (1 of 2)...",
                                        "label Preset 2 \"Preset 2\" (2 of 2)..."}));
    // The last value equals the end of the range, so a progress bar is full when the work is done.
    EXPECT_EQ(overall.calls.back(), "value 2");
    // Each loop's write shows on the per-file reporter.
    EXPECT_EQ(file.starting("title"),
              (std::vector<std::string>{"title One: Loop 1", "title Preset 2: Loop 2"}));
    // Two loops are written, each with this label at least once.
    EXPECT_GE(std::count(file.calls.begin(), file.calls.end(), "label Loading Audio Onto Looper..."), 2);
}

TEST_F(SetlistTest, CheckingStopsWhenCancelledAndLeavesNoFiles) {
    openCard(2);
    tone("a.wav", 3000);
    // Says yes to the first question, so the check has to stop at its earliest chance.
    Reporter cancelling(1);
    try {
        check("[[preset]]\nnumber = 1\nloop1 = \"a.wav\"\n", {&cancelling, nullptr});
        FAIL() << "the check was not cancelled";
    } catch (const OperationError& e) {
        EXPECT_EQ(e.kind, OperationError::Kind::Cancelled);
        EXPECT_EQ(e.text, "checking the setlist was cancelled; nothing was written");
    }
    // The exception leaves the caller without a plan to clean up, so the check itself must remove
    // the folder for its converted files.
    EXPECT_TRUE(temporaryFolders().isEmpty()) << temporaryFolders().join(' ').toStdString();
}

TEST_F(SetlistTest, ApplyingStopsBetweenPresetsWhenCancelled) {
    openCard(4);
    const setlist::SetlistPlan plan = check("[[preset]]\nnumber = 1\ntitle = \"One\"\n"
                                            "[[preset]]\nnumber = 2\ntitle = \"Two\"\n"
                                            "[[preset]]\nnumber = 3\ntitle = \"Three\"\n");
    // Read before applying, to show that the presets after the stop are untouched to the last byte
    // of their header.
    const PresetOnImage two = onImage(2), three = onImage(3);
    // The question before preset 1 is answered no and the one before preset 2 yes, so exactly one
    // preset is written.
    Reporter cancelling(2); // asked before each preset
    try {
        setlist::applySetlist(conn, plan, {&cancelling, nullptr});
        FAIL() << "the setlist was not cancelled";
    } catch (const setlist::ApplyError& e) {
        EXPECT_EQ(e.kind, OperationError::Kind::Cancelled);
        // The error carries the numbers of the presets already written, because a cancelled
        // setlist is not rolled back: preset 1 keeps its new title.
        EXPECT_EQ(e.written, std::vector<int>{1});
        EXPECT_EQ(e.text,
                  "The setlist was cancelled before preset 2. The setlist was applied to preset 1; presets 2 "
                  "and 3 were not changed.");
    }
    EXPECT_EQ(onImage(1).slotName, slotName("One"));
    EXPECT_EQ(onImage(2), two);
    EXPECT_EQ(onImage(3), three);
}

// What a refused setlist says, what a plan changes and where a cancelled one stopped, in the user's language,
// with the numbers, titles and files filled in.
TEST_F(SetlistTest, ProblemsChangesAndStopsAreInTheUsersLanguage) {
    openCard(4);
    const InGerman german;
    ASSERT_TRUE(german.installed());
    makeSound(src("long.wav"), 44100, 2, 24, 176400);
    // One problem in each preset, and all three are reported in one go, in the order of the text.
    // The keys, file names and values such as x4 stay as they were written.
    const setlist::SetlistPlan refused = check("[[preset]]\nnumber = 1\ntitle = \"A\"\nmultiplier = \"x4\"\n"
                                               "[[preset]]\nnumber = 2\nloop1 = \"long.wav\"\n"
                                               "[[preset]]\nnumber = 9\n");
    EXPECT_EQ(
        shown(refused.problems),
        (QStringList{"list.toml:4: Preset 1: multiplier: die Setlist nennt x4, aber das Preset auf card.img "
                     "hat x1; stellen Sie ihn zuerst auf der Karte ein oder lassen Sie den Schlüssel weg; es "
                     "wurde nichts geschrieben",
                     "list.toml:7: Preset 2: loop1: long.wav (0:04.0) ist zu lang: Loop 1 dieses Presets "
                     "fasst 0:03.0 mit Multiplikator x2; ein kleinerer Multiplikator gibt Loop 1 mehr "
                     "Platz; es wurde nichts geschrieben",
                     "list.toml:8: Preset 9: es gibt kein Preset 9: card.img hat die Presets 1 bis 3; es "
                     "wurde nichts geschrieben"}));

    // A second setlist without problems, since the words for changes and for stopping need a plan
    // that can be applied.
    const setlist::SetlistPlan plan =
        check("[[preset]]\nnumber = 1\ntitle = \"Eins\"\ntime_signature = \"3/4\"\n"
              "measures = 2\n"
              "[[preset]]\nnumber = 2\ntitle = \"Zwei\"\n"
              "[[preset]]\nnumber = 3\ntitle = \"Drei\"\n");
    ASSERT_TRUE(plan.canApply()) << plan.problems.join('\n').toStdString();
    EXPECT_EQ(plan.lines()[0],
              "Preset 1 „Preset 1“: Titel „Preset 1“ -> „Eins“; Taktart 4/4 -> 3/4; Takte 0 -> 2");
    Reporter cancelling(2); // asked before each preset
    // Stopping before preset 2 of 3 leaves two presets undone, which calls for the plural wording
    // and the joined list "2 und 3".
    try {
        setlist::applySetlist(conn, plan, {&cancelling, nullptr});
        FAIL() << "the setlist was not cancelled";
    } catch (const setlist::ApplyError& e) {
        EXPECT_EQ(e.text,
                  "Die Setlist wurde vor Preset 2 abgebrochen. Die Setlist wurde auf Preset 1 angewendet; "
                  "die Presets 2 und 3 wurden nicht geändert.");
    }
}

TEST_F(SetlistTest, APlanIsAppliedOnlyToTheCardAndPresetsItWasCheckedAgainst) {
    openCard(3);
    const setlist::SetlistPlan plan = check("[[preset]]\nnumber = 1\ntitle = \"One\"\n");
    // Any change of the header counts, even of a setting that the setlist does not mention.
    preset(1).setSyncEnable(!preset(1).syncEnabled); // the header changes behind the plan's back
    // The hash comes after that change, so it can tell whether the refused apply wrote anything.
    const QByteArray before = cardHash();
    try {
        setlist::applySetlist(conn, plan);
        ADD_FAILURE() << "a plan for a preset changed since was applied";
    } catch (const OperationError& e) {
        EXPECT_EQ(e.text,
                  "preset 1 has changed since the setlist was checked; check it again. Nothing was written");
    }
    EXPECT_EQ(cardHash(), before);

    // The first plan is out of date, so the second half needs a new one that is still good for
    // this card.
    const setlist::SetlistPlan again = check("[[preset]]\nnumber = 2\ntitle = \"Two\"\n");
    // The new card has the same number of presets, so preset 2 exists on it too. What must be
    // noticed is that it is another card than the one checked.
    openCard(3);
    const QByteArray other = cardHash();
    try {
        setlist::applySetlist(conn, again);
        ADD_FAILURE() << "a plan for another card was applied";
    } catch (const OperationError& e) {
        EXPECT_EQ(e.text,
                  "the setlist was checked against another card; check it again. Nothing was written");
    }
    EXPECT_EQ(cardHash(), other);
}

// ---- exported and applied to a fresh card -----------------------------------------------------------------

TEST_F(SetlistTest, AnExportAppliedToAFreshCardGivesTheSamePresets) {
    // Presets 1 to 4, each a different case: both loops recorded, loop 2 alone, settings without
    // audio, and untouched.
    openCard(5);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, tone("a.wav", 30000), false), 0) << shownPopups();
    ASSERT_EQ(conn.loadAudioToSlot(1, 2, tone("b.wav", 50000, {"square", "110", "sine", "70"}), false), 0);
    ASSERT_EQ(conn.loadAudioToSlot(2, 2, tone("c.wav", 20000, {"sawtooth", "300", "sine", "30"}), false), 0);
    preset(1).setPresetTitle("Verse");
    preset(1).setBeatsIn(3);
    preset(1).setMeasuresIn(2);
    // The umlaut takes two bytes, so the title is 12 bytes long and fits the field of 16.
    preset(2).setPresetTitle("Überleitung");
    preset(2).setBeatsIn(7);
    // Takes the denominator itself, 8 for 7/8, while the header holds a two-bit code for it.
    preset(2).setPrimaryBeat(8);
    preset(2).setMeasuresIn(5);
    preset(3).setPresetTitle("Empty");
    preset(3).setPrimaryBeat(16);
    ASSERT_TRUE(popups.shown.empty()) << shownPopups();
    // Read now, because opening the fresh card later replaces this one.
    std::vector<PresetOnImage> original;
    for (int n = 1; n <= 4; ++n)
        original.push_back(onImage(n));

    // The exported WAV files are still needed when the setlist is applied to the second card, so
    // this folder has to last until the end of the test.
    QTemporaryDir out;
    const QString dir = out.filePath("set");
    Reporter saving;
    const setlist::Setlist written = setlist::exportSetlist(conn, dir, {&saving, nullptr});
    // Three recorded loops and setlist.toml.
    EXPECT_EQ(listing(dir).size(), 4) << listing(dir).join(' ').toStdString();
    EXPECT_EQ(saving.calls.back(), "value 3");
    // The preset and loop numbers of the three recordings made above. Their files must be 24-bit
    // at 44100 Hz.
    for (auto [slot, loop] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
        const WavFile wav = readWav(dir + "/" + setlist::exportFileName(slot, loop));
        EXPECT_EQ(wav.bits, 24);
        EXPECT_EQ(wav.rate, 44100);
    }
    const setlist::Setlist read = setlist::readSetlist(dir + "/setlist.toml");
    // What the export returns and what its file says must be the same setlist, apart from the line
    // numbers.
    EXPECT_EQ(withoutLines(read.presets), withoutLines(written.presets));
    ASSERT_EQ(read.presets.size(), 4u);
    EXPECT_EQ(read.presets[1].title, "Überleitung");
    EXPECT_EQ(read.presets[1].timeSignature, (setlist::TimeSignature{7, 8}));
    EXPECT_EQ(read.presets[1].measures, 5);
    EXPECT_EQ(read.presets[1].multiplier, "x2");
    EXPECT_EQ(read.presets[1].loops[1]->file, "preset-02-loop-2.wav");
    EXPECT_FALSE(read.presets[1].loops[0].has_value());
    // Preset 2 has loop 2 alone, so the setlist must clear the target first, or a loop 1 already
    // there would stay. Preset 1 fills both loops and leaves nothing over.
    EXPECT_TRUE(read.presets[1].erase);
    EXPECT_FALSE(read.presets[0].erase);
    // An empty title is written out and not left away, so that applying it clears a name the
    // target preset may have.
    EXPECT_EQ(read.presets[3].title, "") << "an unnamed preset stays unnamed";

    openCard(5);
    // Uses the setlist read from the file, so the whole way through the text is tested and not
    // just the one in memory.
    const setlist::SetlistPlan plan = setlist::checkSetlist(conn, read, "fresh.img");
    ASSERT_TRUE(plan.canApply()) << plan.problems.join('\n').toStdString();
    setlist::applySetlist(conn, plan);
    for (int n = 1; n <= 4; ++n) {
        // The list starts at preset 1, hence n - 1.
        const PresetOnImage now = onImage(n), was = original[std::size_t(n - 1)];
        EXPECT_EQ(now.slotName, was.slotName) << "preset " << n;
        EXPECT_EQ(now.ticks, was.ticks) << "preset " << n;
        EXPECT_EQ(now.beats, was.beats) << "preset " << n;
        EXPECT_EQ(now.primaryBeat(), was.primaryBeat()) << "preset " << n;
        // The fields are compared one by one, so a difference names the field and the preset.
        EXPECT_EQ(now.length, was.length) << "preset " << n;
        // Byte for byte with no tolerance: the way from the card to 24-bit WAV and back must not
        // change a sample. An unrecorded loop is empty on both sides.
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(now.base[std::size_t(i)] == was.base[std::size_t(i)])
                << "preset " << n << " loop " << i + 1 << ": " << now.base[std::size_t(i)].size()
                << " bytes, " << was.base[std::size_t(i)].size() << " before";
    }
}

TEST_F(SetlistTest, AnExportThatFailsLeavesNoFolder) {
    openCard(2);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, tone("a.wav", 3000), false), 0) << shownPopups();
    QTemporaryDir out;
    // The target folder exists already, which the export must refuse.
    ASSERT_TRUE(QDir().mkdir(out.filePath("taken")));
    EXPECT_THROW(setlist::exportSetlist(conn, out.filePath("taken")), OperationError);
    // Cleaning up after the refusal must not remove a folder that the export did not make.
    EXPECT_TRUE(QFileInfo(out.filePath("taken")).isDir());

    Reporter cancelling(1);
    try {
        setlist::exportSetlist(conn, out.filePath("cancelled"), {&cancelling, nullptr});
        FAIL() << "the export was not cancelled";
    } catch (const OperationError& e) {
        EXPECT_EQ(e.kind, OperationError::Kind::Cancelled);
    }
    // Here the target did not exist before, so nothing of it may remain after the cancelling.
    EXPECT_FALSE(QFileInfo::exists(out.filePath("cancelled")));
}

} // namespace

int main(int argc, char** argv) {
    // Created before GoogleTest starts and destroyed after the last test, so Qt's application
    // object is there throughout.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The result is nonzero when a test failed, and as the exit status it tells the caller of this
    // program.
    return RUN_ALL_TESTS();
}

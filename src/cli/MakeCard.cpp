// Makes a looper card image for trying the application without a pedal: a sparse file of the given size,
// laid out by the project's own formatDisk (as 'vorendal-card format' does), optionally with preset titles
// and loops loaded through the same code the window uses.
//
//   vorendal-make-card IMAGE SIZE_BYTES PRESETS [--title PRESET TEXT]... [--load PRESET LOOP AUDIOFILE]...
//
// PRESETS is the number of presets shown in the window (1..PRESETS); the card gets one slot more for the
// Blank Canvas, slot 0. An existing IMAGE is replaced. Loading needs SoX on the search path.
#include "CardFormat.h"
#include "Feedback.h"
#include "LooperConnection.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// One --title option as typed. It is only collected while the arguments are parsed and is applied
// after the card has been formatted and opened.
struct TitleRequest {
    int preset;
    QString text;
};

// One --load option. Both numbers count from 1 as the user typed them and go to loadAudioToSlot
// unchanged.
struct LoadRequest {
    int preset;
    int loop;
    QString file;
};

// Messages go to stderr, which keeps them apart from the progress lines on stdout.
class PrintingPopups : public PopupSink {
  public:
    void createPopup(const QString& title, const QString& text) override {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
    }
    // Must not return. It ends the process with status 1, the status main also gives when
    // formatting or loading fails.
    [[noreturn]] void exitApplication() override {
        std::fflush(stdout);
        std::exit(1);
    }
};

// Prints each task of a long operation and its progress in quarters.
class PrintingProgress : public ProgressReporter {
  public:
    void setWindowTitle(const QString& title) override { this->title = title; }
    void setLabel(const QString& text) override {
        std::printf("%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        // No real quarter equals -1, so the next setValue prints its percentage even if it is the
        // same as the last one of the task before.
        quarter = -1;
    }
    void nextTask() override { quarter = -1; }
    void setRange(long long minimum, long long maximum) override {
        low = minimum;
        // The range is kept at least 1 wide because setValue divides by high - low. A call with 0
        // and 0 gives 0..1.
        high = maximum > minimum ? maximum : minimum + 1;
    }
    void setValue(long long value) override {
        // Integer division yields the number of full quarters. With a range of 0..1000, the value
        // 250 gives 1 and prints 25%, 499 still gives 1 and prints nothing, and 1250 gives 5 and
        // is dropped by the check below.
        const int q = int((value - low) * 4 / (high - low));
        if (q != quarter && q >= 0 && q <= 4) {
            quarter = q;
            std::printf("  %d%%\n", q * 25);
            std::fflush(stdout);
        }
    }
    void show() override {}
    void hide() override {}

  private:
    QString title;
    long long low = 0, high = 1;
    int quarter = -1;
};

// Hands the caller a reporter it owns, with the range already set. The last two arguments have no
// use on a plain terminal and are ignored.
class PrintingProgressFactory : public ProgressFactory {
  public:
    std::unique_ptr<ProgressReporter> create(const QString& text, long long minimum, long long maximum, int,
                                             bool) override {
        auto p = std::make_unique<PrintingProgress>();
        p->setRange(minimum, maximum);
        std::printf("%s\n", qUtf8Printable(text));
        return p;
    }
};

// Ends with status 2, so a script can tell a wrong command line from a run that failed with status
// 1.
[[noreturn]] void usage(const char* message) {
    std::fprintf(stderr,
                 "vorendal-make-card: %s\n"
                 "usage: vorendal-make-card IMAGE SIZE_BYTES PRESETS [--title PRESET TEXT]... "
                 "[--load PRESET LOOP AUDIOFILE]...\n",
                 message);
    std::exit(2);
}

// The text has to be a number up to its last character: for "12x" the parse stops at the x, and
// usage ends the program. Negative values are refused in the same way, so callers need no error
// path.
long long number(const char* text, const char* what) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (!end || *end != '\0' || v < 0) usage((std::string("not a number: ") + what).c_str());
    return v;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) usage("missing arguments");
    const std::filesystem::path image = std::filesystem::absolute(argv[1]);
    const auto size = std::uint64_t(number(argv[2], "SIZE_BYTES"));
    const auto presets = std::uint32_t(number(argv[3], "PRESETS"));
    if (presets < 1) usage("PRESETS must be at least 1");

    std::vector<TitleRequest> titles;
    std::vector<LoadRequest> loads;
    // Options start after the program name and the three fixed arguments. Each branch first checks
    // that all its values exist, then skips them. With argc 7 and "--title 3 Intro" at 4 to 6, 4 +
    // 2 < 7 holds, i becomes 6 and the loop ends.
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--title" && i + 2 < argc) {
            titles.push_back({int(number(argv[i + 1], "PRESET")), QString::fromLocal8Bit(argv[i + 2])});
            i += 2;
        } else if (a == "--load" && i + 3 < argc) {
            loads.push_back({int(number(argv[i + 1], "PRESET")), int(number(argv[i + 2], "LOOP")),
                             QString::fromLocal8Bit(argv[i + 3])});
            i += 3;
        } else {
            usage(("unknown or incomplete option: " + a).c_str());
        }
    }
    // The requests are checked before the old image is removed, so a wrong preset or loop number
    // leaves an existing file as it was. Slot 0 cannot be named here.
    for (const auto& t : titles)
        if (t.preset < 1 || t.preset > int(presets)) usage("--title: no such preset");
    for (const auto& l : loads)
        if (l.preset < 1 || l.preset > int(presets) || (l.loop != 1 && l.loop != 2))
            usage("--load: no such loop");

    try {
        // An existing IMAGE is replaced.
        std::filesystem::remove(image);
        const cardformat::Layout layout = cardformat::createImage(image.string(), size, presets, 1);
        std::printf("Formatted %s: %u presets of %llu MB\n", image.string().c_str(), presets,
                    (unsigned long long)layout.slotSizeMB);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorendal-make-card: %s\n", e.what());
        return 1;
    }
    // Formatting alone needs neither the Qt application object nor the looper model, so a plain
    // card is finished here.
    if (titles.empty() && loads.empty()) return 0;

    QCoreApplication app(argc, argv);
    PrintingPopups popups;
    PrintingProgressFactory progress;
    // Both are registered by address before the card is opened, so they have to live as long as
    // the connection may report something. Here they are locals of main.
    feedback::setPopupSink(&popups);
    feedback::setProgressFactory(&progress);

    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "vorendal-make-card: no temporary folder: %s\n",
                     qUtf8Printable(tmp.errorString()));
        return 1;
    }
    // The folder is deleted when tmp is destroyed, so the connection must be done with it before
    // main returns.
    connection.tmpdir = tmp.path();
    connection.soxPath = QStandardPaths::findExecutable(QStringLiteral("sox"));
    LooperHW* looper = connection.selectCard(QString::fromStdString(image.string()));

    int status = 0;
    // The preset number is the index itself, since slot 0 is the Blank Canvas: preset 1 is
    // Presets.at(1).
    for (const auto& t : titles)
        looper->Presets.at(std::size_t(t.preset))->setPresetTitle(t.text);
    for (const auto& l : loads) {
        Preset& p = *looper->Presets.at(std::size_t(l.preset));
        // A result other than 0 means failure. The remaining loads are still tried, and the
        // failure shows up in the exit status. The preset's current split setting is passed along.
        if (connection.loadAudioToSlot(l.preset, l.loop, l.file, p.split, std::nullopt, 1.0) != 0) {
            std::fprintf(stderr, "vorendal-make-card: loading %s into preset %d loop %d failed\n",
                         qUtf8Printable(l.file), l.preset, l.loop);
            status = 1;
        }
    }
    // Reached after failed loads too, so the card is closed before the status is returned.
    connection.closeLooper();
    return status;
}

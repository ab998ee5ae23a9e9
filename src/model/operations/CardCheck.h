// A check of a whole card, reading only: the superblock, the slots-info block and every slot header
// (checksums, addresses, sizes), every recorded loop against its layer and the layers against each other and
// their slot, and every recorded loop read end to end. The report says, per preset, that it is fine or what
// is wrong in plain words, and where the card's history holds an earlier state of a damaged preset, how to
// put it back.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class LooperDisk;
class ProgressReporter;

namespace history {
class CardHistory;
}

namespace cardcheck {

// A text of the report in English, as `vorendal-card check --json` gives it to scripts, and in the user's
// language, as the window and the terminal show it.
struct Text {
    QString english;
    QString shown;
    bool isEmpty() const { return english.isEmpty(); }
    // Fills the next placeholders of both, as QString::arg does.
    template <typename... Args> Text arg(const Args&... args) const {
        return {english.arg(args...), shown.arg(args...)};
    }
};

using Texts = QList<Text>;

// The English texts of a list, or its texts in the user's language.
QStringList english(const Texts& texts);
QStringList shown(const Texts& texts);

struct PresetReport {
    int number = 0;
    QString title;  // as the card holds it
    Texts problems; // empty: fine
    Text putBack;   // how the history can put it back, when it can
    // "preset 3 "Verse"" or "preset 0 (the Blank Canvas)", in the user's language.
    QString name() const;
};

struct Report {
    Texts card; // problems of the card as a whole (superblock, slots-info block, slots)
    std::vector<PresetReport> presets;
    Text cutOff; // a change the history shows as cut off part-way, and what to do about it
    std::uint64_t bytesRead = 0;
    double seconds = 0;
    bool fine() const;
    // Which presets lines() names: every one, or only those with problems.
    enum class Presets { All, WithProblems };
    // The report as lines in the user's language: the card, then each preset ("preset 3 "Verse": fine" or its
    // problems), then the change cut off.
    QStringList lines(Presets which = Presets::All) const;
};

// Checks the card; `card` names it in the commands the report suggests. history may be null. Reading failures
// are findings, not exceptions; only a cancel (cancelled() answering true) ends it early, with what was found
// so far and a note.
Report check(LooperDisk& disk, const QString& card, history::CardHistory* history = nullptr,
             ProgressReporter* progress = nullptr, const std::function<bool()>& cancelled = {});

} // namespace cardcheck

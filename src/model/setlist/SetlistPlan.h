// A setlist checked against a looper before anything is written: every preset it names exists on the card
// and has the multiplier the setlist states, and every loop file is there, is read by SoX, and fits its
// loop once converted. Every file is converted here, once however often it is named, into a private
// temporary folder that lives as long as the plan, so applying it converts nothing again and the lengths
// shown are the lengths the card will hold. A plan also says what will change, as lines and as rows for
// the window's table. Reads the card only.
#pragma once

#include "MeasuresAdvice.h"
#include "SetlistFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class LooperConnection;
class LooperHW;
class Preset;
class ProgressReporter;

namespace setlist {

// Where a long setlist operation shows how far it is: overall (files converted, presets written or loops
// saved, each with its label) and the file at hand (its conversion, then its write and read back). Either
// may be null. Asking either to cancel stops a check or an export at once, and an apply between presets.
struct Progress {
    ProgressReporter* overall = nullptr;
    ProgressReporter* file = nullptr;
};

struct LoopRow {
    int loop = 1;         // 1 or 2
    QString file;         // as the setlist names it
    QString source;       // the file, absolute
    double gain = 1.0;    // the volume loading applies
    QString converted;    // the converted file; empty when it could not be converted
    long long frames = 0; // the frames the loop will hold (as its Length counts them)
    long long needed = 0; // the frames loading measures against the loop: every sector it writes
    long long capacity = 0;
    bool fits = false;
    double seconds() const;
};

struct PresetRow {
    int number = 0;
    int setlistLine = 0;             // of its table in the setlist
    QString titleBefore;             // as the window shows it
    QString title;                   // as it will show
    std::optional<QString> setTitle; // what the title is set to ("" leaves the preset unnamed)
    TimeSignature timeSignatureBefore, timeSignature;
    long long measuresBefore = 0, measures = 0;
    bool erase = false; // the preset holds audio that is erased first
    QString multiplier; // the card's, "x2"
    std::vector<LoopRow> loops;
    std::optional<looptempo::MeasuresAdvice> tempo; // measures = "auto"
    QStringList changes; // "title "Preset 3" -> "Verse"", "loop 1 <- kick.wav (0:04.0)", ...

    bool changesSomething() const { return !changes.isEmpty(); }
    // "preset 3 "Verse": title "Preset 3" -> "Verse"; loop 1 <- kick.wav (0:04.0)", or "...: unchanged".
    QString describe() const;
};

class SetlistPlan {
  public:
    QString setlistPath;
    QString card;                   // as the user named it, for messages
    std::vector<PresetRow> presets; // in the setlist's order
    QStringList problems;           // one line each; a plan with any is refused as a whole

    bool canApply() const { return problems.isEmpty(); }
    // One line a preset.
    QStringList lines() const;
    // The looper the plan was made for.
    const LooperHW* looper() const { return looper_; }
    // Whether the looper is the one the plan was checked against and every preset it names still has the
    // header it had then (a multiplier changed since would make the length checks wrong); else why not.
    std::optional<QString> differsFrom(const LooperHW& looper) const;
    // The private folder of the converted files (empty when the setlist names none); applying sets presets
    // aside there too.
    QString folder() const;

    // The folder and what removes it with the last copy of the plan.
    struct Folder;

  private:
    friend SetlistPlan checkSetlist(LooperConnection&, const Setlist&, const QString&, const Progress&);
    std::shared_ptr<Folder> folder_;
    const LooperHW* looper_ = nullptr;
    std::uint64_t openSerial_ = 0;
    QString device_;
    std::vector<std::pair<int, QByteArray>> headers_;
};

// Whether a preset is unnamed on the card (its SlotName empty): it shows "Preset N", and a setlist's title
// "" keeps it so.
bool isUnnamed(const Preset& preset);

// Checks a setlist against the connection's looper and converts its files (see the top of this file). The
// problems it finds go into the plan, one line each; throws OperationError only when it cannot check at
// all (no card open, no temporary folder) or when asked to cancel (Cancelled).
SetlistPlan checkSetlist(LooperConnection& connection, const Setlist& setlist, const QString& card,
                         const Progress& progress = {});

} // namespace setlist

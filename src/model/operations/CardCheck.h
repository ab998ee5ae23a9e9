// A check of a whole card, reading only: the superblock, the slots-info block and every slot header
// (checksums, addresses, sizes), every recorded loop against its layer and the layers against each other and
// their slot, and every recorded loop read end to end. The report says, per preset, that it is fine or what
// is wrong in plain words, and where the card's history holds an earlier state of a damaged preset, how to
// put it back.
#pragma once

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

struct PresetReport {
    int number = 0;
    QString title;
    QStringList problems; // empty: fine
    QString putBack;      // how the history can put it back, when it can
};

struct Report {
    QStringList card; // problems of the card as a whole (superblock, slots-info block, slots)
    std::vector<PresetReport> presets;
    QString cutOff; // a change the history shows as cut off part-way, and what to do about it
    std::uint64_t bytesRead = 0;
    double seconds = 0;
    bool fine() const;
    // The report as lines: the card, then each preset ("preset 3 "Verse": fine" or its problems).
    QStringList lines() const;
};

// Checks the card; `card` names it in the commands the report suggests. history may be null. Reading failures
// are findings, not exceptions; only a cancel (cancelled() answering true) ends it early, with what was found
// so far and a note.
Report check(LooperDisk& disk, const QString& card, history::CardHistory* history = nullptr,
             ProgressReporter* progress = nullptr, const std::function<bool()>& cancelled = {});

} // namespace cardcheck

// Taking changes back: putting the presets a change touched back as they were before it, byte for byte, from
// what the card's history kept. Every such write goes through the write engine as a change of its own, so it
// is itself undoable, safe against a cut and verified. Before it writes, it checks that the card still holds
// what the change left: what the looper or another computer changed since is not written over unless asked.
#pragma once

#include "CardHistory.h"
#include "OperationError.h"

#include <QString>

#include <optional>
#include <vector>

class HistoryRecorder;
class ProgressReporter;

namespace history {

// The presets that changed on the card since a change left them: the presets it concerned whose header or
// written loops now hold other bytes (the looper recorded, another computer wrote).
class ChangedSince : public OperationError {
  public:
    ChangedSince(std::vector<int> presets, const QString& text);
    std::vector<int> presets;
};

// The presets among those a change concerned (or just `preset`) whose card state differs from what it left.
std::vector<int> changedSince(HistoryRecorder& recorder, qint64 change,
                              std::optional<int> preset = std::nullopt);

struct PutBackOptions {
    std::optional<int> preset; // only this preset; every preset the change touched when empty
    bool force = false;        // write over what changed since
    bool verify = true;
    ProgressReporter* progress = nullptr;
};

// Writes back what `change` replaced as one change of its own, described by `what`. Throws ChangedSince
// (nothing written) when the card changed since and force is off, OperationError for any other failure.
// Returns the id of the new change (0 when the history kept nothing of it).
qint64 putBack(HistoryRecorder& recorder, qint64 change, const QString& operation, const QString& words,
               const PutBackOptions& options);

// Edit > Undo: takes back a change that was cut off, or else the newest change in effect. Throws
// OperationError (Refused) when there is nothing to undo. Returns the change taken back.
Change undo(HistoryRecorder& recorder, const PutBackOptions& options);
// Edit > Redo: takes back the newest undo, when nothing has changed since it. Returns the undo taken back.
Change redo(HistoryRecorder& recorder, const PutBackOptions& options);

} // namespace history

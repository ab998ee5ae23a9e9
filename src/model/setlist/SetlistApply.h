// Applying a checked setlist to its looper: preset by preset, through the model's own setters, erase and
// loop writes (each of which goes through the card's write engine), as one change in the card's history.
//
// Each preset ends either as it was or as the setlist says. Before a preset is written, what the setlist
// would overwrite is set aside: its header, and, when loops that hold audio are about to be replaced, the
// whole preset as a preset file in the plan's private folder. When anything of that preset fails, it is put
// back from there, and the presets after it are left alone.
#pragma once

#include "OperationError.h"
#include "SetlistPlan.h"

#include <vector>

class LooperConnection;

namespace setlist {

// A setlist that stopped part-way (or was cancelled between presets). The text names what failed, the
// presets written before it, what became of the preset at hand and the presets not reached.
class ApplyError : public OperationError {
  public:
    ApplyError(Kind kind, const QString& text);
    std::vector<int> written; // presets that hold what the setlist says
    int failedPreset = 0;     // the preset at hand, 0 when none (cancelled between presets)
    bool putBack = false;     // the preset at hand is as it was before
    // When putting that preset back failed as well: where it is kept as a preset file (empty when there was
    // no audio to keep).
    QString keptFile;
};

// Applies a plan made by checkSetlist on the same connection's looper. A plan with problems is refused
// (SetlistError); so is a plan made for another card. Failures after the first write throw ApplyError.
// keepFolder: where a preset that could not be put back is kept; empty: the user's documents folder (or
// home folder).
void applySetlist(LooperConnection& connection, const SetlistPlan& plan, const Progress& progress = {},
                  const QString& keepFolder = QString());

} // namespace setlist

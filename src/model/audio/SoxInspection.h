// Asking SoX what an audio file holds, as loading does before it converts: its samples, channels and bits.
#pragma once

#include "SoxCommands.h"

#include <QString>

#include <atomic>

namespace soxcmd {

// Runs SoX's three inspections of `source` side by side, each stopped when it has not answered within 30 s,
// without the user's SOX_OPTS, and stopped at once when cancel turns true. Throws process::ProgramFailed (or
// std::exception) when SoX cannot say.
SourceInfo inspectSource(const QString& soxPath, const QString& source,
                         const std::atomic<bool>* cancel = nullptr);

} // namespace soxcmd

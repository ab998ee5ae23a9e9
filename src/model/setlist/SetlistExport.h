// A card's presets written out as a setlist: a new folder with every recorded loop saved as a 24-bit 44.1 kHz
// WAV file, as the window saves a loop, and setlist.toml naming each preset from 1 with its title, measures,
// time signature, loop files and multiplier. Applied to a freshly formatted card of the same size, it gives
// the same titles, measures, time signatures and loop samples (a loop louder than 24 bits comes back scaled,
// as saving leaves it). Reads the card only.
#pragma once

#include "SetlistFile.h"
#include "SetlistPlan.h"

class LooperConnection;

namespace setlist {

inline constexpr const char* SETLIST_FILE_NAME = "setlist.toml";

// The WAV file of a loop (1 or 2) in an exported folder: preset-NN-loop-L.wav.
QString exportFileName(int preset, int loop);

// Makes the folder dir (its parent must exist; dir must not) and writes into it the loops and setlist.toml
// of the connection's looper. progress.overall counts the loops saved; the per-file progress shows each
// save. A failure, or asking either to cancel, removes the folder and throws OperationError (Cancelled when
// asked). Returns the setlist written.
Setlist exportSetlist(LooperConnection& connection, const QString& dir, const Progress& progress = {});

} // namespace setlist

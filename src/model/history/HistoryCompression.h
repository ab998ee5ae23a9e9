// Compressing a card's history after its changes, so that nobody waits for it: the window does it on a thread
// of its own, the terminal tool in a process of its own that outlives the command. One compressor at a time
// works on a history (a lock file in its folder); the blobs are crash-safe at every point of it.
#pragma once

#include <QString>

#include <functional>

namespace history {

// Turns the raw blobs of the history of `cardId` under `root` into FLAC, oldest first, until done or until
// stop answers true. Returns false at once, doing nothing, when another compressor is at work on the same
// history. Never throws: a history that cannot be opened, or a blob that cannot be compressed, stays as it is
// (a warning in the log).
bool compressHistory(const QString& root, const QString& cardId, const std::function<bool()>& stop = {});

} // namespace history

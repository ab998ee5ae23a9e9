#include "HistoryCompression.h"

#include "CardHistory.h"
#include "Log.h"

#include <QDir>
#include <QLockFile>

namespace history {

bool compressHistory(const QString& root, const QString& cardId, const std::function<bool()>& stop) {
    try {
        CardHistory history(root, cardId);
        QLockFile lock(QDir(history.folder()).filePath(QStringLiteral("compress.lock")));
        lock.setStaleLockTime(0); // a compressor that died leaves a stale lock behind, never a live one
        if (!lock.tryLock(0)) return false;
        history.compress(stop);
        return true;
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Warning: the card's history was not compressed: ") + e.what());
        return true;
    }
}

} // namespace history

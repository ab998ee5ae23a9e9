// Loop overviews kept between runs in the user's cache folder, so the window shows them at start without
// reading the card. An entry belongs to one card (its identity key), one slot and loop, one column count
// and one slot header, named by the header's checksum: a changed header makes the entry useless and the
// loop is read again. Entries are checked before use; a damaged or foreign file is ignored and replaced.
#pragma once

#include "LoopOverview.h"

#include <QString>

#include <cstdint>
#include <optional>

class OverviewCache {
  public:
    // directory: where this application keeps its overviews (defaultDirectory() in the application; an
    // empty directory disables the cache). cardKey: the card's identity (CardIdentity::key).
    OverviewCache(QString directory, QString cardKey);

    // "overviews" inside QStandardPaths::CacheLocation, that is $XDG_CACHE_HOME/vorendal/overviews or
    // ~/.cache/vorendal/overviews on Linux; empty when the system names no cache folder.
    static QString defaultDirectory();

    // The stored overview of the loop, when there is one for exactly this header checksum, column count and
    // frame count. Never throws.
    std::optional<LoopOverview> find(int slot, int loop, int columns, std::uint32_t headerChecksum,
                                     std::uint64_t frames) const;
    // Keeps the overview for the loop under this header checksum, replacing what was kept for the loop
    // before. Returns whether the file was written. Never throws.
    bool store(int slot, int loop, std::uint32_t headerChecksum, const LoopOverview& overview) const;

    // The file of a loop's entry (the card's folder is named by a digest of its key).
    QString fileFor(int slot, int loop, int columns) const;
    const QString& cardKey() const { return cardKey_; }
    bool enabled() const { return !directory_.isEmpty(); }

  private:
    QByteArray entryKey(int slot, int loop) const;

    QString directory_;
    QString cardKey_;
};

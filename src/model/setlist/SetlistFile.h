// A setlist: a TOML file that says what some presets of a card become, one [[preset]] table per preset.
// Presets it does not name are left alone, and so are the keys a table leaves out:
//
//   [[preset]]
//   number = 3                    # the preset, 1 and up
//   title = "Verse"               # up to 16 bytes of UTF-8; "" leaves the preset unnamed
//   measures = 4                  # a whole number, or "auto": counted from loop 1's tempo
//   time_signature = "7/8"        # 1 to 12 beats over 2, 4, 8 or 16
//   loop1 = "drums/verse.flac"    # any file SoX reads; relative to the setlist's folder
//   loop1_volume = 0.8            # 0 to 1 as the volume dialog gives it (0: its lowest position)
//   loop2 = "/home/me/bass.wav"
//   erase = true                  # the preset's audio erased first
//   multiplier = "x2"             # what the card's preset must have; never written
//
// Reading checks the text alone (syntax, keys, types, ranges, presets named twice); what depends on a card
// and on the audio files is checked by SetlistPlan. Every problem is one line naming the setlist, the line,
// the preset and the key.
#pragma once

#include "OperationError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace setlist {

// The volume that a volume of 0 stands for: the volume dialog's lowest position, since a loop cannot be
// loaded at no gain at all.
inline constexpr double LOWEST_VOLUME = 1e-07;

struct TimeSignature {
    int beats = 4;
    int denominator = 4;
    bool operator==(const TimeSignature&) const = default;
};

struct LoopEntry {
    QString file;        // as the setlist writes it
    QString path;        // the file it names, absolute
    double volume = 1.0; // as written, 0 to 1
    int line = 0;        // of the key, for messages
    // The factor loading applies: the volume, or LOWEST_VOLUME for 0.
    double gain() const { return volume > 0 ? volume : LOWEST_VOLUME; }
    bool operator==(const LoopEntry&) const = default;
};

struct PresetEntry {
    std::int64_t number = 0;
    int line = 0; // of its [[preset]] header
    std::optional<QString> title;
    std::optional<long long> measures;
    bool autoMeasures = false; // measures = "auto"
    std::optional<TimeSignature> timeSignature;
    std::array<std::optional<LoopEntry>, 2> loops;
    bool erase = false;
    std::optional<QString> multiplier; // "x2", as stated
    std::map<QString, int> keyLines;   // the line of each key, for messages
    // The line of a key, or of the table when it has no such key.
    int lineOf(const QString& key) const {
        const auto it = keyLines.find(key);
        return it == keyLines.end() ? line : it->second;
    }
    bool operator==(const PresetEntry&) const = default;
};

struct Setlist {
    QString path;   // the file, as given
    QString folder; // where relative loop files are found: the file's folder, absolute
    std::vector<PresetEntry> presets;
};

// A setlist that cannot be used; lines holds one problem a line, text all of them.
class SetlistError : public OperationError {
  public:
    explicit SetlistError(const QStringList& lines, Kind kind = Kind::Refused);
    QStringList lines;
};

// Reads setlist text; path names it in messages and gives the folder of relative loop files. Throws
// SetlistError with every problem found.
Setlist parseSetlist(const QByteArray& text, const QString& path);
// Reads the file; a file that cannot be read is one problem.
Setlist readSetlist(const QString& path);

// The setlist as TOML that parseSetlist reads back to the same presets (loop files as they are written).
QByteArray setlistText(const Setlist& setlist);

} // namespace setlist

// Setlists are written by hand and shared between musicians: any text is read without crashing, and what
// it reads as is refused with lines that say why, or written back out as text that reads as the same presets.
#include "SetlistFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "setlist invariant broken: %s\n", what);
    std::abort();
}

bool sameLoop(const std::optional<setlist::LoopEntry>& a, const std::optional<setlist::LoopEntry>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->file == b->file && a->path == b->path && a->volume == b->volume);
}

// The same presets, whatever lines their keys were on.
bool samePresets(const setlist::Setlist& a, const setlist::Setlist& b) {
    if (a.presets.size() != b.presets.size()) return false;
    for (std::size_t i = 0; i < a.presets.size(); ++i) {
        const setlist::PresetEntry &x = a.presets[i], &y = b.presets[i];
        if (x.number != y.number || x.title != y.title || x.measures != y.measures ||
            x.autoMeasures != y.autoMeasures || x.timeSignature != y.timeSignature || x.erase != y.erase ||
            x.multiplier != y.multiplier || !sameLoop(x.loops[0], y.loops[0]) ||
            !sameLoop(x.loops[1], y.loops[1]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    const QString path = QStringLiteral("/fuzz/lists/set.toml");
    setlist::Setlist read;
    try {
        read = setlist::parseSetlist(text, path);
    } catch (const setlist::SetlistError& e) {
        if (e.lines.isEmpty()) broken("a refusal without a line that says why");
        for (const QString& line : e.lines)
            if (line.trimmed().isEmpty() || line.contains(QLatin1Char('\n'))) {
                std::fprintf(stderr, "[%s]\n", line.toLocal8Bit().constData());
                broken("a refusal line that is blank or two lines");
            }
        return 0;
    }
    setlist::Setlist again;
    try {
        again = setlist::parseSetlist(setlist::setlistText(read), path);
    } catch (const setlist::SetlistError& e) {
        std::fprintf(stderr, "%s\n", e.lines.join(QLatin1Char('\n')).toLocal8Bit().constData());
        broken("a setlist written back out is refused");
    }
    if (!samePresets(read, again)) broken("a setlist written back out reads as other presets");
    return 0;
}

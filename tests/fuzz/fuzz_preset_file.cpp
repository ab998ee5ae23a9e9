// Preset files are shared between musicians: any file is opened without crashing, refused with a message that
// says why, or read whole with every loop's bytes as many as it promises.
#include "OperationError.h"
#include "PresetFile.h"
#include "PresetTransfer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader opens a path: one file of this process's own, written afresh for each input.
    static const QString path =
        QDir::temp().filePath(QStringLiteral("fuzz-preset-%1.vpreset").arg(qint64(::getpid())));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
            std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
            std::abort();
        }
    }
    try {
        const PresetFile preset(path);
        // Opened: streaming each recorded loop again gives the bytes its size promised.
        for (const presettransfer::LoopContent& loop : preset.content().loops) {
            if (!loop.recorded) continue;
            std::uint64_t streamed = 0;
            for (const Bytes& chunk : loop.open())
                streamed += chunk.size();
            if (streamed != loop.bytes) {
                std::fprintf(stderr, "preset file invariant broken: a loop of %llu bytes streamed %llu\n",
                             (unsigned long long)loop.bytes, (unsigned long long)streamed);
                std::abort();
            }
        }
    } catch (const OperationError& e) {
        if (e.text.trimmed().isEmpty()) {
            std::fprintf(stderr, "preset file invariant broken: a refusal without a message\n");
            std::abort();
        }
    }
    return 0;
}

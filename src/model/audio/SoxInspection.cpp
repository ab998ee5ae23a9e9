#include "SoxInspection.h"

#include "ProcessRunner.h"

#include <QStringList>

#include <vector>

namespace soxcmd {

SourceInfo inspectSource(const QString& soxPath, const QString& source, const std::atomic<bool>* cancel) {
    const std::string path = source.toUtf8().toStdString();
    std::vector<QStringList> runs;
    for (auto what : {Inspection::Samples, Inspection::Channels, Inspection::Bits}) {
        QStringList args{soxPath};
        for (const std::string& a : inspectionArgs(what, path))
            args << QString::fromStdString(a);
        runs.push_back(args);
    }
    process::RunOptions options;
    // An inspection that does not answer is stopped rather than left to freeze what waits for it.
    options.timeoutMs = 30000;
    options.cancel = cancel;
    options.unsetEnvironment = QStringList{QStringLiteral("SOX_OPTS")};
    const std::vector<QByteArray> out = process::runAll(runs, options);
    return inspectionFromOutputs(out[0].toStdString(), out[1].toStdString(), out[2].toStdString());
}

} // namespace soxcmd

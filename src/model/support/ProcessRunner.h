// Runs helper programs (SoX) as child processes: an argument list, never a shell, with a time limit
// and a cancel flag, and one wording of every failure for all callers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace process {

// A program that could not be started, crashed, ended with a failure status, ran past its time limit
// or was cancelled. The text is what the user reads: the program's own error output when it gave one.
class ProgramFailed : public std::runtime_error {
  public:
    enum class Reason { NotStarted, Crashed, ExitStatus, TimedOut, Cancelled };
    ProgramFailed(Reason reason, const QString& text);
    Reason reason;
};

struct RunOptions {
    // Milliseconds until a program that has not ended is stopped and reported; negative: no limit.
    int timeoutMs = -1;
    // When it turns true, the program is stopped and reported as cancelled.
    const std::atomic<bool>* cancel = nullptr;
    // Environment variables that do not reach the program.
    QStringList unsetEnvironment;
};

// Runs args[0] with the other arguments and returns its standard output. Throws ProgramFailed.
QByteArray run(const QStringList& args, const RunOptions& options = {});

// Runs the commands side by side and returns their standard outputs in order. Every program that was
// started is waited for (or stopped) before the first failure, in order, is thrown.
std::vector<QByteArray> runAll(const std::vector<QStringList>& commands, const RunOptions& options = {});

} // namespace process

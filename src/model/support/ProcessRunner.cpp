/*
 * Starts programs with QProcess, waits for them under one shared time limit and turns each bad
 * ending into a ProgramFailed. runAll builds one Child per command, which starts it at once, and
 * only then calls finish on them in order, so the programs run at the same time. A program that
 * cannot start is recorded in its Child and reported from finish, which lets the remaining
 * commands start regardless. run is runAll with a single command.
 */
#include "ProcessRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <exception>
#include <memory>
#include <optional>

namespace process {

ProgramFailed::ProgramFailed(Reason reason, const QString& text)
    : std::runtime_error(text.toUtf8().toStdString()), reason(reason) {}

namespace {

// The last lines a program wrote on standard error. SoX draws its progress (-S) with carriage returns;
// only the end of it says what went wrong.
QString errorTail(const QByteArray& err) {
    // Progress redrawn as "10%\r20%\nfailed" becomes three lines here, so old progress counts as
    // separate lines and can be dropped from the front.
    QString text = QString::fromLocal8Bit(err);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    // Trimming can leave lines empty that were only spaces; they go before the count, so they take
    // none of the four places.
    lines.removeAll(QString());
    while (lines.size() > 4)
        lines.removeFirst();
    return lines.join(QLatin1Char('\n'));
}

// One program from start to end. The constructor starts it, finish collects its output or throws,
// and the destructor makes sure it does not outlive the object.
class Child {
  public:
    Child(const QStringList& args, const RunOptions& options) : args_(args) {
        if (args.isEmpty()) {
            failure_.emplace(ProgramFailed::Reason::NotStarted,
                             QCoreApplication::translate("ProcessRunner", "No program to run."));
            return;
        }
        // The environment is set only when something must be removed; otherwise the program
        // inherits this process's environment as it is.
        if (!options.unsetEnvironment.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const QString& name : options.unsetEnvironment)
                env.remove(name);
            process_.setProcessEnvironment(env);
        }
        process_.setProgram(args.first());
        process_.setArguments(args.mid(1));
        process_.start(QIODevice::ReadOnly);
        if (!process_.waitForStarted(-1)) {
            failure_.emplace(ProgramFailed::Reason::NotStarted,
                             QCoreApplication::translate("ProcessRunner", "Could not start %1: %2")
                                 .arg(args.first(), process_.errorString()));
        }
    }
    // A program can still be running here when finish was never called on it, for instance because
    // creating a later Child threw. Waiting after the kill lets the process end before its
    // QProcess goes away.
    ~Child() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(-1);
        }
    }

    // Waits for the end within the limits; returns the standard output or throws.
    QByteArray finish(const RunOptions& options, const QElapsedTimer& clock) {
        if (failure_) throw *failure_;
        // Waits in slices of 50 ms so that the cancel flag and the time limit are looked at
        // between them. A false return can also mean that the process is no longer running, which
        // the next line tells apart from a slice that ran out.
        while (!process_.waitForFinished(50)) {
            if (process_.state() == QProcess::NotRunning) break;
            const bool cancelled = options.cancel && options.cancel->load();
            // The clock started before the first program did, so the limit covers the whole group:
            // with 5000 ms, a second program whose turn comes after 4000 ms has 1000 ms left. When
            // the flag is set as well, the failure is reported as cancelled.
            const bool late = options.timeoutMs >= 0 && clock.elapsed() >= options.timeoutMs;
            if (cancelled || late) {
                process_.kill();
                process_.waitForFinished(-1);
                if (cancelled)
                    throw ProgramFailed(
                        ProgramFailed::Reason::Cancelled,
                        QCoreApplication::translate("ProcessRunner", "%1 was stopped: cancelled.")
                            .arg(args_.first()));
                throw ProgramFailed(ProgramFailed::Reason::TimedOut,
                                    QCoreApplication::translate(
                                        "ProcessRunner", "%1 did not finish within %2 s and was stopped.")
                                        .arg(args_.first())
                                        .arg(options.timeoutMs / 1000.0));
            }
        }
        const QString err = errorTail(process_.readAllStandardError());
        // Checked before the exit code, which means something only after a normal exit.
        if (process_.exitStatus() != QProcess::NormalExit)
            throw ProgramFailed(
                ProgramFailed::Reason::Crashed,
                err.isEmpty()
                    ? QCoreApplication::translate("ProcessRunner", "%1 crashed.").arg(args_.first())
                    : QCoreApplication::translate("ProcessRunner", "%1 crashed: %2").arg(args_.first(), err));
        if (process_.exitCode() != 0)
            throw ProgramFailed(ProgramFailed::Reason::ExitStatus,
                                err.isEmpty()
                                    ? QCoreApplication::translate("ProcessRunner", "%1 ended with status %2.")
                                          .arg(args_.first())
                                          .arg(process_.exitCode())
                                    : err);
        return process_.readAllStandardOutput();
    }

  private:
    QStringList args_;
    QProcess process_;
    // Set only by the constructor, when there is no program or it did not start; finish throws it
    // before touching process_.
    std::optional<ProgramFailed> failure_;
};

} // namespace

QByteArray run(const QStringList& args, const RunOptions& options) {
    return runAll({args}, options).front();
}

std::vector<QByteArray> runAll(const std::vector<QStringList>& commands, const RunOptions& options) {
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<Child>> children;
    for (const QStringList& args : commands)
        children.push_back(std::make_unique<Child>(args, options));
    std::vector<QByteArray> outputs;
    std::exception_ptr failure;
    for (auto& child : children) {
        try {
            outputs.push_back(child->finish(options, clock));
        } catch (...) {
            // Keeps the first failure in command order, not in time, and carries on, so the
            // remaining programs are still waited for or stopped.
            if (!failure) failure = std::current_exception();
            outputs.emplace_back();
        }
    }
    if (failure) std::rethrow_exception(failure);
    return outputs;
}

} // namespace process

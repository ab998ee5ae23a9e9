// SIGINT and SIGTERM (Ctrl+C and Ctrl+Break on a Windows console) end both programs through their normal
// exit path, so the card is closed and the private temporary folder removed. The first signal is only
// recorded: a long operation sees it at its next cancel point (progress dialogs and bars report it as a
// cancel), and the program ends once the operation has ended. A second signal of the same kind ends the
// program at once.
#pragma once

#include <QObject>

namespace interrupts {

// Installs the handlers. Call once, early in main.
void install();
// Whether a signal has arrived, and which (0 when none).
bool requested();
int signalNumber();
// Forgets a recorded signal (tests).
void reset();

// Emits interrupted() on the thread it lives on (the GUI thread) when a signal arrives. At most one.
class Notifier : public QObject {
    Q_OBJECT

  public:
    explicit Notifier(QObject* parent = nullptr);
    ~Notifier() override;

  signals:
    void interrupted(int signalNumber);
};

} // namespace interrupts

// The main window's "Check Card...".
#include "CardCheckFlow.h"

#include "CardAccess.h"
#include "CardCheck.h"
#include "CardHistory.h"
#include "Dialogs.h"
#include "Feedback.h"
#include "HistoryRecorder.h"
#include "Interrupts.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LooperDisk.h"
#include "LooperHW.h"
#include "PhysicalDisk.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>

namespace {

// Progress told by the check on its thread, handed to the window's progress dialog by the GUI thread.
class SharedProgress : public ProgressReporter {
  public:
    // Holds a reference to the flag, so the flag must outlive this object; checkCard declares it
    // just before the reporter.
    explicit SharedProgress(const std::atomic<bool>& cancel) : cancel_(cancel) {}

    void setWindowTitle(const QString&) override {}
    void show() override {}
    void hide() override {}
    // Called on the checking thread, like the setters below: it touches no widget and leaves the
    // text for the next applyTo. Of several labels told between two updates, the last one is
    // shown.
    void setLabel(const QString& text) override {
        std::lock_guard<std::mutex> lock(mutex_);
        label_ = text;
        labelChanged_ = true;
    }
    // Steps are counted, since more than one may pass between two updates and each has to reach
    // the dialog. The value goes back to zero so that the old step's progress is not shown on the
    // new one.
    void nextTask() override {
        std::lock_guard<std::mutex> lock(mutex_);
        ++tasks_;
        value_ = 0;
    }
    void setRange(long long minimum, long long maximum) override {
        std::lock_guard<std::mutex> lock(mutex_);
        minimum_ = minimum;
        maximum_ = maximum;
        rangeChanged_ = true;
    }
    void setValue(long long value) override {
        std::lock_guard<std::mutex> lock(mutex_);
        value_ = value;
    }
    // Read by the checking thread without the mutex, because the flag is atomic.
    bool wasCanceled() override { return cancel_.load(); }

    // On the GUI thread: brings the dialog up to date.
    void applyTo(ProgressReporter& dialog) {
        // Everything is copied and marked as shown under one lock, which is released before the
        // dialog is touched. The checking thread therefore does not wait while the dialog redraws.
        std::unique_lock<std::mutex> lock(mutex_);
        const QString label = label_;
        const bool labelChanged = labelChanged_;
        const bool rangeChanged = rangeChanged_;
        const long long minimum = minimum_, maximum = maximum_, value = value_;
        // The steps the dialog has not heard of yet: with 3 counted and 1 shown, nextTask is
        // called twice below.
        const int tasks = tasks_ - tasksShown_;
        labelChanged_ = rangeChanged_ = false;
        tasksShown_ = tasks_;
        lock.unlock();
        // The dialog moves to the current step first, so the label, range and value that follow
        // land on that step; the value comes last so that it meets the new range.
        for (int i = 0; i < tasks; ++i)
            dialog.nextTask();
        if (labelChanged) dialog.setLabel(label);
        if (rangeChanged) dialog.setRange(minimum, maximum);
        dialog.setValue(value);
    }

  private:
    const std::atomic<bool>& cancel_;
    std::mutex mutex_;
    QString label_;
    bool labelChanged_ = false;
    bool rangeChanged_ = false;
    long long minimum_ = 0, maximum_ = 0, value_ = 0;
    // The checking thread raises tasks_ and applyTo brings tasksShown_ level with it, both under
    // mutex_.
    int tasks_ = 0;
    int tasksShown_ = 0;
};

// Shuts writing to the device off for as long as it lives.
class WritingShutOff {
  public:
    // The earlier state is read in the initialiser, before the body shuts writing off.
    explicit WritingShutOff(SectorDevice& device) : device_(device), was_(device.SafeToWrite()) {
        device_.setSafeToWrite(false);
    }
    // Puts back the earlier state and does not simply switch writing on, so a device that was
    // already shut off stays so. It also runs when an exception leaves the scope.
    ~WritingShutOff() { device_.setSafeToWrite(was_); }
    // A copy would restore the state a second time, and possibly while the first still needs
    // writing off.
    WritingShutOff(const WritingShutOff&) = delete;
    WritingShutOff& operator=(const WritingShutOff&) = delete;

  private:
    SectorDevice& device_;
    bool was_;
};

} // namespace

CardCheckFlow::CardCheckFlow(LMainWindow& window) : window_(window) {}

// Qt can only insert before an action, so the entry goes before the one that follows `after`: with
// `after` at index 1 of 4, it is inserted before index 2. When `after` is null, not in this menu
// or its last entry, the new entry is appended.
void CardCheckFlow::addMenuEntry(QMenu& menu, QAction* after) {
    checkAction = new QAction(QCoreApplication::translate("CardCheckFlow", "&Check Card..."), &menu);
    checkAction->setToolTip(QCoreApplication::translate(
        "CardCheckFlow",
        "Read every block, preset and loop of the card and say what is wrong, writing nothing"));
    // The menu owns the action and is the context of the connection, but the lambda uses this
    // object, which must therefore live as long as the entry can be triggered.
    QObject::connect(checkAction, &QAction::triggered, &menu, [this] { checkCard(); });
    const QList<QAction*> actions = menu.actions();
    const int at = after ? int(actions.indexOf(after)) : -1;
    if (at >= 0 && at + 1 < actions.size()) {
        menu.insertAction(actions[at + 1], checkAction);
    } else {
        menu.addAction(checkAction);
    }
}

// A physical disk is named by its path with native separators, or by its drive name when the path
// is empty; other devices are named by their own toString().
QString CardCheckFlow::cardArgument(SectorDevice& device) {
    if (auto* physical = dynamic_cast<PhysicalDisk*>(&device)) {
        if (!physical->DrivePath.empty())
            return QDir::toNativeSeparators(QString::fromStdString(physical->DrivePath));
        return QString::fromStdString(physical->DriveName);
    }
    return QString::fromStdString(device.toString());
}

// The check runs on a worker thread while this thread loops, passing progress to the dialog and
// Cancel back. The worker uses this function's local variables by reference, so the function must
// not go on to its end before the worker has finished.
void CardCheckFlow::checkCard() {
    LooperHW* looper = window_.looper;
    const QString caption = QCoreApplication::translate("CardCheckFlow", "Card Check");
    controller.guard(caption, [&] {
        LooperDisk& disk = *looper->looperData;
        const QString card = cardArgument(disk.device());
        // The history says what it can put back; it is opened only when there is one, so that a check never
        // makes one.
        std::unique_ptr<history::CardHistory> history;
        // A history that cannot be opened does not stop the check: the pointer stays null and the
        // check runs without it.
        try {
            const QString root = history::CardHistory::defaultRoot();
            const QString id = HistoryRecorder::cardIdOf(disk);
            if (history::CardHistory::exists(root, id))
                history = std::make_unique<history::CardHistory>(root, id);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "The card's history could not be opened for the check: %s\n", e.what());
        }

        // The card is the check's until it ends, and it cannot be written meanwhile.
        CardAccess::Exclusive holdCard(looper->cardAccess);
        // Declared after the hold on the card, so it is destroyed first: the device gets its write
        // state back while the card is still held.
        WritingShutOff readOnly(disk.device());
        std::atomic<bool> cancel{false};
        SharedProgress shared(cancel);
        std::unique_ptr<ProgressReporter> progress = feedback::progress(
            QCoreApplication::translate("CardCheckFlow", "Checking the card..."), 0, 0, 2, true);
        progress->setWindowTitle(QCoreApplication::translate("CardCheckFlow", "Check Card"));
        progress->setCancellable(true);
        progress->show();

        cardcheck::Report report;
        // An exception must not leave the thread's function, so it is carried over in this
        // variable and thrown again on the GUI thread.
        std::exception_ptr failure;
        history::CardHistory* kept = history.get();
        std::unique_ptr<QThread> worker(QThread::create([&] {
            try {
                // The reporter and the last argument read the same cancel flag, so either way of
                // asking gives the same answer.
                report = cardcheck::check(disk, card, kept, &shared, [&] { return cancel.load(); });
            } catch (...) {
                failure = std::current_exception();
            }
        }));
        worker->start();
        // The dialog is brought up to date, and asked about Cancel, about ten times a second.
        while (!worker->wait(100)) {
            shared.applyTo(*progress);
            // Cancelling only sets the flag. The loop goes on waiting until the check has
            // returned, because the worker still uses the variables above.
            if (progress->wasCanceled() || interrupts::requested()) cancel = true;
        }
        // Shows what was told after the last round of the loop.
        shared.applyTo(*progress);
        progress->hide();
        // The wait has succeeded, so the thread is over and failure and report can be read here
        // without a lock.
        if (failure) std::rethrow_exception(failure);

        const QStringList lines = report.lines();
        // What is wrong, from the report itself: the card's problems and those of each preset.
        const QStringList problems = report.lines(cardcheck::Report::Presets::WithProblems);
        Dialogs::Question question;
        question.parent = &window_;
        question.title = caption;
        question.buttons = QMessageBox::Ok;
        question.defaultButton = QMessageBox::Ok;
        question.details = lines.join(QLatin1Char('\n'));
        // Bytes are divided by 2^20: 157286400 bytes read are shown as 150.0 MB.
        const QString read = QCoreApplication::translate("CardCheckFlow", "%1 MB of audio read in %2 s")
                                 .arg(double(report.bytesRead) / (1 << 20), 0, 'f', 1)
                                 .arg(report.seconds, 0, 'f', 1);
        if (report.fine()) {
            question.icon = QMessageBox::Information;
            // Both texts go into one arg() call, which fills the places in a single pass, so a
            // "%2" inside the card's name is not taken for a place to fill.
            question.text =
                QCoreApplication::translate(
                    "CardCheckFlow", "%1 is fine: every preset and every recorded loop was checked (%2).")
                    .arg(window_.card.name, read);
        } else {
            question.icon = QMessageBox::Warning;
            question.text = QCoreApplication::translate("CardCheckFlow", "%1 has problems (%2):\n\n%3")
                                .arg(window_.card.name, read, problems.join(QLatin1Char('\n')));
            // At most one hint is added. A change that was cut off comes first, and Edit > Undo
            // picks such a change before any other.
            if (!report.cutOff.isEmpty())
                question.text += QCoreApplication::translate(
                    "CardCheckFlow", "\n\nEdit > Undo puts back the change that was cut off.");
            else if (std::any_of(report.presets.begin(), report.presets.end(),
                                 [](const cardcheck::PresetReport& p) { return !p.putBack.isEmpty(); }))
                question.text += QCoreApplication::translate(
                    "CardCheckFlow",
                    "\n\nEdit > History... puts a preset back: select the change, then Put Back As Before.");
        }
        // Set before the box opens, because ask() returns only once the user has answered.
        window_.statusBar()->showMessage(
            report.fine() ? QCoreApplication::translate("CardCheckFlow", "Card check: fine")
                          : QCoreApplication::translate("CardCheckFlow", "Card check: problems found"),
            15000);
        Dialogs::current().ask(question);
    });
}

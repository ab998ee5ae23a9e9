// The main window's "Apply Setlist..." and "Export Setlist...".
#include "SetlistFlow.h"

#include "CardAccess.h"
#include "CardRules.h"
#include "Dialogs.h"
#include "Feedback.h"
#include "Interrupts.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LProgressBar.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "SetlistApply.h"
#include "SetlistExport.h"
#include "SetlistFile.h"
#include "SetlistPlan.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Two bars, the setlist as a whole and the file at hand, that the model's two reporters drive. The
// reporters may be called from a worker thread (the check): they only note what they are told, and the
// dialog shows it every 100 ms. Called on the dialog's own thread (the apply, the export), they show it
// themselves and let the window repaint, as every progress dialog of the window does.
class SetlistProgress : public QDialog {
  public:
    // Builds the dialog without showing it; the caller shows it, lets the work run and hides it.
    // Leaving it in any way only raises the canceled flag, and the work stops when it next asks
    // wasCanceled.
    SetlistProgress(const QString& title, QWidget* parent) : QDialog(parent) {
        setWindowTitle(title);
        setMinimumWidth(420);
        auto* layout = new QVBoxLayout(this);
        // Index 0 is the setlist as a whole and index 1 the file at hand, the same numbers that
        // overall_ and file_ are built with below.
        for (std::size_t i = 0; i < 2; ++i) {
            labels_[i] = new QLabel(this);
            bars_[i] = new QProgressBar(this);
            layout->addWidget(labels_[i]);
            layout->addWidget(bars_[i]);
        }
        cancel_ = new QPushButton(QCoreApplication::translate("SetlistFlow", "Cancel"), this);
        layout->addWidget(cancel_, 0, Qt::AlignRight);
        // The button does not close the dialog: it stays up until the work has noticed the flag
        // and the caller hides it.
        connect(cancel_, &QPushButton::clicked, this, [this] { canceled = true; });
        // Closed by the window (it is closing): the same as Cancel.
        connect(this, &QDialog::rejected, this, [this] { canceled = true; });
        // Only this dialog takes input while it shows: the presets it reads stay as they are.
        setWindowModality(Qt::ApplicationModal);
        // The timer fires only while the event loop of the dialog's thread runs. During the check
        // that is the loop the window waits in; when the work itself occupies this thread, pump
        // does the showing instead.
        auto* timer = new QTimer(this);
        timer->setInterval(100);
        connect(timer, &QTimer::timeout, this, &SetlistProgress::refresh);
        timer->start();
    }

    // Hands out pointers to members of this dialog, so the dialog must outlive the work that
    // reports to it. A worker thread has to be joined before the dialog goes.
    setlist::Progress reporters() { return {&overall_, &file_}; }

    // Shows what the reporters were told. On the dialog's thread only.
    void refresh() {
        std::array<Stage, 2> now;
        {
            // The stages are copied out under the lock and the widgets are set after it is
            // released, so a reporting worker does not have to wait for label and bar updates.
            const std::lock_guard<std::mutex> lock(mutex_);
            now = stages_;
        }
        for (std::size_t i = 0; i < 2; ++i) {
            const Stage& s = now[i];
            labels_[i]->setText(s.label);
            // QProgressBar counts in int, while the reporters give long long. With a maximum of
            // 5,000,000,000 the division gives 2, so scale is 3: the bar runs to 1,666,666,666,
            // and a value of 2,500,000,000 is shown as 833,333,333. Ranges that fit in an int keep
            // scale 1.
            const long long widest = std::max(std::llabs(s.minimum), std::llabs(s.maximum));
            const long long scale = widest > INT_MAX ? widest / INT_MAX + 1 : 1;
            // QProgressBar shows a busy animation for a range of 0 to 0, so an empty range is
            // widened by one: 0 to 0 becomes 0 to 1 and shows as an empty bar.
            bars_[i]->setRange(int(s.minimum / scale), int(std::max(s.maximum, s.minimum + 1) / scale));
            // QProgressBar ignores a value outside its range, so an overshoot is clamped to show a
            // full bar. The inner max keeps the upper bound from falling below the lower one,
            // which std::clamp does not allow.
            bars_[i]->setValue(int(std::clamp(s.value, s.minimum, std::max(s.maximum, s.minimum)) / scale));
        }
        // Restarted by the timer's refreshes as well as by those from pump, so pump counts its 100
        // ms from the last time the bars were brought up to date.
        sincePaint_.start();
    }

    // Atomic because the dialog's thread sets it while the check reads it from its worker thread.
    // It is not reset, so each run needs a dialog of its own.
    std::atomic<bool> canceled{false};

  private:
    // What one reporter was last told, guarded by mutex_. The defaults give an empty bar until the
    // first report comes in.
    struct Stage {
        QString label;
        long long minimum = 0, maximum = 1, value = 0;
    };

    // Turns the model's reports into changes of one Stage. The title and the showing and hiding
    // are ignored, because the code that owns the dialog decides those for both reporters
    // together.
    class Reporter : public ProgressReporter {
      public:
        Reporter(SetlistProgress& owner, std::size_t index) : owner_(owner), index_(index) {}
        void setWindowTitle(const QString&) override {}
        void setLabel(const QString& text) override {
            change([&](Stage& s) { s.label = text; });
        }
        // Only the value goes back to the start; the label and the range stay until the next task
        // sets its own.
        void nextTask() override {
            change([](Stage& s) { s.value = s.minimum; });
        }
        void setRange(long long minimum, long long maximum) override {
            change([&](Stage& s) {
                s.minimum = minimum;
                s.maximum = maximum;
            });
        }
        void setValue(long long value) override {
            change([&](Stage& s) { s.value = value; });
        }
        void show() override {}
        void hide() override {}
        // When the work runs on the dialog's thread, a click on Cancel can arrive only if events
        // are handled here, before the flag is read. A worker thread must not do that and needs
        // only the flag.
        bool wasCanceled() override {
            if (owner_.onOwnThread()) LProgressBar::processEvents(true);
            return owner_.canceled;
        }

      private:
        // The inner block releases the mutex before pump is called: pump leads to refresh, which
        // locks the same non-recursive mutex and would otherwise deadlock.
        template <typename F> void change(F&& f) {
            {
                const std::lock_guard<std::mutex> lock(owner_.mutex_);
                f(owner_.stages_[index_]);
            }
            if (owner_.onOwnThread()) owner_.pump();
        }
        SetlistProgress& owner_;
        std::size_t index_;
    };

    bool onOwnThread() const { return QThread::currentThread() == thread(); }

    // Limits the repainting, since a long task may report far more often than the eye can follow.
    // The clock is invalid until the first refresh, so the first report shows at once; later ones
    // within 100 ms are only stored, and the next refresh shows the newest.
    void pump() {
        if (sincePaint_.isValid() && sincePaint_.elapsed() < 100) return;
        refresh();
        repaint();
        LProgressBar::processEvents(true);
    }

    std::mutex mutex_;
    std::array<Stage, 2> stages_;
    std::array<QLabel*, 2> labels_{};
    std::array<QProgressBar*, 2> bars_{};
    QPushButton* cancel_ = nullptr;
    QElapsedTimer sincePaint_;
    // Both refer back to this dialog and write into stages_ under mutex_, each only at its own
    // index.
    Reporter overall_{*this, 0};
    Reporter file_{*this, 1};
};

// Six beats with denominator 8 give "6/8".
QString signature(const setlist::TimeSignature& t) {
    return QStringLiteral("%1/%2").arg(t.beats).arg(t.denominator);
}

// An unchanged value appears once: 8 and 8 give "8", while 8 and 16 give both numbers with the
// arrow between them.
QString arrow(const QString& before, const QString& after) {
    return before == after ? after : QStringLiteral("%1 \u2192 %2").arg(before, after);
}

// The loop cell: the file and how long it plays once loaded, or nothing when the setlist leaves the loop.
QString loopText(const setlist::PresetRow& row, int loop) {
    for (const setlist::LoopRow& r : row.loops) {
        if (r.loop != loop) continue;
        // Without a converted file there is no playing time to show, so the cell names the file
        // and says that it cannot be loaded.
        if (r.converted.isEmpty())
            return QCoreApplication::translate("SetlistFlow", "%1 (cannot be loaded)").arg(r.file);
        return QStringLiteral("%1 (%2)").arg(r.file, cardrules::durationText(r.seconds()));
    }
    // Reached only when no row names this loop, so in a preset that is erased and then given a new
    // loop, the new file is shown rather than "erased".
    return row.erase ? QCoreApplication::translate("SetlistFlow", "erased") : QString();
}

} // namespace

// Reads the plan only while it builds the widgets, which keep their own texts. The table is filled
// for a refused setlist too, so the problems can be compared with the rows they concern.
SetlistReview::SetlistReview(const setlist::SetlistPlan& plan, const QString& cardName, QWidget* parent)
    : QDialog(parent) {
    const bool refused = !plan.canApply();
    setWindowTitle(QCoreApplication::translate("SetlistFlow", "Apply Setlist"));
    auto* layout = new QVBoxLayout(this);
    heading = new QLabel(this);
    heading->setWordWrap(true);
    const QString file = QDir::toNativeSeparators(plan.setlistPath);
    heading->setText(
        refused
            ? QCoreApplication::translate("SetlistFlow", "%1 cannot be applied to %2; nothing was written:")
                  .arg(file, cardName)
            : QCoreApplication::translate("SetlistFlow", "Apply %1 to %2? These presets change:")
                  .arg(file, cardName));
    layout->addWidget(heading);

    // The header labels here and the cells below must both follow the order of the Column enum,
    // since FitsColumn is used to pick the cell that is coloured.
    table = new QTableWidget(int(plan.presets.size()), COLUMNS, this);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("SetlistFlow", "Preset"),
                                      QCoreApplication::translate("SetlistFlow", "Title"),
                                      QCoreApplication::translate("SetlistFlow", "Loop 1"),
                                      QCoreApplication::translate("SetlistFlow", "Loop 2"),
                                      QCoreApplication::translate("SetlistFlow", "Measures"),
                                      QCoreApplication::translate("SetlistFlow", "Fits")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int r = 0; r < int(plan.presets.size()); ++r) {
        const setlist::PresetRow& row = plan.presets[std::size_t(r)];
        // The tempo is rounded to whole beats per minute. Going from 8 to 16 measures at 119.6 BPM
        // in an unchanged 4/4 ends up as "8 → 16 (120 BPM) in 4/4".
        QString measures = arrow(QString::number(row.measuresBefore), QString::number(row.measures));
        if (row.tempo && row.tempo->bpm)
            measures +=
                QCoreApplication::translate("SetlistFlow", " (%1 BPM)").arg(std::llround(*row.tempo->bpm));
        const QString time = arrow(signature(row.timeSignatureBefore), signature(row.timeSignature));
        // One loop that is too long marks the whole preset. A preset without loop rows would keep
        // the starting value true, so its cell is left empty below instead of claiming that
        // something fits.
        bool fits = true;
        for (const setlist::LoopRow& l : row.loops)
            fits = fits && l.fits;
        const QString cells[COLUMNS] = {
            QString::number(row.number),
            arrow(row.titleBefore, row.title),
            loopText(row, 1),
            loopText(row, 2),
            QCoreApplication::translate("SetlistFlow", "%1 in %2").arg(measures, time),
            row.loops.empty() ? QString()
            : fits            ? QCoreApplication::translate("SetlistFlow", "fits")
                              : QCoreApplication::translate("SetlistFlow", "too long")};
        for (int c = 0; c < COLUMNS; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The whole row's description is on each of its cells, so it can be read wherever the
            // mouse rests, even where a column cuts its text short.
            item->setToolTip(row.describe());
            if (c == FitsColumn && !fits) item->setForeground(QColor(0xD0, 0x40, 0x40));
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);

    problems = new QListWidget(this);
    problems->addItems(plan.problems);
    problems->setVisible(refused);
    layout->addWidget(problems);

    // Close and Cancel both have the reject role, so the buttons of a refused setlist offer no way
    // to accept it. applyButton stays null in that case.
    auto* buttons = new QDialogButtonBox(this);
    if (refused) {
        buttons->addButton(QDialogButtonBox::Close);
    } else {
        applyButton = buttons->addButton(QCoreApplication::translate("SetlistFlow", "Apply"),
                                         QDialogButtonBox::AcceptRole);
        // Cancel is the default button, so pressing Enter without reading does not start the
        // write.
        buttons->addButton(QDialogButtonBox::Cancel)->setDefault(true);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(860, 420);
}

// Keeps only a reference: the window has to outlive this object.
SetlistFlow::SetlistFlow(LMainWindow& window) : window_(window) {}

// Runs in three steps: the check on a worker thread, the review, and the write on the window's own
// thread. An exception or a refusal in one step keeps the later ones from starting.
void SetlistFlow::applySetlist(const QString& chosen) {
    LooperHW* looper = window_.looper;
    const QString caption = QCoreApplication::translate("SetlistFlow", "Apply Setlist");
    QString file = chosen;
    if (file.isEmpty())
        file = Dialogs::current().openFileName(
            &window_, caption, QDir::homePath(),
            QCoreApplication::translate("SetlistFlow", "Setlists (*.toml);;All files (*)"));
    if (file.isEmpty()) return;
    // Lives outside the lambda so that it keeps its value when the lambda is left early, and tells
    // afterwards whether the card may have been changed.
    bool wrote = false;
    controller.guard(QCoreApplication::translate("SetlistFlow", "Setlist Error"), [&] {
        // The text first: a setlist that does not read is refused before any file is converted.
        const setlist::Setlist list = setlist::readSetlist(file);

        // Declared outside the block because the worker fills it and the review and the write
        // still use it after the progress dialog is gone.
        std::optional<setlist::SetlistPlan> plan;
        {
            // Nothing else works on the card while its presets are read for the check, nor closes it.
            CardAccess::Exclusive holdCard(looper->cardAccess);
            SetlistProgress progress(caption, &window_);
            progress.show();
            // An exception that left the thread's function would end the program. It is kept here
            // and thrown again on the window's thread after the join.
            std::exception_ptr failure;
            QEventLoop waiting;
            // The thread works on this block's local variables by reference, so it must be joined
            // before the block ends.
            std::thread check([&] {
                try {
                    plan.emplace(
                        setlist::checkSetlist(connection, list, window_.card.name, progress.reporters()));
                } catch (...) {
                    failure = std::current_exception();
                }
                // The quit is queued to the window's thread, not called directly. If the check
                // ends before exec has started, the request waits in the event queue and exec
                // finds it; a direct quit would be lost and the window would wait for good.
                QMetaObject::invokeMethod(&waiting, "quit", Qt::QueuedConnection);
            });
            // Keeps the window's events running meanwhile, which is what drives the dialog's
            // refresh timer and delivers a click on Cancel.
            waiting.exec();
            // After the join the worker's writes to plan and failure are visible here, so both can
            // be read without a lock.
            check.join();
            progress.hide();
            if (failure) std::rethrow_exception(failure);
        }

        SetlistReview review(*plan, window_.card.name, &window_);
        const int answer = Dialogs::current().review(review);
        // A refused plan stops here whatever the answer was; the review then served only to show
        // the problems.
        if (!plan->canApply() || answer != QDialog::Accepted) return;

        CardAccess::Exclusive holdCard(looper->cardAccess);
        SetlistProgress progress(caption, &window_);
        progress.show();
        // Set before the call, not after it: if the write throws after some presets, the panels
        // still have to be rebuilt.
        wrote = true;
        setlist::applySetlist(connection, *plan, progress.reporters());
        progress.hide();
        // Counts only the rows that change something. A setlist that names five presets, two of
        // them already as it wants them, reports three.
        int changed = 0;
        for (const setlist::PresetRow& row : plan->presets)
            changed += row.changesSomething() ? 1 : 0;
        window_.statusBar()->showMessage(
            QCoreApplication::translate("SetlistFlow", "Applied %1 to %2 presets")
                .arg(QFileInfo(file).fileName())
                .arg(changed),
            15000);
    });
    // Also after a setlist that stopped part-way: the panels show what the card holds now.
    if (wrote)
        controller.guard(QCoreApplication::translate("SetlistFlow", "Setlist Error"),
                         [this] { window_.rebuildPanels(); });
}

// The export runs on the window's own thread, so its reporters repaint the dialog and handle its
// events as they go. It reads the card for the files it writes, and the panels are not rebuilt
// afterwards.
void SetlistFlow::exportSetlist() {
    LooperHW* looper = window_.looper;
    const QString caption = QCoreApplication::translate("SetlistFlow", "Export Setlist");
    const QString proposed =
        QDir::home().filePath(QCoreApplication::translate("SetlistFlow", "%1 setlist %2")
                                  .arg(window_.card.name, QDate::currentDate().toString(Qt::ISODate)));
    // An empty name means that no folder was chosen, and the export ends before the card is held.
    const QString dir = Dialogs::current().newFolderName(&window_, caption, proposed);
    if (dir.isEmpty()) return;
    controller.guard(QCoreApplication::translate("SetlistFlow", "Export Error"), [&] {
        CardAccess::Exclusive holdCard(looper->cardAccess);
        SetlistProgress progress(caption, &window_);
        progress.show();
        const setlist::Setlist written = setlist::exportSetlist(connection, dir, progress.reporters());
        progress.hide();
        int loops = 0;
        // Each loop entry counts as 1 when present and 0 when not, so a preset adds 0, 1 or 2.
        for (const setlist::PresetEntry& p : written.presets)
            loops += int(bool(p.loops[0])) + int(bool(p.loops[1]));
        window_.statusBar()->showMessage(
            QCoreApplication::translate("SetlistFlow", "Exported %1 presets and %2 loops into %3")
                .arg(written.presets.size())
                .arg(loops)
                .arg(QDir::toNativeSeparators(dir)),
            15000);
    });
}

/*
 * Shows the progress of a long operation in a dialog that paints itself and pumps events from
 * inside the calls that update it, since the operation holds the GUI thread. Operations reach the
 * dialog through a reporter made by the factory, which owns it and forwards each call while it
 * still exists. Values pass through a common scale into the int range of the bar, and one timer
 * shared by all repaints spaces them out. The event processor must be registered first, or these
 * calls pump nothing.
 */
#include "LProgressBar.h"

#include "LController.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Painting the dialog for every value would cost more than the operation it reports on.
constexpr qint64 REPAINT_INTERVAL_MS = 50;

// Clears itself when the application object is destroyed, so processEvents then does nothing.
QPointer<QCoreApplication> eventProcessor;

} // namespace

LProgressDialog::LProgressDialog(const QString& text, long long minimum, long long maximum, int steps,
                                 QWidget* parent)
    : QDialog(parent), steps(steps) {
    setUpdatesEnabled(true);
    auto* layout = new QVBoxLayout(this);
    label = new QLabel(text, this);
    layout->addWidget(label);
    if (steps > 1) {
        mainProgress = new QProgressBar(this);
        mainProgress->setRange(0, steps);
        mainProgress->setValue(0);
        layout->addWidget(mainProgress);
    }
    subProgress = new QProgressBar(this);
    applyRange(minimum, maximum);
    subProgress->setValue(toBar(0));
    layout->addWidget(subProgress);
    // A screen reader announces the dialog by its title and says what it does from its description.
    describe(text);
}

// Needs subProgress, so the constructor calls it last; setLabel calls it again to keep the spoken
// text equal to the visible one.
void LProgressDialog::describe(const QString& text) {
    setAccessibleDescription(text);
    subProgress->setAccessibleName(text);
    if (mainProgress) mainProgress->setAccessibleName(tr("Stages of %1").arg(text));
}

void LProgressDialog::setCancellable(bool on) {
    if (on == cancellable) return;
    cancellable = on;
    if (on && !cancelButton) {
        // Made the first time it is needed: most operations cannot be cancelled.
        cancelButton = new QPushButton(tr("Cancel"), this);
        // Runs only while events with user input are handled, as wasCanceled does. The flag is not
        // reset, so after a click the dialog stays cancelled even if the button is hidden later.
        connect(cancelButton, &QPushButton::clicked, this, [this] { canceled = true; });
        layout()->addWidget(cancelButton);
        layout()->setAlignment(cancelButton, Qt::AlignRight);
    }
    if (cancelButton) cancelButton->setVisible(on);
    // Modality only takes effect when the dialog is shown: show it again if it already is.
    const bool shown = isVisible();
    if (shown) hide();
    setWindowModality(on ? Qt::ApplicationModal : Qt::NonModal);
    if (shown) show();
    repaintNow();
}

bool LProgressDialog::wasCanceled() {
    if (cancellable) LProgressBar::processEvents(true);
    return canceled;
}

void LProgressDialog::applyRange(long long minimum, long long maximum) {
    const long long widest = std::max(std::llabs(minimum), std::llabs(maximum));
    // Example: a maximum of 5,000,000,000 gives 5,000,000,000 / INT_MAX = 2, plus 1 = 3, and the
    // bar ends at 1,666,666,666. The added 1 makes up for the rounding down, which would otherwise
    // leave the end above INT_MAX.
    scale = widest > INT_MAX ? widest / INT_MAX + 1 : 1;
    subProgress->setRange(toBar(minimum), toBar(maximum));
}

int LProgressDialog::toBar(long long value) const {
    // The clamp covers values beyond the range the scale was made for.
    return static_cast<int>(std::clamp<long long>(value / scale, INT_MIN, INT_MAX));
}

void LProgressDialog::repaintNow() {
    update();
    repaint();
    sinceRepaint.start();
}

void LProgressDialog::setValue(long long value) {
    const int bar = toBar(value);
    subProgress->setValue(bar);
    // Compared in bar units, so with a scale above 1 several values near the end count as the end.
    const bool boundary = bar <= subProgress->minimum() || bar >= subProgress->maximum();
    if (!sinceRepaint.isValid() || boundary || sinceRepaint.elapsed() >= REPAINT_INTERVAL_MS) {
        repaintNow();
        LProgressBar::processEvents();
    }
}

void LProgressDialog::setRange(long long minimum, long long maximum) {
    applyRange(minimum, maximum == 0 ? 1 : maximum);
}

void LProgressDialog::nextTask() {
    setValue(0);
    if (mainProgress) mainProgress->setValue(mainProgress->value() + 1);
    // setValue painted before the main bar moved, or perhaps not at all when 0 lies inside the
    // range, so the new stage needs its own repaint.
    repaintNow();
    LProgressBar::processEvents();
}

void LProgressDialog::setLabel(const QString& text) {
    label->setText(text);
    describe(text);
}

namespace LProgressBar {

void setEventProcessor(QCoreApplication* app) {
    eventProcessor = app;
}

void processEvents(bool withInput) {
    if (eventProcessor)
        eventProcessor->processEvents(withInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

namespace {

class DialogReporter : public ProgressReporter {
  public:
    explicit DialogReporter(LProgressDialog* dialog) : dialog(dialog) {}
    // Deletes nothing if the parent window has already destroyed the dialog, as the pointer is
    // then null.
    ~DialogReporter() override { delete dialog.data(); }

    void setWindowTitle(const QString& title) override {
        if (dialog) dialog->setWindowTitle(title);
    }
    void setLabel(const QString& text) override {
        if (dialog) dialog->setLabel(text);
    }
    void nextTask() override {
        if (dialog) dialog->nextTask();
    }
    void setRange(long long minimum, long long maximum) override {
        if (dialog) dialog->setRange(minimum, maximum);
    }
    void setValue(long long value) override {
        if (dialog) dialog->setValue(value);
    }
    void show() override {
        if (dialog) dialog->show();
    }
    void hide() override {
        if (dialog) dialog->hide();
    }
    void setCancellable(bool cancellable) override {
        if (dialog) dialog->setCancellable(cancellable);
    }
    bool wasCanceled() override { return dialog && dialog->wasCanceled(); }

  private:
    // The main window may be closed, and take its child dialogs with it, while an operation still holds this.
    QPointer<LProgressDialog> dialog;
};

class DialogFactory : public ProgressFactory {
  public:
    std::unique_ptr<ProgressReporter> create(const QString& text, long long minimum, long long maximum,
                                             int steps, bool overMainWindow) override {
        QWidget* parent = overMainWindow ? controller.mainWindow.data() : nullptr;
        return std::make_unique<DialogReporter>(new LProgressDialog(text, minimum, maximum, steps, parent));
    }
};

} // namespace

ProgressFactory& dialogFactory() {
    static DialogFactory factory;
    return factory;
}

} // namespace LProgressBar

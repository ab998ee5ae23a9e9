// The progress dialog of long operations on the GUI thread (reading the presets, loading and saving loops).
// Each update repaints the dialog and lets the application handle pending events except user input, so
// windows stay painted while the user cannot act until the operation ends.
#pragma once

#include "Feedback.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QCoreApplication;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

class LProgressDialog : public QDialog {
    Q_OBJECT

  public:
    // Not shown: callers set the window title and call show and hide themselves. The main bar exists only
    // when steps > 1 and counts finished tasks from 0 to steps; the sub bar starts at 0 with the range
    // minimum..maximum, applied unchanged.
    LProgressDialog(const QString& text, long long minimum, long long maximum, int steps = 1,
                    QWidget* parent = nullptr);

    // Sets the sub bar, repaints and processes pending non-input events. Repaints are spaced out (values may
    // come for every sector): a value is always applied, but painted at once only when enough time has passed
    // since the last repaint, or when it is the first, the range's start or its end.
    void setValue(long long value);
    // The sub bar's range; a maximum of 0 becomes 1 so that the bar never turns into a busy indicator.
    void setRange(long long minimum, long long maximum);
    // Resets the sub bar to 0 and moves the main bar on by one, repainting.
    void nextTask();
    void setLabel(const QString& text);
    // Shows or hides the Cancel button. While it shows, the dialog is application-modal and handles user
    // input (only the dialog can receive it), so a click reaches it between updates.
    void setCancellable(bool cancellable);
    bool isCancellable() const { return cancellable; }
    // Handles pending events, user input included while cancellable, and tells whether Cancel was clicked.
    bool wasCanceled();

    QLabel* label = nullptr;
    QPushButton* cancelButton = nullptr; // made by the first setCancellable(true)
    int steps = 1;
    QProgressBar* mainProgress = nullptr; // only when steps > 1
    QProgressBar* subProgress = nullptr;

  private:
    // The accessible description of the dialog and the names of its bars, after what it is doing.
    void describe(const QString& text);
    void applyRange(long long minimum, long long maximum);
    int toBar(long long value) const;
    void repaintNow();

    bool cancellable = false;
    bool canceled = false;
    // QProgressBar counts in int: values of a wider range are divided by scale.
    long long scale = 1;
    QElapsedTimer sinceRepaint;
};

namespace LProgressBar {

// The application whose events processEvents pumps.
void setEventProcessor(QCoreApplication* app);
// Lets the registered application process its pending events, excluding user input unless withInput.
void processEvents(bool withInput = false);

// The progress factory of the window: LProgressDialogs, parented to the main window when asked and when one
// is registered with the controller.
ProgressFactory& dialogFactory();

} // namespace LProgressBar

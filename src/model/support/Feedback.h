// The model's two seams to the user: warning popups and progress of long operations. The window
// implements them with message boxes and progress dialogs, the terminal tool with messages and a
// progress bar, and tests with recorders. Without an installed implementation popups go to
// standard error and progress is silent.
#pragma once

#include "OperationError.h"

#include <QString>

#include <cstdint>
#include <memory>

class PopupSink {
  public:
    virtual ~PopupSink() = default;
    // Shows a modal warning with one OK button and returns when it is dismissed.
    virtual void createPopup(const QString& title, const QString& text) = 0;
    // Ends the application at once with exit status 0; does not return.
    [[noreturn]] virtual void exitApplication() = 0;
};

class ProgressReporter {
  public:
    virtual ~ProgressReporter() = default;
    virtual void setWindowTitle(const QString& title) = 0;
    virtual void setLabel(const QString& text) = 0;
    virtual void nextTask() = 0;
    virtual void setRange(long long minimum, long long maximum) = 0;
    virtual void setValue(long long value) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Whether the user may stop the operation from here on (a dialog then offers a Cancel button). Only
    // stages that leave nothing half done are cancellable: converting and measuring, not writing.
    virtual void setCancellable(bool cancellable) { (void)cancellable; }
    // Whether the user asked to stop; a reporter that offers no way to ask answers false.
    virtual bool wasCanceled() { return false; }
};

// Progress that shows nothing, for callers with nowhere to show it.
class SilentProgress : public ProgressReporter {
  public:
    void setWindowTitle(const QString&) override {}
    void setLabel(const QString&) override {}
    void nextTask() override {}
    void setRange(long long, long long) override {}
    void setValue(long long) override {}
    void show() override {}
    void hide() override {}
};

// Progress passed on to another reporter that outlives this one: a part of a long operation reports through
// it into the operation's own bar. Showing and hiding stay with the owner of that bar.
class ForwardedProgress : public ProgressReporter {
  public:
    explicit ForwardedProgress(ProgressReporter& to) : to_(to) {}
    void setWindowTitle(const QString& title) override { to_.setWindowTitle(title); }
    void setLabel(const QString& text) override { to_.setLabel(text); }
    void nextTask() override { to_.nextTask(); }
    void setRange(long long minimum, long long maximum) override { to_.setRange(minimum, maximum); }
    void setValue(long long value) override { to_.setValue(value); }
    void show() override {}
    void hide() override {}
    void setCancellable(bool cancellable) override { to_.setCancellable(cancellable); }
    bool wasCanceled() override { return to_.wasCanceled(); }

  private:
    ProgressReporter& to_;
};

class ProgressFactory {
  public:
    virtual ~ProgressFactory() = default;
    // A progress dialog with a label, a sub bar of range minimum..maximum and, when steps > 1, a
    // main bar counting tasks. With overMainWindow it is parented to the main window when one exists.
    virtual std::unique_ptr<ProgressReporter> create(const QString& text, long long minimum,
                                                     long long maximum, int steps, bool overMainWindow) = 0;
};

namespace feedback {
// The installed sinks; the previous ones are returned so a caller can restore them.
PopupSink* setPopupSink(PopupSink* sink);
ProgressFactory* setProgressFactory(ProgressFactory* factory);

void popup(const QString& title, const QString& text);
// Tells the user that a long operation failed: the popup of its error, titled by the error or else by
// `title`. A cancelled operation shows nothing (the user asked for it).
void report(const OperationError& error, const QString& title = QString());
[[noreturn]] void exitApplication();
std::unique_ptr<ProgressReporter> progress(const QString& text, long long minimum, long long maximum,
                                           int steps, bool overMainWindow);
} // namespace feedback

// The application-wide mediator: it holds the application object, the main window and the looper model, and
// gives the model and transfer layers their warning popups and the immediate end of the application without
// their knowing any widget. Exactly one instance exists, `controller`.
#pragma once

#include "Feedback.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

class LooperHW;
class Preset;
class QApplication;

class LController : public PopupSink {
  public:
    // Stores the application, registers it as the progress dialogs' event processor and installs this
    // controller and the progress dialogs as the model's popup and progress seams.
    void setApplication(QApplication* application);
    void setMainWindow(QWidget* window);
    void setModel(LooperHW* looper);

    // A modal warning box with one OK button, parented to the main window when there is one, through the
    // dialogs in use (Dialogs::current()); returns when the user dismisses it.
    void createPopup(const QString& title, const QString& text) override;
    // Tells the event loop to exit with 0, then ends the process with status 0, running or not.
    [[noreturn]] void exitApplication() override;
    // Clears the preset's audio and its loops' varispeed notes, writing its slot header.
    void eraseAudio(Preset* preset);

    // The one guard of every user action that reaches the model or the card: runs it, and turns any error
    // that escapes it into a popup titled `title` that says what went wrong in plain words, so that no error
    // leaves a Qt event handler. Returns whether the action ran to its end.
    bool guard(const QString& title, const std::function<void()>& action);
    // The popup of an error that escaped an action.
    void reportEscapedError(const QString& title, const std::exception& error);

    LooperHW* model = nullptr;
    QPointer<QWidget> mainWindow;
    QApplication* app = nullptr;
};

extern LController controller;

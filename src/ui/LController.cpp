// The one controller of the application: the model's popups, the end of the application and the guard
// around every user action.
#include "LController.h"

#include "CardFaults.h"
#include "CardRules.h"
#include "Dialogs.h"
#include "LProgressBar.h"
#include "Preset.h"

#include <QApplication>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

LController controller;

void LController::setApplication(QApplication* application) {
    app = application;
    LProgressBar::setEventProcessor(application);
    feedback::setPopupSink(this);
    feedback::setProgressFactory(&LProgressBar::dialogFactory());
}

void LController::setMainWindow(QWidget* window) {
    mainWindow = window;
}

void LController::setModel(LooperHW* looper) {
    model = looper;
}

void LController::createPopup(const QString& title, const QString& text) {
    // mainWindow is a QPointer, so once the window is destroyed the popup gets a null parent
    // instead of a dangling one.
    Dialogs::current().popup(mainWindow.data(), title, text);
}

void LController::exitApplication() {
    if (app) app->exit(0);
    std::fflush(stdout);
    // Does not unwind the stack: destructors of the callers' local objects do not run.
    std::exit(0);
}

// The preset must not be null, as it is dereferenced unchecked.
void LController::eraseAudio(Preset* preset) {
    cardrules::erasePresetAudio(*preset);
}

bool LController::guard(const QString& title, const std::function<void()>& action) {
    try {
        action();
        // Reached whenever the action returns normally, so an action that gives up early without
        // throwing also counts as run.
        return true;
    } catch (const std::exception& e) {
        reportEscapedError(title, e);
    } catch (...) {
        reportEscapedError(
            title,
            std::runtime_error(
                QCoreApplication::translate("LController", "An unknown error occurred.").toStdString()));
    }
    return false;
}

// Shared by guard and LApplication::notify. The raw what() text goes to stderr first, while the
// popup gets the plainer wording.
void LController::reportEscapedError(const QString& title, const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), error.what());
    // A long operation words its own failure: the one place the window shows it.
    if (const auto* operation = dynamic_cast<const OperationError*>(&error)) {
        // The error is passed by reference, so its dynamic type survives for this cast; returning
        // here avoids a second popup for the same failure.
        feedback::report(*operation, title);
        return;
    }
    createPopup(title, describeCardFault(error));
}

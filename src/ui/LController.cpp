#include "LController.h"

#include "CardRules.h"
#include "LProgressBar.h"
#include "Preset.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

LController controller;

namespace {
LController::PopupHook popupHook;
} // namespace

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
    if (popupHook) {
        popupHook(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, mainWindow.data());
    box.exec();
}

void LController::exitApplication() {
    if (app) app->exit(0);
    std::fflush(stdout);
    std::exit(0);
}

void LController::eraseAudio(Preset* preset) {
    cardrules::erasePresetAudio(*preset);
}

void LController::setPopupHook(PopupHook hook) {
    popupHook = std::move(hook);
}

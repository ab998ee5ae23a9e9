// Answers the window's dialogs in place of the user, for as long as it lives: each kind of dialog is
// answered by the function a test sets for it. A dialog that has no answer set is answered as cancelled
// (an empty name, the escape button, no action, Rejected) and remembered in `unexpected`, so that a test
// that runs into a dialog it did not expect fails instead of waiting for a click that never comes.
#pragma once

#include "Dialogs.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class TestDialogs : public Dialogs {
  public:
    TestDialogs() : previous_(Dialogs::install(this)) {}
    ~TestDialogs() override { Dialogs::install(previous_); }
    TestDialogs(const TestDialogs&) = delete;
    TestDialogs& operator=(const TestDialogs&) = delete;

    std::function<QString(QWidget* parent, const QString& caption, const QString& directory,
                          const QString& filter)>
        onOpenFile;
    std::function<QString(QWidget* parent, const QString& caption, const QString& proposed,
                          const QString& filter)>
        onSaveFile;
    std::function<QString(QWidget* parent, const QString& caption, const QString& proposed)> onNewFolder;
    std::function<QString(QWidget* parent, const QString& caption, const QString& directory)> onFolder;
    std::function<QMessageBox::StandardButton(const Question& question)> onQuestion;
    std::function<std::optional<int>(const NumberQuestion& question)> onNumber;
    std::function<QAction*(QMenu& menu)> onMenu;
    std::function<int(VolumeDialog& dialog)> onVolume;
    std::function<int(QDialog& dialog)> onReview;
    std::function<void(const QString& title, const QString& text)> onPopup;

    // The dialogs that came without an answer set, as "kind: caption".
    QStringList unexpected;

    // Forgets every answer except the popups', and what was unexpected.
    void clearAnswers() {
        onOpenFile = {};
        onSaveFile = {};
        onNewFolder = {};
        onFolder = {};
        onQuestion = {};
        onNumber = {};
        onMenu = {};
        onVolume = {};
        onReview = {};
        unexpected.clear();
    }

    QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter) override {
        if (!onOpenFile) return refuse(QStringLiteral("open file"), caption, QString());
        return onOpenFile(parent, caption, directory, filter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filter) override {
        if (!onSaveFile) return refuse(QStringLiteral("save file"), caption, QString());
        return onSaveFile(parent, caption, proposed, filter);
    }
    QString newFolderName(QWidget* parent, const QString& caption, const QString& proposed) override {
        if (!onNewFolder) return refuse(QStringLiteral("new folder"), caption, QString());
        return onNewFolder(parent, caption, proposed);
    }
    QString existingFolder(QWidget* parent, const QString& caption, const QString& directory) override {
        if (!onFolder) return refuse(QStringLiteral("folder"), caption, QString());
        return onFolder(parent, caption, directory);
    }
    QMessageBox::StandardButton ask(const Question& question) override {
        if (!onQuestion) {
            QMessageBox::StandardButton escape = QMessageBox::NoButton;
            if (question.buttons.testFlag(QMessageBox::No)) escape = QMessageBox::No;
            if (question.buttons.testFlag(QMessageBox::Cancel)) escape = QMessageBox::Cancel;
            return refuse(QStringLiteral("question"), question.title, escape);
        }
        return onQuestion(question);
    }
    std::optional<int> askNumber(const NumberQuestion& question) override {
        if (!onNumber)
            return refuse<std::optional<int>>(QStringLiteral("number"), question.title, std::nullopt);
        return onNumber(question);
    }
    QAction* chooseFromMenu(QMenu& menu) override {
        if (!onMenu) return refuse<QAction*>(QStringLiteral("menu"), QString(), nullptr);
        return onMenu(menu);
    }
    int chooseVolume(VolumeDialog& dialog) override {
        if (!onVolume) return refuse(QStringLiteral("volume"), QString(), int(QDialog::Rejected));
        return onVolume(dialog);
    }
    int review(QDialog& dialog) override {
        if (!onReview) return refuse(QStringLiteral("review"), dialog.windowTitle(), int(QDialog::Rejected));
        return onReview(dialog);
    }
    void popup(QWidget*, const QString& title, const QString& text) override {
        if (!onPopup) {
            unexpected << QStringLiteral("popup: %1: %2").arg(title, text);
            return;
        }
        onPopup(title, text);
    }

  private:
    template <typename Answer> Answer refuse(const QString& kind, const QString& caption, Answer answer) {
        unexpected << kind + QStringLiteral(": ") + caption;
        return answer;
    }

    Dialogs* previous_;
};

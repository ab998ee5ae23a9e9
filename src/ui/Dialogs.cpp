// The Qt dialogs behind Dialogs, and which implementation is in use.
#include "Dialogs.h"

#include "VolumeDialog.h"

#include <QAbstractButton>
#include <QCursor>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>

namespace {

// Null stands for the Qt dialogs. The object is not owned, so whoever installs one must keep it
// alive until it is replaced.
Dialogs* installedDialogs = nullptr;

} // namespace

// The Qt dialogs are created on the first call. The choice is made anew on each call, so an
// install takes effect from the next call; a reference fetched earlier still means the old object.
Dialogs& Dialogs::current() {
    static QtDialogs qt;
    return installedDialogs ? *installedDialogs : qt;
}

// Handing the result back to install() restores the earlier state, also when it is null, which
// brings the Qt dialogs back.
Dialogs* Dialogs::install(Dialogs* dialogs) {
    Dialogs* previous = installedDialogs;
    installedDialogs = dialogs;
    return previous;
}

QString QtDialogs::openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

QString QtDialogs::newFolderName(QWidget* parent, const QString& caption, const QString& proposed) {
    // The folder must not exist yet: a chooser of existing folders could not name it, and "replace?" would
    // ask about something that is refused anyway.
    return QFileDialog::getSaveFileName(parent, caption, proposed, QString(), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtDialogs::existingFolder(QWidget* parent, const QString& caption, const QString& directory) {
    return QFileDialog::getExistingDirectory(parent, caption, directory);
}

QMessageBox::StandardButton QtDialogs::ask(const Question& question) {
    QMessageBox box(question.icon, question.title, question.text, question.buttons, question.parent);
    if (question.defaultButton != QMessageBox::NoButton) box.setDefaultButton(question.defaultButton);
    if (question.font) box.setFont(*question.font);
    // box.button() gives null for a button the question does not have, so a text for such a button
    // is ignored.
    for (const auto& [button, text] : question.buttonTexts)
        if (QAbstractButton* b = box.button(button)) b->setText(text);
    if (!question.details.isEmpty()) box.setDetailedText(question.details);
    // The box holds standard buttons only, so exec() returns the value of one of them and the cast
    // is valid.
    return QMessageBox::StandardButton(box.exec());
}

std::optional<int> QtDialogs::askNumber(const NumberQuestion& question) {
    // On cancel getInt returns the starting value, which could also be a real answer; only this
    // flag tells the two apart.
    bool ok = false;
    const int value = QInputDialog::getInt(question.parent, question.title, question.label, question.value,
                                           question.minimum, question.maximum, 1, &ok);
    if (!ok) return std::nullopt;
    return value;
}

QAction* QtDialogs::chooseFromMenu(QMenu& menu) {
    return menu.exec(QCursor::pos());
}

int QtDialogs::chooseVolume(VolumeDialog& dialog) {
    return dialog.exec();
}

int QtDialogs::review(QDialog& dialog) {
    return dialog.exec();
}

void QtDialogs::popup(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

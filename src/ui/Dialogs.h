// Every dialog the window and its panels put in front of the user goes through one object of this kind:
// the file and folder choosers, the yes/no questions, the pop-up menu of a dropped preset, the loading
// volume and the warning popups. The application uses the Qt dialogs; a test installs one of its own that
// answers at once, so no test waits on a dialog that nobody can click.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QString>

#include <map>
#include <optional>

class QAction;
class QDialog;
class QMenu;
class QWidget;
class VolumeDialog;

class Dialogs {
  public:
    // A question the user answers with one of its buttons.
    struct Question {
        QWidget* parent = nullptr;
        QMessageBox::Icon icon = QMessageBox::Question;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
        // The button that Enter presses; NoButton leaves the choice to the style.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The box's own font, where it differs from the application's.
        std::optional<QFont> font;
        // Texts shown on buttons in place of their standard ones ("Restore Anyway" on Yes).
        std::map<QMessageBox::StandardButton, QString> buttonTexts;
        // Longer text the box shows behind its "Show Details..." button.
        QString details;
    };
    // A whole number asked for, within minimum..maximum.
    struct NumberQuestion {
        QWidget* parent = nullptr;
        QString title;
        QString label;
        int value = 0;
        int minimum = 0;
        int maximum = 0;
    };

    virtual ~Dialogs() = default;

    // The file or folder chosen, or an empty string when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter) = 0;
    // Asks before replacing a file that exists.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                 const QString& filter) = 0;
    // A name for a folder that does not exist yet: a file chooser that does not ask about replacing.
    virtual QString newFolderName(QWidget* parent, const QString& caption, const QString& proposed) = 0;
    virtual QString existingFolder(QWidget* parent, const QString& caption, const QString& directory) = 0;

    // The button pressed; the escape button (or NoButton) when the box was closed otherwise.
    virtual QMessageBox::StandardButton ask(const Question& question) = 0;
    // The number given, or none when the user cancelled.
    virtual std::optional<int> askNumber(const NumberQuestion& question) = 0;
    // The ready menu shown where the mouse is; returns the action chosen, or null when none was.
    virtual QAction* chooseFromMenu(QMenu& menu) = 0;
    // Runs the ready volume dialog; returns its result code (QDialog::Accepted when "Load" was pressed).
    virtual int chooseVolume(VolumeDialog& dialog) = 0;
    // Runs a ready dialog that shows what an operation will change (a setlist's table) and asks once;
    // returns its result code (QDialog::Accepted when the user agreed).
    virtual int review(QDialog& dialog) = 0;
    // A warning with one OK button; returns when the user dismissed it.
    virtual void popup(QWidget* parent, const QString& title, const QString& text) = 0;

    // The dialogs in use: the Qt ones unless others were installed.
    static Dialogs& current();
    // Puts `dialogs` (not owned; null for the Qt ones) in use and returns the ones it replaces.
    static Dialogs* install(Dialogs* dialogs);
};

// The real dialogs of Qt, each modal until the user answers.
class QtDialogs : public Dialogs {
  public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filter) override;
    QString newFolderName(QWidget* parent, const QString& caption, const QString& proposed) override;
    QString existingFolder(QWidget* parent, const QString& caption, const QString& directory) override;
    QMessageBox::StandardButton ask(const Question& question) override;
    std::optional<int> askNumber(const NumberQuestion& question) override;
    QAction* chooseFromMenu(QMenu& menu) override;
    int chooseVolume(VolumeDialog& dialog) override;
    int review(QDialog& dialog) override;
    void popup(QWidget* parent, const QString& title, const QString& text) override;
};

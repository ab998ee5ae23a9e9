// The model's popups and progress dialogs on a terminal. The commands learn of failures from the model's
// typed errors, not from popups: a popup is a diagnostic line (shown with --verbose). Progress is drawn as
// a bar on standard error, only when that is a terminal; never into a pipe or a file.
#pragma once

#include "Feedback.h"

#include <QString>

#include <cstdio>
#include <memory>

class TerminalPopups : public PopupSink {
  public:
    void createPopup(const QString& title, const QString& text) override;
    // Nothing in the terminal tool ends the program from inside the model; should it happen, the
    // command has failed, and the last popup says why.
    [[noreturn]] void exitApplication() override;

  private:
    QString last_;
};

class TerminalProgressFactory : public ProgressFactory {
  public:
    // Draws on stream when it is a terminal and wanted is true (false: --quiet); otherwise draws nothing.
    explicit TerminalProgressFactory(std::FILE* stream = stderr, bool wanted = true);

    std::unique_ptr<ProgressReporter> create(const QString& text, long long minimum, long long maximum,
                                             int steps, bool overMainWindow) override;

  private:
    std::FILE* stream_;
    bool enabled_;
    bool plain_;
};

// Whether the terminal may be sent control sequences (the bar clears its line with one): not when NO_COLOR
// is set to anything (https://no-color.org) or TERM is "dumb"; the bar then clears its line with blanks.
bool controlSequencesAllowed();

// One line of text: line breaks become blanks, runs of blanks one blank.
QString oneLine(const QString& text);

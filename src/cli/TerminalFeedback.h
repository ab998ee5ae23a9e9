// The model's popups and progress dialogs on a terminal. A popup is a failure of the command: its
// message is kept (the first one) and the command ends with status 1, printing it as its one line on
// standard error. Progress is drawn as a bar on standard error, only when that is a terminal.
#pragma once

#include "Feedback.h"

#include <QString>

#include <cstdio>
#include <memory>

class TerminalPopups : public PopupSink {
  public:
    void createPopup(const QString& title, const QString& text) override;
    // Nothing in the terminal tool ends the program from inside the model; should it happen, the
    // command has failed.
    [[noreturn]] void exitApplication() override;

    // The first popup as one line ("title: text"), empty when none came.
    QString message() const { return first_; }
    bool failed() const { return !first_.isEmpty(); }
    void clear() { first_.clear(); }

    // While quiet, popups are only counted: opening a card for reading makes the model try, and fail,
    // to write the headers it rewrites at start-up, and those refusals are expected.
    void setQuiet(bool quiet) { quiet_ = quiet; }
    int suppressed() const { return suppressed_; }

  private:
    QString first_;
    bool quiet_ = false;
    int suppressed_ = 0;
};

class TerminalProgressFactory : public ProgressFactory {
  public:
    // Draws on stream when it is a terminal; with enabled false (or not a terminal) draws nothing.
    explicit TerminalProgressFactory(std::FILE* stream = stderr);
    TerminalProgressFactory(std::FILE* stream, bool enabled) : stream_(stream), enabled_(enabled) {}

    std::unique_ptr<ProgressReporter> create(const QString& text, long long minimum, long long maximum,
                                             int steps, bool overMainWindow) override;

  private:
    std::FILE* stream_;
    bool enabled_;
};

// One line of text: line breaks become blanks, runs of blanks one blank.
QString oneLine(const QString& text);

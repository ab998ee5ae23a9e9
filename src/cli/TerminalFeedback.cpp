// The model's popups as diagnostic lines, and its progress as a bar on standard error.
#include "TerminalFeedback.h"

#include "Interrupts.h"
#include "Log.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

// Turns what the model reports into terminal output: popups become one-line log entries, and long
// operations drive a bar that is redrawn in place. TerminalProgressFactory decides once, when it
// is built, whether to draw and how to clear the line, and hands out either a drawing reporter or
// a quiet one. Both reporters answer wasCanceled() from the interrupt flag, so stopping with
// Ctrl+C does not depend on a visible bar. In the drawing reporter the setters store state and
// leave the output to one redraw function, which does nothing before show().
QString oneLine(const QString& text) {
    return text.simplified();
}

void TerminalPopups::createPopup(const QString& title, const QString& text) {
    const QString line = title.isEmpty() ? oneLine(text) : oneLine(title) + ": " + oneLine(text);
    diskio::logLine("Popup: " + line.toStdString());
    // Kept because exitApplication() has no message of its own and prints this one.
    last_ = line;
}

void TerminalPopups::exitApplication() {
    // Flushing first puts buffered command output ahead of the error line when both streams go to
    // the same place.
    std::fflush(stdout);
    std::fprintf(
        stderr, "vorendal-card: %s\n",
        (last_.isEmpty() ? QCoreApplication::translate("TerminalFeedback", "the card cannot be used") : last_)
            .toLocal8Bit()
            .constData());
    // std::exit does not unwind the stack, so destructors of the callers' local objects do not run
    // from here.
    std::exit(1);
}

namespace {

// "title: label [=======>      ]  42%", redrawn in place when the shown percentage or text changes. A plain
// bar sends the terminal no control sequence: it overwrites what it drew with blanks.
class TerminalProgress : public ProgressReporter {
  public:
    TerminalProgress(std::FILE* stream, QString label, int steps, bool plain)
        : stream_(stream), label_(std::move(label)), steps_(steps), plain_(plain) {}
    // Wipes the bar when an exception ends the operation too, so a following error message starts
    // on an empty line.
    ~TerminalProgress() override { hide(); }

    void setWindowTitle(const QString& title) override {
        title_ = title;
        redraw(true);
    }
    void setLabel(const QString& text) override {
        label_ = text;
        redraw(true);
    }
    void nextTask() override {
        ++task_;
        // A new task starts at the bottom of the range, or the bar would still show the last
        // task's end.
        value_ = low_;
        redraw(true);
    }
    void setRange(long long minimum, long long maximum) override {
        low_ = minimum;
        high_ = maximum;
        redraw(true);
    }
    void setValue(long long value) override {
        value_ = value;
        // Not forced: an operation may report thousands of values, and a redraw is worth its
        // output only when the whole percentage moves.
        redraw(false);
    }
    // Ctrl+C is the terminal's cancel: the operation stops at its next cancel point.
    bool wasCanceled() override { return interrupts::requested(); }
    void show() override {
        shown_ = true;
        redraw(true);
    }
    void hide() override {
        if (drawn_) {
            if (plain_)
                std::fprintf(stream_, "\r%s\r", QString(width_, QLatin1Char(' ')).toLocal8Bit().constData());
            else
                std::fputs("\r\033[K", stream_);
            std::fflush(stream_);
        }
        drawn_ = false;
        shown_ = false;
    }

  private:
    void redraw(bool always) {
        // Values set before show() are stored and appear with the first drawing.
        if (!shown_) return;
        const long long span = high_ - low_;
        // An empty or reversed range counts as 0 percent, which also avoids dividing by zero. With
        // a range of 0 to 200, the value 50 gives 25.
        int percent = span > 0 ? int((value_ - low_) * 100 / span) : 0;
        percent = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
        if (!always && percent == percent_ && drawn_) return;
        percent_ = percent;
        constexpr int width = 30;
        const int filled = percent * width / 100;
        QString bar(width, QLatin1Char(' '));
        for (int i = 0; i < filled; ++i)
            bar[i] = QLatin1Char('=');
        // The head stands just after the filled part: 42 percent fills 42 * 30 / 100 = 12 cells
        // and puts it at index 12. At 100 percent index 30 would lie outside the bar, so there is
        // no head.
        if (filled < width) bar[filled] = QLatin1Char('>');
        QString text = title_.isEmpty() ? label_ : title_ + ": " + label_;
        if (steps_ > 1) text += QString(" (%1/%2)").arg(task_ + 1).arg(steps_);
        const QString line = QString("%1 [%2] %3%").arg(text, bar).arg(percent, 3);
        if (plain_) {
            // Blanks over whatever of a longer line drawn before would stay.
            const QString rest(std::max(0, width_ - int(line.size())), QLatin1Char(' '));
            std::fprintf(stream_, "\r%s%s", line.toLocal8Bit().constData(), rest.toLocal8Bit().constData());
            // Grows but never shrinks, so hide() blanks out the widest line drawn. After a line of
            // 60 characters, one of 52 gets 8 trailing blanks.
            width_ = std::max(width_, int(line.size()));
        } else {
            std::fprintf(stream_, "\r\033[K%s", line.toLocal8Bit().constData());
        }
        std::fflush(stream_);
        drawn_ = true;
    }

    std::FILE* stream_;
    QString title_;
    QString label_;
    int steps_;
    bool plain_;
    int width_ = 0; // the widest line drawn, for a plain bar to clear
    int task_ = 0;
    long long low_ = 0, high_ = 0, value_ = 0;
    // Lies outside 0 to 100, so no real percentage equals it.
    int percent_ = -1;
    bool shown_ = false;
    bool drawn_ = false;
};

// Off a terminal nothing is drawn, but Ctrl+C or SIGTERM still stops the operation.
class QuietProgress : public SilentProgress {
  public:
    bool wasCanceled() override { return interrupts::requested(); }
};

} // namespace

bool controlSequencesAllowed() {
    const QByteArray noColor = qgetenv("NO_COLOR");
    // qgetenv gives an empty array for an unset variable as well as an empty one, so an empty
    // NO_COLOR forbids nothing, and an unset TERM does not count as "dumb".
    return noColor.isEmpty() && qgetenv("TERM") != "dumb";
}

TerminalProgressFactory::TerminalProgressFactory(std::FILE* stream, bool wanted)
    : stream_(stream), enabled_(wanted && isatty(fileno(stream)) != 0), plain_(!controlSequencesAllowed()) {}

std::unique_ptr<ProgressReporter> TerminalProgressFactory::create(const QString& text, long long minimum,
                                                                  long long maximum, int steps, bool) {
    if (!enabled_) return std::make_unique<QuietProgress>();
    auto p = std::make_unique<TerminalProgress>(stream_, text, steps, plain_);
    // Draws nothing yet, since the reporter is not shown until its user calls show().
    p->setRange(minimum, maximum);
    return p;
}

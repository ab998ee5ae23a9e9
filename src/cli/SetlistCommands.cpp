// Setlists from a terminal: apply (a setlist checked as a whole, then written preset by preset as one change)
// and setlist (a card's presets written out as a setlist folder).
#include "CardCommands.h"
#include "CommandSteps.h"

#include "LooperConnection.h"
#include "SetlistApply.h"
#include "SetlistExport.h"
#include "SetlistFile.h"
#include "SetlistPlan.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace cardtool {

namespace {

// The overall progress and the file at hand on one terminal line: "overall (the file's title): the file's
// label [bar]". The overall part is drawn as the bar's title.
class SetlistProgress {
  public:
    // The bar is visible exactly as long as this object lives. The commands therefore put it in a
    // block of its own, which takes the bar away before results are printed, also when an
    // exception leaves the block.
    explicit SetlistProgress(const QString& text) : bar_(feedback::progress(text, 0, 0, 1, false)) {
        bar_->show();
    }
    ~SetlistProgress() { bar_->hide(); }
    // The pointers lead to members of this object, so they must not be used after it is gone.
    setlist::Progress get() { return {&overall_, &file_}; }

  private:
    // Joins the two parts, which arrive separately and in either order. An overall label "2 of 5"
    // and a file title "Intro" give "2 of 5, Intro"; without a file title there is no comma.
    void title() {
        bar_->setWindowTitle(fileTitle_.isEmpty() ? overallLabel_ : overallLabel_ + ", " + fileTitle_);
    }

    // Passes on only the label and the question whether the user canceled. The bar itself shows
    // the current file, so the overall steps do not move it.
    class Overall : public SilentProgress {
      public:
        explicit Overall(SetlistProgress& p) : p_(p) {}
        void setLabel(const QString& text) override {
            p_.overallLabel_ = text;
            p_.title();
        }
        bool wasCanceled() override { return p_.bar_->wasCanceled(); }

      private:
        SetlistProgress& p_;
    };

    // Drives the bar for the file at hand. Its window title is the exception: it goes through
    // title(), because setting it on the bar directly would wipe out the overall part.
    class File : public ProgressReporter {
      public:
        explicit File(SetlistProgress& p) : p_(p) {}
        void setWindowTitle(const QString& title) override {
            p_.fileTitle_ = title;
            p_.title();
        }
        void setLabel(const QString& text) override { p_.bar_->setLabel(text); }
        void nextTask() override { p_.bar_->nextTask(); }
        void setRange(long long minimum, long long maximum) override { p_.bar_->setRange(minimum, maximum); }
        void setValue(long long value) override { p_.bar_->setValue(value); }
        // Showing and hiding belong to SetlistProgress. If one file's work could hide the bar, it
        // would vanish before the next file.
        void show() override {}
        void hide() override {}
        void setCancellable(bool cancellable) override { p_.bar_->setCancellable(cancellable); }
        bool wasCanceled() override { return p_.bar_->wasCanceled(); }

      private:
        SetlistProgress& p_;
    };

    std::unique_ptr<ProgressReporter> bar_;
    QString overallLabel_, fileTitle_;
    // The two reporters store a reference to this object, so it must stay where it was built. They
    // are declared after the bar and the texts and so are destroyed before them.
    Overall overall_{*this};
    File file_{*this};
};

// A setlist's problems as the refusal: one line each.
[[noreturn]] void refuseSetlist(const QStringList& lines) {
    // All problems travel in one exception, so the user sees the full list at once instead of one
    // per run.
    throw Refusal(lines.join("\n"));
}

} // namespace

// Reads the setlist, checks it against the opened card, shows the planned changes and only then
// writes. Every refusal comes before applySetlist, and the run stops early if nothing would change
// or if it is a dry run.
int cmdApply(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const QString file = a.positionals[1];
    const bool dryRun = a.flag("--dry-run");
    // These options concern writing only, so combining them with a dry run is reported as a usage
    // error before the setlist is read.
    if (dryRun && (a.flag("--no-history") || a.has("--history-limit") || a.flag("--no-verify")))
        a.usage(QCoreApplication::translate(
            "SetlistCommands",
            "--dry-run writes nothing; --no-verify, --no-history and --history-limit do not go with it"));
    const HistoryOptions history = historyOptions(ctx, a);
    setlist::Setlist list;
    try {
        list = setlist::readSetlist(file);
    } catch (const setlist::SetlistError& e) {
        // Does not return, so list is filled whenever the code below is reached.
        refuseSetlist(e.lines);
    }
    // Asked before the session opens the card. A dry run skips it and so also works on a card that
    // cannot be written.
    if (!dryRun) CardSession::requireWritable(card);
    // The plan is made on the looper it is applied to; a dry run opens the card with writing shut off.
    CardSession session(card, dryRun ? Access::Read : Access::Write, true, history);
    TransferSetup transfer;
    // Verification is on unless it was turned off, and is set before anything is written.
    connection.verifyWrites = !a.flag("--no-verify");
    setlist::SetlistPlan plan;
    {
        SetlistProgress progress(QCoreApplication::translate("SetlistCommands", "Checking %1...").arg(file));
        plan = setlist::checkSetlist(connection, list, card, progress.get());
    }
    // One problem anywhere in the plan refuses the setlist as a whole; presets without problems
    // are not applied on their own.
    if (!plan.canApply()) refuseSetlist(plan.problems);
    bool changes = false;
    for (const setlist::PresetRow& row : plan.presets)
        changes = changes || row.changesSomething();
    QJsonArray planned;
    // Filled only if some preset changes, so the JSON has an empty "changes" list otherwise.
    if (changes)
        for (const QString& line : plan.lines())
            planned.append(line);
    // Builds the same JSON object for all outcomes. It captures by reference, so planned must be
    // complete before the first call. The count is 0 for a dry run or an unchanged card.
    const auto result = [&](int written) {
        return QJsonObject{{"card", card},
                           {"setlist", file},
                           {"dry_run", dryRun},
                           {"changes", planned},
                           {"presets_written", written}};
    };
    // What a dry run shows is its result, kept with --quiet.
    std::ostream& out = dryRun && !json(a) ? ctx.out : said(ctx, a);
    if (!changes) {
        if (json(a)) printJson(ctx, result(0));
        out << QCoreApplication::translate("SetlistCommands",
                                           "%1 already holds what %2 says; nothing to change")
                   .arg(card, file)
            << "\n";
        return EXIT_DONE;
    }
    out << QCoreApplication::translate("SetlistCommands", "Applying %1 onto %2 changes:").arg(file, card)
        << "\n";
    for (const QString& line : plan.lines())
        out << "  " << line << "\n";
    // Makes the list of changes appear before the long write starts.
    out << std::flush;
    if (dryRun) {
        if (json(a)) printJson(ctx, result(0));
        out << QCoreApplication::translate("SetlistCommands", "--dry-run: nothing was written") << "\n";
        return EXIT_DONE;
    }
    {
        SetlistProgress progress(QCoreApplication::translate("SetlistCommands", "Applying %1...").arg(file));
        setlist::applySetlist(connection, plan, progress.get());
    }
    // Counts the rows of the plan that change something, once applySetlist has returned without an
    // exception. With eight rows of which three change, it reports 3.
    int written = 0;
    for (const setlist::PresetRow& row : plan.presets)
        if (row.changesSomething()) ++written;
    if (json(a)) printJson(ctx, result(written));
    said(ctx, a) << (written == 1 ? QCoreApplication::translate("SetlistCommands",
                                                                "Applied %1 onto %2: %3 preset written")
                                  : QCoreApplication::translate("SetlistCommands",
                                                                "Applied %1 onto %2: %3 presets written"))
                        .arg(file, card)
                        .arg(written)
                 << "\n";
    return EXIT_DONE;
}

// Writes the card's presets into a folder, with the card opened for reading only. The figures in
// the report come from the setlist that exportSetlist returns.
int cmdSetlist(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const QString dir = a.positionals[1];
    CardSession session(card, Access::Read);
    TransferSetup transfer;
    // Declared outside the block so that it outlives the progress bar and can be counted below.
    setlist::Setlist written;
    {
        SetlistProgress progress(
            QCoreApplication::translate("SetlistCommands", "Writing the setlist of %1...").arg(card));
        written = setlist::exportSetlist(connection, dir, progress.get());
    }
    // An entry has a place for each loop, filled or not, and only filled ones count: presets with
    // two, none and one loop give 3.
    int loops = 0;
    for (const setlist::PresetEntry& p : written.presets)
        for (const auto& l : p.loops)
            if (l) ++loops;
    if (json(a))
        printJson(ctx, QJsonObject{{"card", card},
                                   {"folder", dir},
                                   {"setlist_file", QString::fromLatin1(setlist::SETLIST_FILE_NAME)},
                                   {"presets", int(written.presets.size())},
                                   {"loops", loops}});
    said(ctx, a) << (loops == 1 ? QCoreApplication::translate(
                                      "SetlistCommands", "Wrote %1 presets and %2 loop of %3 into %4 (%5)")
                                : QCoreApplication::translate(
                                      "SetlistCommands", "Wrote %1 presets and %2 loops of %3 into %4 (%5)"))
                        .arg(int(written.presets.size()))
                        .arg(loops)
                        .arg(card, dir, QString::fromLatin1(setlist::SETLIST_FILE_NAME))
                 << "\n";
    return EXIT_DONE;
}

} // namespace cardtool

/*
 * Passes popups and progress to the installed sinks, held in two file-wide pointers that start
 * null. The pointers own nothing: whoever installs a sink keeps it alive until another, or null,
 * is installed in its place.
 */
#include "Feedback.h"

#include <cstdio>
#include <cstdlib>

namespace {
PopupSink* popupSink = nullptr;
ProgressFactory* progressFactory = nullptr;
} // namespace

namespace feedback {

PopupSink* setPopupSink(PopupSink* sink) {
    PopupSink* old = popupSink;
    popupSink = sink;
    return old;
}

ProgressFactory* setProgressFactory(ProgressFactory* factory) {
    ProgressFactory* old = progressFactory;
    progressFactory = factory;
    return old;
}

void popup(const QString& title, const QString& text) {
    if (popupSink) {
        popupSink->createPopup(title, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
}

void report(const OperationError& error, const QString& title) {
    if (error.kind == OperationError::Kind::Cancelled) return;
    // The error's own title wins; the caller's is the fallback.
    popup(error.title.isEmpty() ? title : error.title, error.text);
}

void exitApplication() {
    if (popupSink) popupSink->exitApplication();
    // Reached only without a sink, because the sink's exitApplication() does not return.
    std::fflush(stdout);
    std::exit(0);
}

std::unique_ptr<ProgressReporter> progress(const QString& text, long long minimum, long long maximum,
                                           int steps, bool overMainWindow) {
    // The caller owns the reporter, and its lifetime is independent of the factory pointer here.
    if (progressFactory) return progressFactory->create(text, minimum, maximum, steps, overMainWindow);
    return std::make_unique<SilentProgress>();
}

} // namespace feedback

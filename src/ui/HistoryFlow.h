// The card's history as the window offers it: a HistoryRecorder watching the card the window shows (unless
// Edit > Keep History is off), Edit > Undo and Redo, the "Card History" window with "Put Back As Before",
// the question about a change that was cut off, and the compression of what each change kept, in the
// background. The history itself is the model's (history::), the same as vorendal-card history, undo and
// redo.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class HistoryCompressor;
class HistoryRecorder;
class HistoryWindow;
class LMainWindow;
class QAction;
class QMenu;

namespace history {
struct PutBackOptions;
}

class HistoryFlow : public QObject {
    Q_OBJECT

  public:
    // Whether the history is kept (default true), and its size limit in MB (0: HistoryRecorder's default).
    static const char* const KEEP_SETTING;
    static const char* const LIMIT_SETTING;

    // Watches the window's card as Keep History says. Once the window has opened, it says when the history
    // cannot be used, or offers to put back a change that was cut off.
    explicit HistoryFlow(LMainWindow& window);
    ~HistoryFlow() override;

    // Its entries of the window's Edit menu.
    void addMenuEntries(QMenu& edit);
    // Stops the compression and lets the card go: before the card closes.
    void stop();

    // Edit > Undo and Edit > Redo, with progress; a preset changed on the card since is written over only
    // after "Restore Anyway".
    void undo();
    void redo();
    // Edit > History...: the "Card History" window.
    void showHistory();
    // Puts every preset the change touched back as it was before it.
    void putBack(qint64 change);
    // Edit > Keep History.
    void setKeepHistory(bool on);
    // Edit > History Size Limit...
    void askSizeLimit();

    // The recorder at work, or null while the history is switched off.
    HistoryRecorder* recorder() const { return recorder_.get(); }
    // The "Card History" window while it is open.
    HistoryWindow* historyWindow() const;
    HistoryCompressor& compressor() const { return *compressor_; }
    // The limit in bytes that the settings give.
    std::uint64_t limit() const;

    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* historyAction = nullptr;
    QAction* keepHistoryAction = nullptr;
    QAction* sizeLimitAction = nullptr;

  private:
    void attach();
    void detach();
    // After the window has opened: the history that cannot be used, or the change that was cut off.
    void afterOpening();
    void reportUnusable();
    // After every change to the card: the menu, the history window and the compression.
    void changed();
    void updateActions();
    void refreshHistoryWindow();
    // Runs a putting back (undo, redo, "Put Back As Before") with progress; when it is refused because the
    // card changed since `about`, asks whether to restore anyway and, if so, runs it again with force.
    // Returns whether it ran to its end.
    bool runPutBack(const QString& caption, const QString& label, const QString& about,
                    const std::function<void(const history::PutBackOptions&)>& write);
    // "preset 2 "Verse"" for each preset, or "the looper's settings".
    QString presetNames(const std::vector<int>& presets) const;

    LMainWindow& window_;
    std::unique_ptr<HistoryRecorder> recorder_;
    std::unique_ptr<HistoryCompressor> compressor_;
    QPointer<HistoryWindow> historyWindow_;
    QString root_;
    QString cardId_;
};

// The panel of one preset in the main window: a titled frame holding, left to right, the loop transfer
// buttons, the MIDI settings and the erase button, and below them one strip per loop with its duration and
// the thumbnail of its audio.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

#include <array>

class LPresetAudioWidget;
class LoopOverviewWidget;
class MeasureMidi;
class Preset;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QVBoxLayout;

class PresetBox : public QWidget {
    Q_OBJECT

  public:
    explicit PresetBox(Preset* preset, QWidget* parent = nullptr);

    // The erase button's handler: asks "THIS CANNOT BE UNDONE!" and erases the preset's audio on Yes.
    void erasePresetAudio();

    // Renaming in place: an editor over the panel's title (double-click on the title, or "Rename Preset..."
    // in the panel's context menu). Enter gives the preset the new title through the model, which writes
    // the slot header at once; an empty title gives back the default one; Escape leaves it as it was.
    void beginRename();
    void finishRename(bool accept);
    // Sets the title through the model and shows the title the card now holds.
    void renamePreset(const QString& title);
    // The panel's context menu (its owner deletes it). The panel's actions are added here.
    QMenu* contextMenu(QWidget* parent = nullptr);
    // The title as the panel shows it, from the preset.
    void showTitle();

    // Shows the loop (index 0 or 1) as the preset knows it: empty, or its duration with the thumbnail still
    // to come.
    void showLoopFromPreset(int loopIndex);

    Preset* preset;
    QGridLayout* grid = nullptr;
    QGroupBox* group = nullptr;
    QVBoxLayout* column = nullptr; // the group's layout: the row of controls, then the loop strips
    QHBoxLayout* row = nullptr;
    QHBoxLayout* overviewRow = nullptr;
    std::array<LoopOverviewWidget*, 2> loopOverviews{};
    LPresetAudioWidget* audioWidget = nullptr;
    MeasureMidi* measureMidi = nullptr;
    QPushButton* eraseButton = nullptr;
    QLineEdit* titleEditor = nullptr; // shown while renaming

    // The names screen readers announce for the panel and each of its controls, after the preset's number and
    // its title as the panel shows it (see AccessibleNames).
    void updateAccessibleNames();
    // The panel's controls in reading order: the load and save buttons, the MIDI settings, the erase button,
    // then each loop's play button (once the window has given them).
    QList<QWidget*> readingOrder() const;
    // A panel that would take what is dragged over it is drawn framed until the drag leaves it or drops.
    bool dropHighlighted() const { return dropHighlighted_; }

    // Where the group box draws the title.
    QRect titleRect() const;
    // Where a group box draws its title.
    static QRect titleRectOf(const QGroupBox& group);

    // Dragging a preset: its title is picked up and dropped on another panel. The drag carries this MIME
    // type with "<process id>:<preset number>", so a drop from another running program is not taken.
    static const char* const PRESET_MIME_TYPE;
    QMimeData* presetMimeData() const;
    // The preset a drop would bring (-1 when it brings none: another program's, or this panel's own).
    int droppedPreset(const QMimeData* mime) const;
    // The preset file a drop would bring (empty when none): one local file named *.vpreset.
    static QString droppedPresetFile(const QMimeData* mime);
    // The audio files a drop would load (at most two, for loop 1 and loop 2): local files that are not a
    // preset file.
    static QStringList droppedAudioFiles(const QMimeData* mime);
    // Whether a preset is being dragged now (the drag runs an event loop of its own until the drop ends).
    static bool dragging;

  signals:
    // "Export Preset..." and "Import Preset..." of the context menu.
    void exportRequested(int presetNum);
    void importRequested(int presetNum, const QString& file);
    // Another panel's preset dropped on this one.
    void presetDropped(int fromPreset, int toPreset);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void setDropHighlight(bool on);
    bool dropHighlighted_ = false;
    void startPresetDrag();
    bool acceptsDrop(const QMimeData* mime) const;
    QPoint dragStart_;
    bool dragArmed_ = false;
};

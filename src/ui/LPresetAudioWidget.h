// The loop transfer buttons of a preset panel: a load button per loop, which takes a file from a dialog or
// from a drop and loads it at a chosen volume, and a save button per loop, which is dragged out onto the
// desktop or a folder. The drag-out file is written only when the drop target asks for its data after the
// mouse button has been released; a drag that nobody takes falls back to a save dialog.
#pragma once

#include <QMimeData>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <list>

class Preset;
class QDrag;
class QGroupBox;
class QVBoxLayout;

// Tells whoever listens of every load from a load button that put a file on the card, whichever panel it
// came from (the window then asks about the loop's measures).
class LoopLoads : public QObject {
    Q_OBJECT

  public:
    static LoopLoads& instance();

  signals:
    void loaded(Preset* preset, int loop, const QString& path, double volume);
};

class LoadButton : public QPushButton {
    Q_OBJECT

  public:
    LoadButton(const QString& text, Preset* preset, int loopNum, QWidget* parent = nullptr);

    // The click: asks for a file ("Load Loop N Audio — <preset title>") and loads it.
    void loadWithQfileDialog();
    // Checks the file (refused with its popup, before anything is asked), asks for the loading volume and
    // loads the file into this button's loop; an empty path does nothing,
    // and so does a volume dialog closed without its "Load" button.
    void loadLoop(const QString& path);

    // Test seam, replacing the check of the file and the card-writing step while set (the dialogs are
    // answered through Dialogs). The load itself: (preset number, loop, path, split, volume) -> result of
    // loadAudioToSlot.
    using AudioLoader =
        std::function<int(int slot, int loop, const QString& path, bool split, double volume)>;
    static AudioLoader audioLoader;

    Preset* preset;
    const int loopNum;

  signals:
    // After a load that the user confirmed in the volume dialog, whatever its result.
    void accessed();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The data of a drag-out: a file URL whose file is filled by the registered save actions at the right data
// request.
class SaveMimeData : public QMimeData {
    Q_OBJECT

  public:
    using Callback = std::function<void()>;
    void add_callback(Callback callback);

    // The data requests of the current drag, shared by the whole application: reset by every press on a
    // save button and after a save action has run.
    static int requestCounter;

    // Whether a data request should run the save actions: once the button is released, or on macOS (where
    // it always reads as pressed) from the sixth request on.
    static bool saveDue(int requests, bool leftPressed, bool macRules);

    // Callbacks not yet run.
    std::size_t pendingCallbacks() const { return callbacks.size(); }

    // Which loop the drag carries, for drop targets of this program (the loop library saves it into its
    // folder): "<process id>:<preset number>:<loop>". Asking for it saves nothing.
    static const char* const LOOP_MIME_TYPE;

  protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;
#else
    QVariant retrieveData(const QString& mimeType, QVariant::Type type) const override;
#endif

  private:
    void runDueCallbacks() const;
    // Run from the const data request: each action is taken off the list before it runs.
    mutable std::list<Callback> callbacks;
};

class SaveButton : public QPushButton {
    Q_OBJECT

  public:
    SaveButton(const QString& text, Preset* preset, int loopNum, QWidget* parent = nullptr);

    // Saves the loop into path with connection.saveAudioFromSlot; an empty path does nothing.
    void saveLoop(const QString& path);
    // Asks for a file ("Save Loop N Audio", proposing the loop's default file name) and saves into it.
    void saveWithQFileDialog();

    // The drag-out file: the loop's default file name directly inside connection.tmpdir, with every
    // character that could act as a path separator replaced by "_".
    QString dragFilePath() const;
    static QString safeFileName(const QString& name);

    // Steps of a press before the drag runs: resets the request counter, empties (or creates) the drag-out
    // file and builds the drag, owned by this button, whose data saves the loop into that file at the
    // right request. The hot spot is pressPos minus the button's position in its parent.
    QDrag* prepareDrag(const QPoint& pressPos);

    Preset* preset;
    const int loopNum;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class LPresetAudioWidget : public QWidget {
    Q_OBJECT

  public:
    static const QString loadButtonString; // "Drop Loop {} Here"
    static const QString saveButtonString; // "Drag Me For Loop {}"

    // With reducedFunctions the whole widget is disabled and the load buttons stay disabled.
    LPresetAudioWidget(Preset* preset, bool reducedFunctions, QWidget* parent = nullptr);

    // The enable rules: nothing on preset 0; elsewhere loop 1 loads unless reduced, loop 2 loads once loop 1
    // holds audio, and each save button follows its own loop.
    void setButtonsEnabled();
    // Puts the load buttons' texts back and applies the enable rules.
    void updateAudioWidget();

    Preset* preset;
    const bool reducedFunctions;
    QGroupBox* loadGroup = nullptr;
    QGroupBox* saveGroup = nullptr;
    LoadButton* toLoop1Load = nullptr;
    LoadButton* toLoop2Load = nullptr;
    SaveButton* fromLoop1Save = nullptr;
    SaveButton* fromLoop2Save = nullptr;
};

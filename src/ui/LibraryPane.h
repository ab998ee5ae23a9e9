// The loop library beside the preset panels: the audio files of a folder of the user's (and its folders),
// each with its length, the overview of its audio and a play button, narrowed by a filter on the name. The
// folder is listed and its files read in the background (LibraryScan), so thousands of files never hold up
// the window; a folder that is gone or cannot be read is said so in the pane, and nothing else changes.
//
// Files are dragged out of the pane as file URLs, as from the desktop's file manager: onto a load button to
// load that loop, or, several at once, onto a preset's panel to fill loop 1 and loop 2. A loop dragged out
// of a panel onto the pane is saved into the folder, named after the preset's title and the loop.
//
// The folder is remembered between runs (QSettings, default the user's Music folder); the pane is a dock
// that the View menu shows and hides.
#pragma once

#include "LibraryScan.h"
#include "LoopOverview.h"

#include <QAbstractTableModel>
#include <QDockWidget>
#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <functional>
#include <optional>
#include <vector>

class LMainWindow;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QTimer;

// The files listed: one row each, in the order found (the pane shows them sorted by name).
class LibraryModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { PlayColumn, NameColumn, LengthColumn, OverviewColumn, COLUMNS };
    enum Role { PathRole = Qt::UserRole + 1 };

    explicit LibraryModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    // The rows' files as local file URLs, as the desktop's file manager gives them.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

    void clear();
    void add(const QVector<LibraryFile>& files);
    void setLengths(const QVector<LibraryLength>& lengths);
    void setOverview(const QString& path, const LoopOverview& overview);
    void setPlaying(const QString& path);

    const LibraryFile& file(int row) const { return rows_[std::size_t(row)].file; }
    int rowOf(const QString& path) const { return index_.value(path, -1); }
    std::optional<double> seconds(int row) const;
    const LoopOverview* overview(int row) const;
    // Asks for the row's overview once, the first time it is drawn without one.
    void askForOverview(int row) const;
    std::function<void(const LibraryFile&)> overviewWanted;

  private:
    struct Entry {
        LibraryFile file;
        std::optional<double> seconds; // negative: not audio
        std::optional<LoopOverview> overview;
        mutable bool asked = false;
    };
    std::vector<Entry> rows_;
    QHash<QString, int> index_;
    QString playing_;
};

// Draws a row's overview with the panels' thumbnail colours, and asks for it while it has none.
class LibraryDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The list: files are dragged out of it; a loop dragged from a panel is dropped on it.
class LibraryView : public QTreeView {
    Q_OBJECT

  public:
    explicit LibraryView(QWidget* parent = nullptr);
    // The preset and loop a drop brings from this program's save buttons, or nothing.
    static std::optional<std::pair<int, int>> droppedLoop(const QMimeData* mime);

  signals:
    void loopDropped(int preset, int loop);
    // Enter on a row, or its context menu: the menu that loads the row's file, at `globalPos`.
    void loadMenuRequested(const QModelIndex& index, const QPoint& globalPos);
    // Space on a row: its preview played or stopped.
    void playRequested(const QModelIndex& index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class LibraryPane : public QDockWidget {
    Q_OBJECT

  public:
    static const char* const FOLDER_SETTING; // "libraryFolder"
    // The user's Music folder (their home folder when the system names none).
    static QString defaultFolder();

    // Lists the remembered folder at once. The window's preview player plays the files.
    explicit LibraryPane(LMainWindow& window);
    ~LibraryPane() override;

    QString folder() const { return folder_; }
    // Shows and remembers another folder.
    void setFolder(const QString& folder);
    // "Choose Folder...": asks for a folder (Dialogs::existingFolder) and shows it.
    void chooseFolder();
    // Lists the folder again.
    void refresh();
    // The play button of a file: plays it, or stops it when it plays.
    void togglePlay(const QString& path);
    // Saves loop 1 or 2 of a preset into the folder ("<title> loop <n>.wav", numbered when taken), through
    // the panel's save; returns the file, or an empty string when it was not saved.
    QString saveLoopHere(int preset, int loop);
    // Whether the listing and the reading of lengths and overviews have ended.
    bool isIdle() const;
    // The keyboard's way (and the context menu's) to what a drag onto a load button does: a menu with a
    // submenu for each preset that takes audio, whose "Loop 1" and "Loop 2" load `path` there through that
    // load button (its checks, volume question and progress), each enabled as its button is.
    QMenu* loadMenu(const QString& path, QWidget* parent);
    // The load menu of the file in `index`'s row, opened at `globalPos`; kept in openLoadMenu while open.
    void showLoadMenu(const QModelIndex& index, const QPoint& globalPos);
    QPointer<QMenu> openLoadMenu;

    QLabel* folderLabel = nullptr;
    QPushButton* chooseButton = nullptr;
    QLineEdit* filter = nullptr;
    QLabel* status = nullptr;
    LibraryView* view = nullptr;
    LibraryModel* model = nullptr;
    QSortFilterProxyModel* proxy = nullptr;
    LibraryScanner* scanner = nullptr;
    LibraryReader* reader = nullptr;

  signals:
    // A listing has ended: the folder read, or found gone or unreadable (the status says which).
    void listed();

  private:
    void clicked(const QModelIndex& index);
    void showCount();

    LMainWindow& window_;
    QString folder_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* changed_ = nullptr;
    bool listing_ = false;
    bool playerWatched_ = false;
};

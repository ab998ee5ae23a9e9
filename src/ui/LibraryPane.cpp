// The loop library pane: its list, the drags out of it and into it, and the folder it shows.
#include "LibraryPane.h"

#include "CardRules.h"
#include "Dialogs.h"
#include "LMainWindow.h"
#include "LPresetAudioWidget.h"
#include "LooperHW.h"
#include "OverviewThumbnail.h"
#include "PlayButton.h"
#include "Preset.h"
#include "PresetBox.h"
#include "PreviewPlayer.h"
#include "UiColours.h"
#include "UiFonts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <set>

namespace {

// Width of the waveform column in pixels. The delegate leaves a margin of 2 and a frame of 1 on
// each side, so 260 - 6 = 254 pixels are drawn, the same number the pane gives the reader. Change
// the margins and that 6 together.
constexpr int OVERVIEW_WIDTH = 260;
constexpr int ROW_HEIGHT = 24;

const QColor PANE_TEXT(0xE6, 0xE6, 0xE6);
const QColor PANE_BASE(0x1E, 0x1E, 0x1E);
const QColor PANE_ALTERNATE(0x26, 0x26, 0x26);

} // namespace

// ---- LibraryModel ----

LibraryModel::LibraryModel(QObject* parent) : QAbstractTableModel(parent) {}

// The list is flat: only the invisible root has rows, and a valid parent has none.
int LibraryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int LibraryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMNS;
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Entry& e = rows_[std::size_t(index.row())];
    // Answered before the column is looked at, so any index of a row yields its file. The proxy
    // passes the role through, which lets the pane read the path from a view index without mapping
    // it.
    if (role == PathRole) return e.file.path;
    switch (index.column()) {
    case PlayColumn:
        if (role == Qt::DisplayRole)
            return e.file.path == playing_ ? PlayButton::stopText : PlayButton::playText;
        if (role == Qt::ToolTipRole)
            return e.file.path == playing_
                       ? QCoreApplication::translate("LibraryPane", "Stop")
                       : QCoreApplication::translate("LibraryPane", "Play %1").arg(e.file.name);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        break;
    case NameColumn:
        if (role == Qt::DisplayRole) return e.file.name;
        if (role == Qt::ToolTipRole) return QDir::toNativeSeparators(e.file.path);
        break;
    case LengthColumn:
        if (role == Qt::DisplayRole) {
            // The length has three states: not yet read gives an empty cell, a negative number
            // marks a file that could not be read and gives "?", and anything else is shown as a
            // duration.
            if (!e.seconds) return QString();
            return *e.seconds < 0 ? QStringLiteral("?") : cardrules::durationText(*e.seconds);
        }
        if (role == Qt::ToolTipRole && e.seconds && *e.seconds < 0)
            return QCoreApplication::translate("LibraryPane", "This file cannot be read as audio.");
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        break;
    }
    return {};
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case NameColumn:
        return QCoreApplication::translate("LibraryPane", "Name");
    case LengthColumn:
        return QCoreApplication::translate("LibraryPane", "Length");
    case OverviewColumn:
        return QCoreApplication::translate("LibraryPane", "Audio");
    default:
        return QString();
    }
}

Qt::ItemFlags LibraryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Rows can be dragged but carry no drop flag; drops are taken by the view as a whole, not by a
    // row.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList LibraryModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData* LibraryModel::mimeData(const QModelIndexList& indexes) const {
    // A selected row arrives as one index per column, and the set reduces these to one URL per
    // file. It also orders the files by their row in this model, which need not be the sorted
    // order seen in the view.
    std::set<int> rows;
    for (const QModelIndex& i : indexes)
        if (i.isValid()) rows.insert(i.row());
    QList<QUrl> urls;
    for (int r : rows)
        urls << QUrl::fromLocalFile(rows_[std::size_t(r)].file.path);
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

// Rows and path index are emptied inside the same reset, so no path can lead to a row that is
// gone.
void LibraryModel::clear() {
    beginResetModel();
    rows_.clear();
    index_.clear();
    endResetModel();
}

void LibraryModel::add(const QVector<LibraryFile>& files) {
    // An empty batch would announce a last row before the first, which beginInsertRows does not
    // allow.
    if (files.isEmpty()) return;
    const int first = int(rows_.size());
    // With 40 rows present and 3 new files, rows 40 to 42 are announced. The loop must then add
    // exactly one entry per file.
    beginInsertRows(QModelIndex(), first, first + int(files.size()) - 1);
    for (const LibraryFile& f : files) {
        index_.insert(f.path, int(rows_.size()));
        rows_.push_back(Entry{f, std::nullopt, std::nullopt});
    }
    endInsertRows();
}

// Stores a batch of lengths and reports it with one signal from the lowest to the highest row
// touched: results for rows 3, 9 and 5 announce 3 to 9. One signal over a few unchanged rows is
// cheaper than a signal per file.
void LibraryModel::setLengths(const QVector<LibraryLength>& lengths) {
    int lo = INT_MAX, hi = -1;
    for (const LibraryLength& l : lengths) {
        const int row = rowOf(l.path);
        // A result may arrive for a file that is no longer listed; it is dropped. If that holds
        // for the whole batch, hi stays -1 and no signal is sent.
        if (row < 0) continue;
        rows_[std::size_t(row)].seconds = l.seconds;
        lo = std::min(lo, row);
        hi = std::max(hi, row);
    }
    if (hi >= 0) emit dataChanged(index(lo, LengthColumn), index(hi, LengthColumn), {Qt::DisplayRole});
}

void LibraryModel::setOverview(const QString& path, const LoopOverview& overview) {
    const int row = rowOf(path);
    if (row < 0) return;
    rows_[std::size_t(row)].overview = overview;
    // Makes the view paint the cell again, and the delegate then finds the overview in place of
    // its dotted line.
    emit dataChanged(index(row, OverviewColumn), index(row, OverviewColumn));
}

void LibraryModel::setPlaying(const QString& path) {
    // Looked up before playing_ is overwritten, because the row that stops needs repainting as
    // much as the one that starts.
    const int before = rowOf(playing_);
    playing_ = path;
    const int now = rowOf(path);
    for (int row : {before, now})
        if (row >= 0) emit dataChanged(index(row, PlayColumn), index(row, PlayColumn));
}

std::optional<double> LibraryModel::seconds(int row) const {
    return rows_[std::size_t(row)].seconds;
}

// The pointer leads into the row's own entry: use it at once and do not keep it while rows are
// added or cleared. It is null until setOverview has stored a result.
const LoopOverview* LibraryModel::overview(int row) const {
    const auto& o = rows_[std::size_t(row)].overview;
    return o ? &*o : nullptr;
}

// Called from painting, so it can run many times for one row. The asked flag lets just the first
// call through, and files already known to be unreadable are not asked for. Entries are built anew
// by a refresh, so the question can then be put again.
void LibraryModel::askForOverview(int row) const {
    const Entry& e = rows_[std::size_t(row)];
    if (e.asked || e.overview || (e.seconds && *e.seconds < 0)) return;
    e.asked = true;
    if (overviewWanted) overviewWanted(e.file);
}

// ---- LibraryDelegate ----

void LibraryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    if (index.column() != LibraryModel::OverviewColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The index belongs to whichever model the view shows. Behind the proxy its row is a position
    // in the sorted and filtered list, so it must be mapped to the source: the top row on screen
    // may be row 17 of the model.
    const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(index.model());
    const auto* model = qobject_cast<const LibraryModel*>(proxy ? proxy->sourceModel() : index.model());
    if (!model) return;
    const int row = proxy ? proxy->mapToSource(index).row() : index.row();
    const QRect box = option.rect.adjusted(2, 2, -2, -2);
    painter->save();
    painter->fillRect(box, OverviewThumbnail::BACKGROUND);
    if (const LoopOverview* overview = model->overview(row)) {
        OverviewThumbnail::paintWaveform(*painter, box.adjusted(1, 1, -1, -1), *overview);
    } else {
        // Overviews are requested here and not when files are listed, so only rows that get
        // painted cost the work of reading their audio. The dotted line stands in until the result
        // triggers a repaint.
        model->askForOverview(row);
        QColor dotted = OverviewThumbnail::WAVE;
        dotted.setAlpha(110);
        painter->setPen(QPen(dotted, 1, Qt::DotLine));
        const int mid = box.top() + box.height() / 2;
        painter->drawLine(box.left() + 2, mid, box.right() - 2, mid);
    }
    painter->restore();
}

QSize LibraryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.column() == LibraryModel::OverviewColumn) size.setWidth(OVERVIEW_WIDTH);
    // Keeps the font's own height when that is larger, so text is not cut off.
    size.setHeight(std::max(size.height(), ROW_HEIGHT));
    return size;
}

// ---- LibraryView ----

LibraryView::LibraryView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    // Lets the view measure a single row and use its height for the whole list, which matters with
    // thousands of files. It relies on sizeHint giving each row the same height.
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setItemDelegate(new LibraryDelegate(this));
}

// Reads a loop dragged from a preset, written as process id, preset and loop: "4242:7:2" gives
// preset 7, loop 2 in process 4242. Returns nothing for other data, which the drag handlers use as
// their test for refusing it.
std::optional<std::pair<int, int>> LibraryView::droppedLoop(const QMimeData* mime) {
    const QString format = QLatin1String(SaveMimeData::LOOP_MIME_TYPE);
    if (!mime || !mime->hasFormat(format)) return std::nullopt;
    const QStringList parts = QString::fromUtf8(mime->data(format)).split(QLatin1Char(':'));
    // Preset numbers refer to the presets of this process, so a drag from another running instance
    // is refused.
    if (parts.size() != 3 || parts[0].toLongLong() != QCoreApplication::applicationPid()) return std::nullopt;
    const int preset = parts[1].toInt(), loop = parts[2].toInt();
    // toInt gives 0 for text that is no number, so malformed parts fail here as well.
    if (preset < 1 || (loop != 1 && loop != 2)) return std::nullopt;
    return std::make_pair(preset, loop);
}

void LibraryView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    // Enter on the number pad carries the keypad modifier; without this mask it would not count as
    // an unmodified key.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (current.isValid() && mods == Qt::NoModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            emit loadMenuRequested(current, viewport()->mapToGlobal(visualRect(current).bottomLeft()));
            return;
        }
        // Auto-repeat is left out, as holding the key down would otherwise start and stop playback
        // over and over.
        if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
            emit playRequested(current);
            return;
        }
    }
    QTreeView::keyPressEvent(event);
}

void LibraryView::contextMenuEvent(QContextMenuEvent* event) {
    // A menu opened from the keyboard belongs to the current row, wherever the mouse pointer is,
    // and appears below that row. With the mouse it belongs to the row under the pointer, and over
    // empty space there is no menu.
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex at = keyboard ? currentIndex() : indexAt(event->pos());
    if (!at.isValid()) return;
    emit loadMenuRequested(at, keyboard ? viewport()->mapToGlobal(visualRect(at).bottomLeft())
                                        : event->globalPos());
}

// Accepts a loop only. The pane's own rows travel as file URLs, so dragging them back over the
// list is refused.
void LibraryView::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedLoop(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// The base class is not called: it would look at the items under the pointer, and none of them has
// the drop flag.
void LibraryView::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedLoop(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void LibraryView::dropEvent(QDropEvent* event) {
    // Copied into the delayed call below, because the event and its mime data cannot be relied on
    // once this handler returns.
    const auto loop = droppedLoop(event->mimeData());
    if (!loop) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // After the drag has ended: the save shows its own progress.
    QTimer::singleShot(0, this, [this, loop] { emit loopDropped(loop->first, loop->second); });
}

// ---- LibraryPane ----

const char* const LibraryPane::FOLDER_SETTING = "libraryFolder";

QString LibraryPane::defaultFolder() {
    // Can be empty when the platform names no music folder; the home folder then takes its place.
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return music.isEmpty() ? QDir::homePath() : music;
}

LibraryPane::LibraryPane(LMainWindow& window)
    : QDockWidget(QCoreApplication::translate("LibraryPane", "Loop Library"), &window), window_(window) {
    // QMainWindow::saveState and restoreState tell docks apart by object name, so changing it
    // would cut the pane off from a layout saved earlier.
    setObjectName(QStringLiteral("libraryPane"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    toggleViewAction()->setText(QCoreApplication::translate("LibraryPane", "Loop &Library"));
    // Its title sits on the window's dark pattern too.
    QPalette titlePalette = palette();
    titlePalette.setColor(QPalette::WindowText, PANE_TEXT);
    setPalette(titlePalette);

    auto* content = new QWidget(this);
    QPalette pal = content->palette();
    pal.setColor(QPalette::WindowText, PANE_TEXT);
    pal.setColor(QPalette::Text, PANE_TEXT);
    pal.setColor(QPalette::Base, PANE_BASE);
    pal.setColor(QPalette::AlternateBase, PANE_ALTERNATE);
    pal.setColor(QPalette::PlaceholderText, UiColours::DIM_TEXT);
    content->setPalette(pal);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(6, 6, 6, 6);

    auto* top = new QHBoxLayout;
    folderLabel = new QLabel(content);
    folderLabel->setMinimumWidth(60);
    // With its own width ignored, a long path cannot force the whole pane to be wide; the tooltip
    // still holds the full path.
    folderLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    chooseButton = new QPushButton(QCoreApplication::translate("LibraryPane", "Choose Folder..."), content);
    connect(chooseButton, &QPushButton::clicked, this, &LibraryPane::chooseFolder);
    top->addWidget(folderLabel, 1);
    top->addWidget(chooseButton);
    layout->addLayout(top);

    filter = new QLineEdit(content);
    filter->setPlaceholderText(QCoreApplication::translate("LibraryPane", "Filter by name"));
    filter->setClearButtonEnabled(true);
    layout->addWidget(filter);

    model = new LibraryModel(this);
    proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(model);
    proxy->setFilterKeyColumn(LibraryModel::NameColumn);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    // The proxy keeps this order by itself, so files that the scanner finds later are slotted in
    // by name.
    proxy->sort(LibraryModel::NameColumn);
    connect(filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The text is matched literally, so characters such as dots and brackets have no special
        // meaning in the filter.
        proxy->setFilterFixedString(text);
        showCount();
    });

    view = new LibraryView(content);
    view->setModel(proxy);
    view->setFont(UiFonts::sourceCodePro());
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(LibraryModel::PlayColumn, QHeaderView::Fixed);
    view->header()->setSectionResizeMode(LibraryModel::NameColumn, QHeaderView::Stretch);
    // Fixed widths: a column sized to its contents measures every row again at each change, thousands of
    // them.
    view->header()->setSectionResizeMode(LibraryModel::LengthColumn, QHeaderView::Fixed);
    view->header()->setSectionResizeMode(LibraryModel::OverviewColumn, QHeaderView::Fixed);
    view->setColumnWidth(LibraryModel::PlayColumn, 28);
    view->setColumnWidth(LibraryModel::OverviewColumn, OVERVIEW_WIDTH);
    view->setColumnWidth(LibraryModel::LengthColumn,
                         view->fontMetrics().horizontalAdvance(QStringLiteral("00:00.0")) + 16);
    connect(view, &QAbstractItemView::clicked, this, &LibraryPane::clicked);
    connect(view, &LibraryView::loadMenuRequested, this, &LibraryPane::showLoadMenu);
    connect(view, &LibraryView::playRequested, this,
            [this](const QModelIndex& index) { togglePlay(index.data(LibraryModel::PathRole).toString()); });
    connect(view, &LibraryView::loopDropped, this,
            [this](int preset, int loop) { saveLoopHere(preset, loop); });
    layout->addWidget(view, 1);

    status = new QLabel(content);
    status->setWordWrap(true);
    layout->addWidget(status);
    setWidget(content);

    scanner = new LibraryScanner(this);
    reader = new LibraryReader(OVERVIEW_WIDTH - 6, this);
    // Links the delegate's painting to the reader: askForOverview calls this, and the answer comes
    // back through overviewReady into setOverview.
    model->overviewWanted = [this](const LibraryFile& f) { reader->requestOverview(f); };
    connect(scanner, &LibraryScanner::found, this, [this](const QVector<LibraryFile>& files) {
        // The rows must exist before lengths are requested, as setLengths finds its rows by path
        // and drops the ones it does not know. Lengths are requested for every file, unlike
        // overviews, which wait until a row is painted.
        model->add(files);
        for (const LibraryFile& f : files)
            reader->requestLength(f);
        showCount();
    });
    connect(scanner, &LibraryScanner::finished, this, [this](int) {
        // Cleared before showCount, which would otherwise still write the "so far" text.
        listing_ = false;
        showCount();
        emit listed();
    });
    connect(scanner, &LibraryScanner::failed, this, [this](const QString& reason) {
        listing_ = false;
        // Removes the rows of a listing that broke off, so a partial list does not stand next to
        // the failure message. The listed signal is sent in this case too, so a listener is not
        // left waiting.
        model->clear();
        status->setText(reason);
        emit listed();
    });
    connect(reader, &LibraryReader::lengthsReady, model, &LibraryModel::setLengths);
    connect(reader, &LibraryReader::overviewReady, model, &LibraryModel::setOverview);

    // A folder that changes or goes away is listed again, once things have settled.
    watcher_ = new QFileSystemWatcher(this);
    changed_ = new QTimer(this);
    // Each change starts the timer afresh, so a burst gives one refresh: changes at 0, 100 and 250
    // ms lead to a single listing at 550 ms.
    changed_->setSingleShot(true);
    changed_->setInterval(300);
    connect(changed_, &QTimer::timeout, this, &LibraryPane::refresh);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, changed_, qOverload<>(&QTimer::start));

    // Must come last: it starts a scan and so needs the labels, the watcher, the reader and the
    // signal connections made above.
    setFolder(QSettings().value(QLatin1String(FOLDER_SETTING), defaultFolder()).toString());
}

LibraryPane::~LibraryPane() {
    // The callback uses reader, which is deleted below, so it is taken away first.
    model->overviewWanted = {};
    // The threads stop before the model they feed goes.
    delete scanner;
    scanner = nullptr;
    delete reader;
    reader = nullptr;
}

// Makes a folder the one shown: stores it, labels it, watches it and lists it. A folder that does
// not exist is still kept and scanned, so a missing drive does not lose the setting, but it is not
// watched.
void LibraryPane::setFolder(const QString& folder) {
    folder_ = QDir::cleanPath(folder);
    // Only a change is written: writing the settings file waits for the disk.
    QSettings settings;
    // On a first run nothing is stored yet, so the default folder is written.
    if (settings.value(QLatin1String(FOLDER_SETTING)).toString() != folder_)
        settings.setValue(QLatin1String(FOLDER_SETTING), folder_);
    folderLabel->setText(QDir::toNativeSeparators(folder_));
    folderLabel->setToolTip(QDir::toNativeSeparators(folder_));
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    if (QFileInfo(folder_).isDir()) watcher_->addPath(folder_);
    refresh();
}

void LibraryPane::chooseFolder() {
    const QString chosen = Dialogs::current().existingFolder(
        &window_, QCoreApplication::translate("LibraryPane", "Loop Library Folder"), folder_);
    // An empty answer means no folder was chosen, and the present one stays.
    if (!chosen.isEmpty()) setFolder(chosen);
}

void LibraryPane::refresh() {
    // QFileSystemWatcher drops a folder that is deleted, so one that has come back must be added
    // again before its changes are noticed.
    if (watcher_->directories().isEmpty() && QFileInfo(folder_).isDir()) watcher_->addPath(folder_);
    reader->clear();
    // The found signal only appends, so without this a refresh would list the files twice.
    model->clear();
    listing_ = true;
    status->setText(
        QCoreApplication::translate("LibraryPane", "Reading %1...").arg(QDir::toNativeSeparators(folder_)));
    scanner->scan(folder_);
}

bool LibraryPane::isIdle() const {
    // Listing alone is not enough, as lengths and overviews may still be on their way after the
    // last file is found.
    return !listing_ && reader->isIdle();
}

void LibraryPane::showCount() {
    if (listing_) {
        status->setText(QCoreApplication::translate("LibraryPane", "Reading %1... %2 files so far")
                            .arg(QDir::toNativeSeparators(folder_))
                            .arg(model->rowCount()));
        return;
    }
    // The model counts all files and the proxy those that pass the filter, which leads to texts
    // such as "12 of 340 audio files". An empty folder is tested first, because there both counts
    // are 0 and would match.
    const int all = model->rowCount(), shown = proxy->rowCount();
    if (all == 0) {
        status->setText(QCoreApplication::translate("LibraryPane", "No audio files in %1")
                            .arg(QDir::toNativeSeparators(folder_)));
    } else if (shown == all) {
        status->setText(all == 1 ? QCoreApplication::translate("LibraryPane", "1 audio file")
                                 : QCoreApplication::translate("LibraryPane", "%1 audio files").arg(all));
    } else {
        status->setText(
            QCoreApplication::translate("LibraryPane", "%1 of %2 audio files").arg(shown).arg(all));
    }
}

// Builds the menu that loads one file into a loop of a preset. The caller decides when it is shown
// and deleted; the parent only owns it until then.
QMenu* LibraryPane::loadMenu(const QString& path, QWidget* parent) {
    auto* menu = new QMenu(parent);
    const QString file = QFileInfo(path).fileName();
    menu->setTitle(QCoreApplication::translate("LibraryPane", "Load %1 Into").arg(file));
    menu->setAccessibleName(menu->title());
    for (PresetBox* box : window_.presetBoxes) {
        LPresetAudioWidget* audio = box->audioWidget;
        LoadButton* const buttons[] = {audio->toLoop1Load, audio->toLoop2Load};
        // A preset is left out only when neither loop can be loaded. If one can, both are listed
        // and the other is greyed out with the button's own tooltip.
        if (!buttons[0]->isEnabled() && !buttons[1]->isEnabled()) continue;
        // An untitled preset shows its number only.
        const Preset& p = *box->preset;
        const bool untitled = p.presetTitle == QStringLiteral("Preset %1").arg(p.presetNum);
        QMenu* preset =
            menu->addMenu(untitled ? QCoreApplication::translate("LibraryPane", "Preset %1").arg(p.presetNum)
                                   : QCoreApplication::translate("LibraryPane", "Preset %1 \"%2\"")
                                         .arg(p.presetNum)
                                         .arg(p.presetTitle));
        for (LoadButton* button : buttons) {
            QAction* loop = preset->addAction(
                QCoreApplication::translate("LibraryPane", "Loop &%1").arg(button->loopNum));
            loop->setEnabled(button->isEnabled());
            if (!button->isEnabled()) loop->setToolTip(button->toolTip());
            // The load runs from the event loop after the menu has closed. By then the button may
            // have been destroyed or disabled, so it is held weakly and tested again before
            // loading.
            const QPointer<LoadButton> target(button);
            // Once the menu has closed: the load asks its own questions.
            connect(loop, &QAction::triggered, this, [target, path] {
                QTimer::singleShot(0, target, [target, path] {
                    if (target && target->isEnabled()) target->loadLoop(path);
                });
            });
        }
    }
    // An empty menu would not appear at all; a disabled entry tells the user why there is nothing
    // to choose.
    if (menu->isEmpty())
        menu->addAction(QCoreApplication::translate("LibraryPane", "No preset takes audio"))
            ->setEnabled(false);
    return menu;
}

void LibraryPane::showLoadMenu(const QModelIndex& index, const QPoint& globalPos) {
    const QString path = index.data(LibraryModel::PathRole).toString();
    if (path.isEmpty()) return;
    // At most one load menu is open, so an earlier one goes before the next is built.
    if (openLoadMenu) openLoadMenu->close();
    openLoadMenu = loadMenu(path, view);
    // popup returns at once and does not wait for a choice, so the menu has to delete itself when
    // it closes.
    openLoadMenu->setAttribute(Qt::WA_DeleteOnClose);
    openLoadMenu->popup(globalPos);
}

void LibraryPane::clicked(const QModelIndex& index) {
    // Clicks in the other columns only select the row.
    if (index.column() != LibraryModel::PlayColumn) return;
    togglePlay(index.data(LibraryModel::PathRole).toString());
}

void LibraryPane::togglePlay(const QString& path) {
    PreviewPlayer* player = window_.player;
    if (!player || path.isEmpty()) return;
    // Connected once, at the first use, since a connection per call would run the handler several
    // times for each change.
    if (!playerWatched_) {
        // The window makes its player after the pane.
        playerWatched_ = true;
        connect(player, &PreviewPlayer::playingChanged, this,
                [this, player] { model->setPlaying(player->playingFile()); });
    }
    // A second request for the file that is playing stops it; a request for another file goes
    // straight to playFile.
    if (player->playingFile() == path) {
        player->stop();
    } else if (!player->playFile(path) && !player->available()) {
        status->setText(player->unavailableReason());
    }
    // Asks the player instead of assuming path, because playFile may have failed.
    model->setPlaying(player->playingFile());
}

// Saves a loop as a WAV file in the pane's folder under a name not yet taken, and returns its
// path, or an empty string when nothing was saved. It is the end of a drop on the list, and uses
// the preset's own save button for the work.
QString LibraryPane::saveLoopHere(int presetNum, int loop) {
    PresetBox* box = window_.boxOf(presetNum);
    // The loop number is checked before it is used as a subscript: loops count from 1 and loopRec
    // from 0, so loop 2 is loopRec[1].
    if (!box || !box->audioWidget || (loop != 1 && loop != 2) || !box->preset->loopRec[std::size_t(loop - 1)])
        return QString();
    if (!QFileInfo(folder_).isDir()) {
        status->setText(
            QCoreApplication::translate("LibraryPane", "The folder %1 is not there; the loop was not saved.")
                .arg(QDir::toNativeSeparators(folder_)));
        return QString();
    }
    const QString title = box->preset->presetTitle.isEmpty()
                              ? QCoreApplication::translate("LibraryPane", "Preset %1").arg(presetNum)
                              : box->preset->presetTitle;
    const QString stem = SaveButton::safeFileName(
        QCoreApplication::translate("LibraryPane", "%1 loop %2").arg(title).arg(loop));
    const QDir dir(folder_);
    QString path = dir.filePath(stem + QStringLiteral(".wav"));
    // Existing files are not overwritten: if "Song loop 1.wav" is there, "Song loop 1 2.wav" is
    // tried, then "Song loop 1 3.wav", until a name is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 %2.wav").arg(stem).arg(n));
    SaveButton* save = loop == 1 ? box->audioWidget->fromLoop1Save : box->audioWidget->fromLoop2Save;
    save->saveLoop(path);
    // The path was free before the call, so a file there now shows that the save wrote something;
    // without one there is no message and no refresh.
    if (!QFileInfo::exists(path)) return QString();
    window_.statusBar()->showMessage(QCoreApplication::translate("LibraryPane", "Saved %1 loop %2 as %3")
                                         .arg(title)
                                         .arg(loop)
                                         .arg(QDir::toNativeSeparators(path)),
                                     15000);
    // Lists the new file now, without waiting for the watcher and its 300 ms delay.
    refresh();
    return path;
}

/*
 * Builds a dialog that lists changes as rows and keeps each change's id inside its row, so that a
 * selection can be turned back into an id. showEntries rebuilds the rows, the selection helpers
 * find the current row by that id, and selectionChanged keeps the button in step with them. The
 * put-back itself happens elsewhere: a click emits putBackRequested with the id, and an id of 0
 * stands for no selection.
 */
#include "HistoryWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Rows carry their id under this role in the TIME column; the code that writes it and the code
// that reads it must agree on both.
constexpr int ID_ROLE = Qt::UserRole;

// The words of the history's listing that the window shows in the user's language (the listing itself keeps
// them as they are: the terminal tool's --json gives them as data).
const char* const LISTING_WORDS[] = {
    QT_TRANSLATE_NOOP("HistoryWindow", "in effect"), QT_TRANSLATE_NOOP("HistoryWindow", "undone"),
    QT_TRANSLATE_NOOP("HistoryWindow", "redone"),    QT_TRANSLATE_NOOP("HistoryWindow", "cut off"),
    QT_TRANSLATE_NOOP("HistoryWindow", "settings"),
};

// Compares the whole text, so one that merely contains a listed word comes back untranslated.
QString shown(const QString& word) {
    for (const char* w : LISTING_WORDS)
        if (word == QLatin1String(w)) return QCoreApplication::translate("HistoryWindow", w);
    return word;
}

} // namespace

HistoryWindow::HistoryWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Card History"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    list = new QTreeWidget(this);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHeaderLabels({tr("Time"), tr("Presets"), tr("State"), tr("What")});
    list->header()->setStretchLastSection(true);
    layout->addWidget(list);

    note = new QLabel(this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    putBackButton = buttons->addButton(tr("Put Back As Before"), QDialogButtonBox::ActionRole);
    putBackButton->setToolTip(
        tr("Put every preset the selected change touched back as it was before that change"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(putBackButton, &QPushButton::clicked, this, [this] {
        // An id of 0 means that no row is selected, so nothing is emitted.
        if (const qint64 id = selectedChange()) emit putBackRequested(id);
    });
    connect(list, &QTreeWidget::itemSelectionChanged, this, &HistoryWindow::selectionChanged);
    resize(760, 420);
    selectionChanged();
}

void HistoryWindow::showEntries(const std::vector<history::Entry>& entries) {
    // Read before clear() destroys the rows that hold the ids.
    const qint64 selected = selectedChange();
    list->clear();
    for (const history::Entry& e : entries) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(TIME, history::timeText(e.change));
        item->setText(PRESETS, shown(history::presetsText(e.change)));
        item->setText(STATE, shown(history::stateText(e.state)));
        item->setText(WHAT, e.change.words);
        item->setToolTip(WHAT, e.change.words);
        item->setData(TIME, ID_ROLE, e.change.id);
    }
    // WHAT is left out because the last section stretches over the remaining width.
    for (int c = TIME; c < WHAT; ++c)
        list->resizeColumnToContents(c);
    note->setText(entries.empty() ? tr("This computer has made no change to the card yet.") : QString());
    note->setVisible(entries.empty());
    // If the remembered change is no longer listed, this selects nothing and the test below falls
    // back to the newest.
    if (selected) selectChange(selected);
    if (!selectedChange() && list->topLevelItemCount() > 0) {
        // Entries arrive oldest first, so with three rows the newest is at index 2.
        QTreeWidgetItem* newest = list->topLevelItem(list->topLevelItemCount() - 1);
        list->setCurrentItem(newest);
        list->scrollToItem(newest);
    }
    // Sets the button from the final selection, whichever signals the refill raised; an empty list
    // leaves it disabled.
    selectionChanged();
}

qint64 HistoryWindow::selectedChange() const {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? 0 : items.first()->data(TIME, ID_ROLE).toLongLong();
}

// An id that is not listed leaves the selection as it was.
void HistoryWindow::selectChange(qint64 id) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->data(TIME, ID_ROLE).toLongLong() == id) {
            list->setCurrentItem(item);
            list->scrollToItem(item);
            return;
        }
    }
}

void HistoryWindow::selectionChanged() {
    putBackButton->setEnabled(selectedChange() != 0);
}

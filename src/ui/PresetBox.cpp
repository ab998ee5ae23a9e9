#include "PresetBox.h"

#include "LController.h"
#include "LPresetAudioWidget.h"
#include "Log.h"
#include "LoopOverviewWidget.h"
#include "MeasureMidi.h"
#include "Preset.h"
#include "UiFonts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>

#include <algorithm>

PresetBox::EraseConfirmHook PresetBox::eraseConfirmHook;

PresetBox::PresetBox(Preset* preset, QWidget* parent) : QWidget(parent), preset(preset) {
    grid = new QGridLayout(this);
    group = new QGroupBox(preset->presetTitle.toUpper(), this);
    group->setStyleSheet(QStringLiteral("QGroupBox:title {color: #91CA64;}QGroupBox { border: 0px;}"));
#if defined(Q_OS_MACOS)
    group->setFont(QFont(UiFonts::SOURCE_CODE_PRO, 18));
#else
    group->setFont(QFont(UiFonts::SOURCE_CODE_PRO, 12));
#endif
    grid->addWidget(group);
    column = new QVBoxLayout(group);
    row = new QHBoxLayout;
    column->addLayout(row);

    audioWidget = new LPresetAudioWidget(preset, false, group);
    row->addWidget(audioWidget);
    audioWidget->setButtonsEnabled();

    measureMidi = new MeasureMidi(preset, 6, false, group);
    measureMidi->setMaximumWidth(350);
    row->addWidget(measureMidi);

    eraseButton = new QPushButton(QStringLiteral("Erase Audio %1").arg(preset->presetNum), group);
    eraseButton->setMaximumWidth(130);
    eraseButton->setFont(UiFonts::sourceCodePro());
    row->addWidget(eraseButton);

    overviewRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        loopOverviews[std::size_t(i)] = new LoopOverviewWidget(i + 1, group);
        overviewRow->addWidget(loopOverviews[std::size_t(i)]);
        showLoopFromPreset(i);
    }
    overviewRow->addStretch(1);
    column->addLayout(overviewRow);

    titleEditor = new QLineEdit(group);
    titleEditor->setObjectName(QStringLiteral("titleEditor"));
    titleEditor->setFont(group->font());
    titleEditor->hide();
    titleEditor->installEventFilter(this);
    group->installEventFilter(this);
    connect(titleEditor, &QLineEdit::returnPressed, this, [this] { finishRename(true); });
    connect(titleEditor, &QLineEdit::editingFinished, this, [this] {
        // Focus moving away keeps what was typed, as Enter does.
        if (titleEditor->isVisible()) finishRename(true);
    });

    // The erase first, then the buttons are re-evaluated whatever the answer was.
    connect(eraseButton, &QPushButton::clicked, this, &PresetBox::erasePresetAudio);
    connect(eraseButton, &QPushButton::clicked, audioWidget, &LPresetAudioWidget::updateAudioWidget);
}

void PresetBox::showTitle() {
    group->setTitle(preset->presetTitle.toUpper());
}

QRect PresetBox::titleRect() const {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

void PresetBox::beginRename() {
    if (preset->presetNum < 1) return;
    const QRect title = titleRect();
    titleEditor->setText(preset->presetTitle);
    titleEditor->setGeometry(title.x(), std::max(0, title.y() - 2), std::max(title.width() + 80, 220),
                             titleEditor->sizeHint().height());
    titleEditor->show();
    titleEditor->raise();
    titleEditor->selectAll();
    titleEditor->setFocus(Qt::OtherFocusReason);
}

void PresetBox::finishRename(bool accept) {
    if (!titleEditor->isVisible()) return;
    const QString text = titleEditor->text().trimmed();
    titleEditor->hide();
    if (accept && text != preset->presetTitle) renamePreset(text);
}

void PresetBox::renamePreset(const QString& title) {
    controller.guard(QStringLiteral("Problem Saving Settings"), [&] { preset->setPresetTitle(title); });
    showTitle();
}

QMenu* PresetBox::contextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent ? parent : this);
    QAction* rename = menu->addAction(QStringLiteral("Rename Preset..."));
    rename->setObjectName(QStringLiteral("renameAction"));
    connect(rename, &QAction::triggered, this, &PresetBox::beginRename);
    return menu;
}

void PresetBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = contextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool PresetBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == group && event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const QPoint at = mouse->position().toPoint();
#else
        const QPoint at = mouse->pos();
#endif
        if (mouse->button() == Qt::LeftButton && titleRect().adjusted(-4, -4, 4, 4).contains(at)) {
            beginRename();
            return true;
        }
    }
    if (watched == titleEditor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        finishRename(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PresetBox::showLoopFromPreset(int loopIndex) {
    LoopOverviewWidget* strip = loopOverviews.at(std::size_t(loopIndex));
    if (!preset->loopRec[std::size_t(loopIndex)] || !preset->slotData) {
        strip->showEmpty();
        return;
    }
    const std::uint32_t length = preset->slotData->rec("Loop").at(loopIndex).rec().u32("Length");
    strip->showPending(length / 2);
}

void PresetBox::erasePresetAudio() {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Erase %1").arg(preset->presetTitle),
                    QStringLiteral("THIS CANNOT BE UNDONE!\nERASE %1?").arg(preset->presetTitle),
                    QMessageBox::Yes | QMessageBox::No);
    box.setFont(UiFonts::sourceCodePro());
    const int answer = eraseConfirmHook ? eraseConfirmHook(box) : box.exec();
    if (answer == QMessageBox::Yes) {
        controller.guard(QStringLiteral("Erase Error"), [this] { controller.eraseAudio(preset); });
    } else {
        diskio::logf("Erasure Cancelled:%s", preset->presetTitle.toUtf8().constData());
    }
}

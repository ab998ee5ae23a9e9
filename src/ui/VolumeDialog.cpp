#include "VolumeDialog.h"

#include "Installation.h"
#include "UiFonts.h"
#include "UiImages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

VolumeDialog::VolumeDialog(QWidget* parent) : QDialog(parent) {
    setMinimumWidth(200);
    setWindowTitle(tr("Volume"));
    setWindowFlags(Qt::WindowStaysOnTopHint);

    QPalette pal = palette();
    pal.setBrush(QPalette::Window, UiImages::tile(QStringLiteral("Halvorn_Pattern_4"), QSize(521, 521)));
    setPalette(pal);
    setStyleSheet(QStringLiteral("QGroupBox::title { padding-right: 10px;}"));

    auto* layout = new QVBoxLayout(this);
    group = new QGroupBox(titleFor(100).toUpper(), this);
    group->setFont(UiFonts::sourceCodePro());
    group->setStyleSheet(QStringLiteral("QGroupBox:title {color: #91CA64;}"));
    auto* grid = new QGridLayout(group);
    volSld = new QSlider(Qt::Horizontal, group);
    volSld->setStyleSheet(QStringLiteral("background:transparent;"));
    volSld->setRange(0, 100);
    volSld->setValue(100);
    grid->addWidget(volSld, 0, 0);
    layout->addWidget(group);

    loadButton = new QPushButton(tr("Load"), this);
    loadButton->setFont(UiFonts::sourceCodePro());
    layout->addWidget(loadButton);

    connect(volSld, &QSlider::valueChanged, this, [this](int v) { group->setTitle(titleFor(v)); });
    connect(loadButton, &QPushButton::clicked, this, &QDialog::accept);
}

QString VolumeDialog::titleFor(int sliderValue) {
    return tr("Loop Loading Volume: %1").arg(sliderValue / 100.0, 0, 'f', 2);
}

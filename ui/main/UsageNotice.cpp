#include "ui/main/UsageNotice.h"

#include "core/ProgramTexts.h"
#include "ui/Look.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace korvane;

UsageNotice::UsageNotice(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose); // closing frees the notice
    setWindowTitle(QString::fromUtf8(usage_notice::kCaption));
    setFixedSize(402, 312);
    SetBackground(*this, kWindowGrey);

    auto *heading = new QLabel(QString::fromUtf8(usage_notice::kHeading), this);
    heading->setGeometry(0, 0, 402, 30);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(WindowFont(14, true));
    heading->setStyleSheet(QStringLiteral("background: rgb(0,0,128); color: white;"));

    auto *maker = new QLabel(QString::fromUtf8(usage_notice::kMaker), this);
    maker->setGeometry(12, 36, 378, 18);
    maker->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *text = new QPlainTextEdit(QString::fromUtf8(usage_notice::kText), this);
    text->setGeometry(12, 58, 378, 206);
    text->setReadOnly(true);
    text->setFont(WindowFont(11));
    text->setFocusPolicy(Qt::NoFocus);

    confirmButton = new QPushButton(QString::fromUtf8(usage_notice::kConfirm), this);
    confirmButton->setGeometry(161, 274, 80, 28);
    confirmButton->setDefault(true);
    connect(confirmButton, &QPushButton::clicked, this, &UsageNotice::Confirm);

    if (parent) {
        const QRect over = parent->window()->geometry();
        move(over.center() - QPoint(width() / 2, height() / 2));
    }
}

void UsageNotice::Confirm() {
    close();
}

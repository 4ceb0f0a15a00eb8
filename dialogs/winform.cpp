#include "dialogs/winform.h"

#include "sound/sound.h"

#include <QLabel>
#include <QPushButton>

bool WinAnswer = false;

TWinForm::TWinForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WinForm"));
    setFixedSize(297, 225);
    setStyleSheet(QStringLiteral("QDialog { background: black; } QLabel { color: white; }"));
    auto *title = new QLabel(QStringLiteral("Congratulations - You Won!"), this);
    title->setGeometry(0, 40, 297, 40);
    title->setAlignment(Qt::AlignCenter);
    QFont large = title->font();
    large.setPointSize(16);
    large.setItalic(true);
    title->setFont(large);
    auto *question = new QLabel(QStringLiteral("Would you like to play another hand?"), this);
    question->setGeometry(0, 110, 297, 24);
    question->setAlignment(Qt::AlignCenter);
    auto *yes = new QPushButton(QStringLiteral("Yes"), this);
    yes->setObjectName(QStringLiteral("SpeedButton1"));
    yes->setGeometry(0, 194, 49, 31);
    auto *no = new QPushButton(QStringLiteral("No"), this);
    no->setObjectName(QStringLiteral("SpeedButton2"));
    no->setGeometry(249, 194, 48, 31);
    connect(yes, &QPushButton::clicked, this, &TWinForm::SpeedButton1Click);
    connect(no, &QPushButton::clicked, this, &TWinForm::SpeedButton2Click);
}

void TWinForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    setWindowTitle(QStringLiteral("Corvale"));
    PlayHiScoreSound();
}

void TWinForm::SpeedButton1Click() {
    WinAnswer = false;
    accept();
}

void TWinForm::SpeedButton2Click() {
    WinAnswer = true;
    accept();
}

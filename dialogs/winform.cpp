#include "dialogs/winform.h"
#include "dialogs/windowplace.h"

#include "dialogs/framebutton.h"
#include "dialogs/sharplabel.h"
#include "platform/desktop.h"
#include "resources/resourcestore.h"
#include "sound/sound.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

bool WinAnswer = false;

namespace {
// The resolution the form and its picture were laid out for.
constexpr int kDesignPixelsPerInch = 96;
} // namespace

TWinForm::TWinForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WinForm"));
    // Away from the design resolution the form grows with it, as its buttons'
    // places in FormActivate expect; the picture keeps its size, centred.
    setFixedSize(Scaled(297), Scaled(225));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setAlignment(Qt::AlignCenter);
    ShowSharpPicture(Image1, QStringLiteral("WINPICTURE"));

    SpeedButton1 = AddAnswerButton("SpeedButton1", QSize(Scaled(49), Scaled(31)));
    SpeedButton2 = AddAnswerButton("SpeedButton2", QSize(Scaled(50), Scaled(31)));
    SpeedButton1->setAccessibleName(QStringLiteral("Yes"));
    SpeedButton2->setAccessibleName(QStringLiteral("No"));
    setAccessibleDescription(
        QStringLiteral("Congratulations - You Won! Would you like to play another hand?"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TWinForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TWinForm::SpeedButton2Click);
}

int TWinForm::Scaled(int length) const {
    const int ppi = desktop().screen().pixelsPerInch;
    return ppi > 0 ? length * ppi / kDesignPixelsPerInch : length;
}

QToolButton *TWinForm::AddAnswerButton(const char *name, QSize size) {
    // Flat and captionless: it shows only a frame under the pointer, so the
    // player sees the picture's word beneath it.
    auto *button = new TFrameButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(size);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    font.setItalic(true);
    button->setFont(font);
    QPalette yellow = button->palette();
    yellow.setColor(QPalette::ButtonText, Qt::yellow);
    button->setPalette(yellow);
    return button;
}

void TWinForm::showEvent(QShowEvent *event) {
    CentreFrame(this, DesktopArea());
    QDialog::showEvent(event);
    FormActivate();
}

void TWinForm::FormActivate() {
    setWindowTitle(QStringLiteral("Corvale"));
    PlayHiScoreSound();
    if (desktop().screen().pixelsPerInch == kDesignPixelsPerInch) {
        SpeedButton1->move(0, 194);
        SpeedButton2->move(249, 194);
    } else {
        SpeedButton1->move(28, 214);
        SpeedButton2->move(277, 214);
    }
}

void TWinForm::SpeedButton1Click() {
    WinAnswer = false;
    accept();
}

void TWinForm::SpeedButton2Click() {
    WinAnswer = true;
    accept();
}

// The answers have no focus of their own, so that nothing is drawn over the
// picture; from the keyboard Y or Enter answers Yes and N answers No. Esc
// closes the dialog as its close button does.
void TWinForm::keyPressEvent(QKeyEvent *event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Y || key == Qt::Key_Return || key == Qt::Key_Enter))
        SpeedButton1->click();
    else if (plain && key == Qt::Key_N)
        SpeedButton2->click();
    else
        QDialog::keyPressEvent(event);
}

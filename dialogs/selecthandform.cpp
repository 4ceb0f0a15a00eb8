/*
 * A modal dialog that reads a hand number through the public Tag field. Showing it centres the
 * frame on the primary screen and fills the edit box from Tag. The arrows and the Up/Down keys
 * step a separate position counter through Step. OK parses the box back into Tag, while any reject
 * sets Tag to -1. ParseHandNumber is the one parser that both Step and OK use; when it fails, each
 * keeps the number it already had. Instance keeps a single dialog alive from call to call until it
 * is destroyed.
 */
#include "dialogs/selecthandform.h"
#include "dialogs/windowplace.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <limits>

// For example, " -$1F" loses its blank and its sign, and "$" switches to base 16, so "1F" reads as
// 31 and the result is -31.
bool ParseHandNumber(const QString &text, int *number) {
    QString rest = text;
    while (rest.startsWith(QLatin1Char(' ')))
        rest.remove(0, 1);
    bool negative = false;
    if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+'))) {
        negative = rest.startsWith(QLatin1Char('-'));
        rest.remove(0, 1);
    }
    int base = 10;
    // Only one prefix is removed, because of the break, so "$0x1" is rejected: its "x" is not a
    // hex digit.
    for (const char *prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.startsWith(QLatin1String(prefix))) {
            base = 16;
            rest.remove(0, int(qstrlen(prefix)));
            break;
        }
    }
    // Digits only from here: no second sign, prefix or trailing blank.
    if (rest.isEmpty())
        return false;
    // Checking each character here rejects a second sign, a blank after the digits or any other
    // character before the library conversion runs.
    for (QChar c : rest)
        if (!(c.isDigit() || (base == 16 && QStringLiteral("abcdefABCDEF").contains(c))))
            return false;
    bool ok = false;
    const qulonglong magnitude = rest.toULongLong(&ok, base);
    if (!ok)
        return false;
    // The negative limit is one larger, so "-0x80000000" gives the smallest int while "0x80000000"
    // fails.
    const qulonglong limit = negative ? 2147483648ull : 2147483647ull;
    if (magnitude > limit)
        return false;
    *number = negative ? int(-static_cast<long long>(magnitude)) : int(magnitude);
    return true;
}

TSelectHandForm::TSelectHandForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SelectHandForm"));
    setWindowTitle(QStringLiteral("Select Hand"));
    setFixedSize(227, 128);
    auto *bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(8, 8, 209, 77);
    Label1 = new QLabel(QStringLiteral("Hand Number:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    EditHandNumber = new QLineEdit(QStringLiteral("1"), this);
    EditHandNumber->setObjectName(QStringLiteral("EditHandNumber"));
    EditHandNumber->setGeometry(108, 36, 65, 21);
    EditHandNumber->setMaxLength(10);
    // The filter lets Up and Down step the number instead of moving the cursor.
    EditHandNumber->installEventFilter(this);
    // The arrows are one control and one stop in the tab order; the keys
    // step the number there as in the edit box.
    UpDownHandNumber = new QWidget(this);
    UpDownHandNumber->setObjectName(QStringLiteral("UpDownHandNumber"));
    UpDownHandNumber->setGeometry(173, 36, 15, 21);
    // The holder is reached only by Tab, and its buttons never take focus, so clicking an arrow
    // leaves focus in the edit box.
    UpDownHandNumber->setFocusPolicy(Qt::TabFocus);
    UpDownHandNumber->installEventFilter(this);
    UpButton = new QToolButton(UpDownHandNumber);
    UpButton->setArrowType(Qt::UpArrow);
    UpButton->setGeometry(0, 0, 15, 11);
    UpButton->setFocusPolicy(Qt::NoFocus);
    DownButton = new QToolButton(UpDownHandNumber);
    DownButton->setArrowType(Qt::DownArrow);
    DownButton->setGeometry(0, 11, 15, 10);
    DownButton->setFocusPolicy(Qt::NoFocus);
    // This has to follow the creation of the edit box and the arrow holder, because it may move
    // both.
    PlaceLabel();
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(35, 96, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(115, 96, 75, 25);
    setTabOrder(EditHandNumber, UpDownHandNumber);
    setTabOrder(UpDownHandNumber, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    connect(OKBtn, &QPushButton::clicked, this, &TSelectHandForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TSelectHandForm::CancelBtnClick);
    connect(UpButton, &QToolButton::clicked, this, [this] { Step(1); });
    connect(DownButton, &QToolButton::clicked, this, [this] { Step(-1); });
}

// QPointer becomes null once the dialog is deleted, and a new dialog is then made; parent counts
// only when a dialog is created.
TSelectHandForm &TSelectHandForm::Instance(QWidget *parent) {
    static QPointer<TSelectHandForm> instance;
    if (!instance)
        instance = new TSelectHandForm(parent);
    return *instance;
}

// The label ends 4 pixels before the edit box, in the form's place when its
// text fits there, further left when the font needs more room; the edit box
// and the arrows move right only if the bevel's margin is reached.
void TSelectHandForm::PlaceLabel() {
    // With the edit box at 108, a 60-pixel label goes to clamp(44,12,28)=28 and nothing shifts; a
    // 100-pixel label goes to 12 and the box and arrows shift 12+100+4-108=8 pixels right.
    Label1->adjustSize();
    constexpr int margin = 12, gap = 4;
    const int x = std::clamp(EditHandNumber->x() - gap - Label1->width(), margin, 28);
    Label1->move(x, 40);
    const int shift = std::max(0, x + Label1->width() + gap - EditHandNumber->x());
    EditHandNumber->move(EditHandNumber->x() + shift, EditHandNumber->y());
    UpDownHandNumber->move(UpDownHandNumber->x() + shift, UpDownHandNumber->y());
}

bool TSelectHandForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == EditHandNumber || watched == UpDownHandNumber)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The key is swallowed, and the text is selected again so that typing replaces it.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            if (watched == EditHandNumber)
                EditHandNumber->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSelectHandForm::showEvent(QShowEvent *event) {
    CentreFrame(this, ScreenArea());
    QDialog::showEvent(event);
    FormActivate();
}

void TSelectHandForm::FormActivate() {
    // The position counter is not reset here; Step reads the box first, so it starts from this
    // value.
    EditHandNumber->setText(QString::number(Tag));
    EditHandNumber->setFocus();
    EditHandNumber->selectAll();
}

// For example, box "7" and by=1 give 8, and box "0" with by=-1 gives 1; unreadable text steps the
// last position. OK applies no such bound.
void TSelectHandForm::Step(int by) {
    int shown = position;
    if (ParseHandNumber(EditHandNumber->text(), &shown))
        position = shown;
    position = qBound(1, position + by, 32535);
    EditHandNumber->setText(QString::number(position));
}

void TSelectHandForm::OKBtnClick() {
    // Unreadable text leaves Tag as it came in.
    int number = Tag;
    if (ParseHandNumber(EditHandNumber->text(), &number))
        Tag = number;
    accept();
}

void TSelectHandForm::CancelBtnClick() {
    reject();
}

// Esc and the window's close button reach this override too.
void TSelectHandForm::reject() {
    // Esc, Cancel and the close button all mean: deal nothing.
    Tag = -1;
    QDialog::reject();
}

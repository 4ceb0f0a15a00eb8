#include "dialogs/selecthandform.h"
#include "dialogs/windowplace.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <limits>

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
    for (QChar c : rest)
        if (!(c.isDigit() || (base == 16 && QStringLiteral("abcdefABCDEF").contains(c))))
            return false;
    bool ok = false;
    const qulonglong magnitude = rest.toULongLong(&ok, base);
    if (!ok)
        return false;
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
    auto *label = new QLabel(QStringLiteral("Hand Number:"), this);
    label->move(28, 40);
    EditHandNumber = new QLineEdit(QStringLiteral("1"), this);
    EditHandNumber->setObjectName(QStringLiteral("EditHandNumber"));
    EditHandNumber->setGeometry(108, 36, 65, 21);
    EditHandNumber->setMaxLength(10);
    UpButton = new QToolButton(this);
    UpButton->setArrowType(Qt::UpArrow);
    UpButton->setGeometry(173, 36, 15, 11);
    DownButton = new QToolButton(this);
    DownButton->setArrowType(Qt::DownArrow);
    DownButton->setGeometry(173, 47, 15, 10);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(35, 96, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(115, 96, 75, 25);
    setTabOrder(EditHandNumber, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    connect(OKBtn, &QPushButton::clicked, this, &TSelectHandForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TSelectHandForm::CancelBtnClick);
    connect(UpButton, &QToolButton::clicked, this, [this] { Step(1); });
    connect(DownButton, &QToolButton::clicked, this, [this] { Step(-1); });
}

TSelectHandForm &TSelectHandForm::Instance(QWidget *parent) {
    static QPointer<TSelectHandForm> instance;
    if (!instance)
        instance = new TSelectHandForm(parent);
    return *instance;
}

void TSelectHandForm::showEvent(QShowEvent *event) {
    CentreFrame(this, ScreenArea());
    QDialog::showEvent(event);
    FormActivate();
}

void TSelectHandForm::FormActivate() {
    EditHandNumber->setText(QString::number(Tag));
    EditHandNumber->setFocus();
    EditHandNumber->selectAll();
}

void TSelectHandForm::Step(int by) {
    int shown = position;
    if (ParseHandNumber(EditHandNumber->text(), &shown))
        position = shown;
    position = qBound(1, position + by, 32535);
    EditHandNumber->setText(QString::number(position));
}

void TSelectHandForm::OKBtnClick() {
    int number = Tag;
    if (ParseHandNumber(EditHandNumber->text(), &number))
        Tag = number;
    accept();
}

void TSelectHandForm::CancelBtnClick() {
    reject();
}

void TSelectHandForm::reject() {
    // Esc, Cancel and the close button all mean: deal nothing.
    Tag = -1;
    QDialog::reject();
}

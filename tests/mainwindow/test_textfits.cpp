// Every caption must fit the control that shows it, in the font the control
// really uses. The places of the forms were measured for another font; this
// catches any text that outgrew them. The program is run at scale 1 and 2.

#include "dialogs/aboutform.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/peekform.h"
#include "dialogs/selecthandform.h"
#include "dialogs/winform.h"
#include "mainformfixture.h"
#include "model/card.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Strips mnemonic ampersands the way a button shows its caption: each && is parked as \x01, lone &
// are dropped, then the pair returns as one &, so "Save && &Quit" becomes "Save & Quit".
QString Shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// A caption of several lines needs only its longest line to fit; an empty text gives 0.
int Needed(const QFontMetrics &metrics, const QString &text) {
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room a control leaves its text.
int Room(QWidget *widget) {
    // A label's room is its contents width less both margins and any positive indent; a negative
    // indent counts as none.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const int indent = label->indent() > 0 ? label->indent() : 0;
        return label->contentsRect().width() - 2 * label->margin() - indent;
    }
    // Check boxes and radio buttons ask the style for the text part beside the indicator, given an
    // option built from the widget and its text.
    QStyleOptionButton option;
    option.initFrom(widget);
    option.text = static_cast<QAbstractButton *>(widget)->text();
    if (qobject_cast<QCheckBox *>(widget))
        return widget->style()
            ->subElementRect(QStyle::SE_CheckBoxContents, &option, widget)
            .width();
    if (qobject_cast<QRadioButton *>(widget))
        return widget->style()
            ->subElementRect(QStyle::SE_RadioButtonContents, &option, widget)
            .width();
    // Anything not a label reaches here as a button, since Clipped passes only labels and
    // QAbstractButton subclasses; a button with an icon loses the icon width plus 4.
    auto *button = static_cast<QAbstractButton *>(widget);
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (qobject_cast<QPushButton *>(widget))
        return widget->style()
                   ->subElementRect(QStyle::SE_PushButtonContents, &option, widget)
                   .width() -
               icon;
    return widget->contentsRect().width() - icon;
}

// How much of the widget's width its parents and the siblings stacked above
// it hide: text there is cut off even when the widget itself is wide enough.
int HiddenWidth(QWidget *widget, QWidget *top) {
    // seen is cut to every ancestor's rectangle, and siblings later in the children list, which
    // paint over earlier ones, cut its right edge when they start right of its left edge. A widget
    // at x 10, 100 wide, under a sibling starting at x 80 keeps 70 visible, so 30 is hidden.
    const QRect whole(widget->mapTo(top, QPoint(0, 0)), widget->size());
    QRect seen = whole;
    for (QWidget *w = widget; w != top; w = w->parentWidget()) {
        QWidget *parent = w->parentWidget();
        seen &= QRect(parent->mapTo(top, QPoint(0, 0)), parent->size());
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            auto *above = qobject_cast<QWidget *>(siblings[i]);
            if (!above || !above->isVisibleTo(top) || above->isWindow())
                continue;
            const QRect cover(above->mapTo(top, QPoint(0, 0)), above->size());
            if (cover.intersects(seen) && cover.left() > seen.left())
                seen.setRight(std::min(seen.right(), cover.left() - 1));
        }
    }
    // A widget covered entirely hides its whole width.
    return seen.isEmpty() ? whole.width() : whole.width() - seen.width();
}

// Every visible label and button of top whose text is wider than its room.
QStringList Clipped(QWidget *top) {
    QStringList clipped;
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(top))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Wrapped labels reflow and picture labels show no text, so neither is measured; label
            // text is taken as it stands, button text without its ampersands.
            if (label->wordWrap() || !label->pixmap().isNull())
                continue;
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = Shown(button->text());
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        const int needed = Needed(widget->fontMetrics(), text);
        // The hidden part comes off the room, so a wide widget half covered by a sibling still
        // fails.
        const int room = Room(widget) - HiddenWidth(widget, top);
        // Each failure reads as the object name, the quoted text, then needed > room, so a failing
        // comparison names every offender with its numbers.
        if (needed > room)
            clipped << QStringLiteral("%1 \"%2\": %3 > %4")
                           .arg(widget->objectName(), text)
                           .arg(needed)
                           .arg(room);
    }
    return clipped;
}

} // namespace

class TextFitsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MainFormFixture> f;

private slots:
    // Each test gets a fresh fixture with the main window shown, so every dialog is parented to a
    // live form; cleanup drops it afterwards.
    void init() {
        f = std::make_unique<MainFormFixture>();
        f->Show();
    }
    void cleanup() { f.reset(); }

    void theMainWindow() { QCOMPARE(Clipped(f->form.get()), QStringList()); }

    void theOptionsDialogOnEachPageAndType() {
        TOptionsDialogForm dialog(f->form.get());
        dialog.show();
        QStringList clipped;
        // Each background page is checked with each of the four types clicked in turn; a caption
        // clipped in several combinations is listed once after removeDuplicates.
        for (int page = 0; page < dialog.pageBackground->count(); ++page) {
            dialog.pageBackground->setCurrentIndex(page);
            for (QRadioButton *type : {dialog.RadioButtonSolid, dialog.RadioButtonWallpaper,
                                       dialog.RadioButtonBitmap, dialog.RadioButtonGradient}) {
                type->click();
                clipped << Clipped(&dialog);
            }
        }
        clipped.removeDuplicates();
        QCOMPARE(clipped, QStringList());
    }

    void theSelectHandDialog() {
        TSelectHandForm dialog(f->form.get());
        dialog.Tag = 2147483647;
        dialog.show();
        QCOMPARE(Clipped(&dialog), QStringList());
    }

    void theAboutBox() {
        TAboutForm dialog(f->form.get());
        f->fake.version.legalCopyright =
            QStringLiteral("Copyright \u00A9 2001-2026 Brenlow. All rights reserved.");
        dialog.show();
        QCOMPARE(Clipped(&dialog), QStringList());
    }

    void theWonDialog() {
        TWinForm dialog(f->form.get());
        dialog.show();
        QCOMPARE(Clipped(&dialog), QStringList());
    }

    void theDrawDialog() {
        // Three spades with values 0 to 2, face up, make the pile handed to the dialog.
        TCardPile handOver;
        for (int i = 0; i < 3; ++i)
            handOver.AddCard(new TCard(FS_SPADES, static_cast<_CardValue>(i), 1));
        // The pointers are copied first so they can be deleted once the dialog's block has closed
        // and the dialog is gone.
        const QList<TCard *> cards = handOver.Cards;
        int result = 0;
        {
            TPeekForm dialog(f->form.get(), handOver, result);
            dialog.Tag = 1;
            dialog.show();
            QCOMPARE(Clipped(&dialog), QStringList());
        }
        qDeleteAll(cards);
    }
};

QTEST_MAIN(TextFitsTest)
#include "test_textfits.moc"

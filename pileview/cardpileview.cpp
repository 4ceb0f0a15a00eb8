/*
 * Paints one pile as a widget: ComposeImage builds an offscreen image of background, optional
 * frame, and cards or empty-pile mark at the screen's pixel ratio, and paintEvent copies it over
 * the widget and adds the keyboard focus frame. Mouse handlers hit-test against the fan layout,
 * remember the card under a left press, and pass every event on as signals carrying the view,
 * leaving game decisions to whoever listens. The pile lives and dies with the view, but its cards
 * outlive it. The shared pile marks and the accessibility factory are set up on first construction
 * only.
 */
#include "pileview/cardpileview.h"

#include "model/imagelist.h"
#include "model/pilemarks.h"
#include "pileview/pileaccessible.h"
#include "resources/tiles.h"

#include <QAccessible>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

// Making the pile reseeds the shared generator from the clock.
TCardPileView::TCardPileView(QWidget *owner) : QWidget(owner), CardPile(new TCardPile(this)) {
    resize(TCard::CardWidth(), TCard::CardHeight());
    // The view covers its whole area, so the parent need not paint behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Builds the shared mark list only once; later views reuse it at the card size of that moment.
    LoadPileBitmaps();
    TPileViewAccessible::Install();
}

void TCardPileView::Repaint() {
    // repaint paints before returning, unlike update, so each step of a move is seen.
    repaint();
    if (QAccessible::isActive()) {
        // The description is the pile in words, so screen readers are told to read it again after
        // each change.
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

TCardPileView::~TCardPileView() {
    // Empty(false) drops the references without deleting them, since the pile never owns its
    // cards.
    CardPile->Empty(false);
    delete CardPile;
}

void TCardPileView::LoadPileBitmaps() {
    ::LoadPileBitmaps();
}

QImage TCardPileView::ComposeImage(qreal ratio) const {
    // Sized in device pixels: a 71x96 view at ratio 2 gives a 142x192 image, and the ratio set on
    // it lets all drawing below use view pixels.
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter canvas(&image);
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintBackground(canvas);
    if (IsBordered) {
        // An etched frame, drawn first so cards at the edge cover it.
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QColor(0, 0, 0));
        // The black rectangle at 0,0 and the grey one a pixel lower and to the right give a
        // two-tone etched edge.
        canvas.drawRect(0, 0, width() - 2, height() - 2);
        canvas.setPen(QColor(128, 128, 128));
        canvas.drawRect(1, 1, width() - 2, height() - 2);
    }
    PaintCards(canvas);
    return image;
}

void TCardPileView::PaintBackground(QPainter &canvas) const {
    const QRect area(0, 0, width(), height());
    if (BackgroundMode == FS_BITMAP && BackgroundBitmap) {
        // The window colour goes down first, under any part the picture or tiles leave uncovered.
        canvas.fillRect(area, palette().color(QPalette::Window));
        if (BackgroundBitmap->isNull() && BackgroundTile && !BackgroundTile->isNull()) {
            // Laid from the client area's corner, as the picture will be.
            DrawTilesFromCorner(canvas, area, *BackgroundTile, pos());
            return;
        }
        // The table picture may be finer than the view's pixels.
        const qreal scale = BackgroundBitmap->devicePixelRatio();
        // The source is the part of the picture under this view, in its device pixels: a view at
        // 100,50 sized 71x96 on a picture of ratio 2 takes 200,100,142,192.
        canvas.drawImage(QRectF(area), *BackgroundBitmap,
                         QRectF(x() * scale, y() * scale, width() * scale, height() * scale));
        return;
    }
    // Also reached in bitmap mode when no picture is set.
    canvas.fillRect(area, palette().color(QPalette::Window));
}

void TCardPileView::PaintCards(QPainter &canvas) const {
    const int n = static_cast<int>(CardPile->Cards.size());
    if (n == 0) {
        // FS_BLANK shows only the background.
        const int mark = State == FS_RECYCLE   ? 0
                         : State == FS_EMPTY   ? 1
                         : State == FS_LATTICE ? 2
                                               : -1;
        if (mark >= 0 && PileBitmaps)
            PileBitmaps->Draw(canvas, QPoint(0, 0), mark);
        return;
    }
    if (NumVisibleCards < 0) {
        // A negative NumVisibleCards fans every card from the origin at i times the offsets.
        for (int i = 0; i < n; ++i)
            CardPile->Cards.at(i)->DrawCardOnCanvas(
                QPoint(static_cast<int>(i * XOffset), static_cast<int>(i * YOffset)), canvas);
        return;
    }
    int hidden = n - NumVisibleCards;
    // With more cards than NumVisibleCards, only the topmost hidden card is drawn, at the origin,
    // standing for the stack beneath it.
    if (hidden > 0)
        CardPile->Cards.at(hidden - 1)->DrawCardOnCanvas(QPoint(0, 0), canvas);
    else
        hidden = 0;
    // The hidden offsets are truncated to whole pixels and apply only when cards are hidden: 10
    // cards, 3 visible, XOffset 2.5 and XOffsetHidden 1.7 put card 6 at x 0, then cards 7, 8 and 9
    // at x 1, 3 and 6.
    const float dx = hidden > 0 ? static_cast<float>(static_cast<int>(XOffsetHidden)) : 0.0f;
    const float dy = hidden > 0 ? static_cast<float>(static_cast<int>(YOffsetHidden)) : 0.0f;
    for (int i = hidden; i < n; ++i) {
        const int x = static_cast<int>((i - hidden) * XOffset + dx);
        const int y = static_cast<int>((i - hidden) * YOffset + dy);
        CardPile->Cards.at(i)->DrawCardOnCanvas(QPoint(x, y), canvas);
    }
}

void TCardPileView::paintEvent(QPaintEvent *) {
    if (!isVisible())
        return;
    const QImage composed = ComposeImage();
    QPainter painter(this);
    // Source mode replaces the widget's pixels outright, matching the opaque-paint attribute set
    // in the constructor.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, composed);
    // The focus frame is painted here rather than in ComposeImage, so a composed image never
    // includes it.
    if (!focusFrame.isNull())
        PaintFocusFrame(painter);
}

void TCardPileView::SetFocusFrame(const QRect &frame) {
    // An unchanged frame causes neither a repaint nor a focus event.
    if (frame == focusFrame)
        return;
    focusFrame = frame;
    update();
    // A screen reader follows the keyboard to the framed pile.
    if (!frame.isNull() && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void TCardPileView::PaintFocusFrame(QPainter &painter) const {
    // Yellow inside black reads on every table colour and on the cards.
    const QRect outer = focusFrame.intersected(rect());
    // The frame is clipped to the widget, then drawn as a black edge, a yellow band inset two
    // pixels and a black inner line inset three; the -1 adjustments keep the one-pixel pens inside
    // the rectangle.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::yellow, 2));
    painter.drawRect(outer.adjusted(2, 2, -2, -2));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(outer.adjusted(3, 3, -4, -4));
}

void TCardPileView::HitTest(int x, int y) {
    ClickedCard = nullptr;
    const int width = TCard::CardWidth();
    const int height = TCard::CardHeight();
    // Searching from the last card down finds the topmost of overlapping cards; positions are i
    // times XOffset and YOffset, as the full fan lays them out.
    for (qsizetype i = CardPile->Cards.size() - 1; i >= 0; --i) {
        const int left = static_cast<int>(i * XOffset);
        const int top = static_cast<int>(i * YOffset);
        if (left <= x && x < left + width && top <= y && y < top + height) {
            ClickedCard = CardPile->Cards.at(i);
            // GraspPoint is the press relative to the card's top-left corner; when nothing is hit
            // ClickedCard stays null and GraspPoint keeps its old value.
            GraspPoint = QPoint(x - left, y - top);
            return;
        }
    }
}

void TCardPileView::mousePressEvent(QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    // Only the left button hit-tests and arms a click; every button still gets MouseDown.
    if (event->button() == Qt::LeftButton) {
        HitTest(at.x(), at.y());
        leftPressed = true;
    }
    emit MouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
}

void TCardPileView::mouseMoveEvent(QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    emit MouseMove(this, event->modifiers(), at.x(), at.y());
}

void TCardPileView::mouseReleaseEvent(QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    // A click needs a left press on this view and a left release still inside it.
    const bool click = event->button() == Qt::LeftButton && leftPressed && rect().contains(at);
    // Cleared before MouseUp, so handlers find no press pending.
    if (event->button() == Qt::LeftButton)
        leftPressed = false;
    emit MouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
    // Click is emitted after MouseUp.
    if (click)
        emit Click(this);
}

void TCardPileView::mouseDoubleClickEvent(QMouseEvent *event) {
    // A fast second press is still a press and a click to this game.
    mousePressEvent(event);
    // A double click thus yields MouseDown, MouseUp, Click, MouseDown, DblClick, MouseUp, Click.
    if (event->button() == Qt::LeftButton)
        emit DblClick(this);
}

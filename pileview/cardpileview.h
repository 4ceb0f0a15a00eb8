#pragma once

#include "model/cardpile.h"

#include <QPixmap>
#include <QWidget>

class QImage;

// Shows one card pile as a fan or a small stack, or the pile's mark when it is
// empty, with the table's picture behind the cards. It paints only what its
// pile holds and never changes the pile itself.
class TCardPileView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(float XOffset MEMBER XOffset)
    Q_PROPERTY(float YOffset MEMBER YOffset)
    Q_PROPERTY(bool IsBordered MEMBER IsBordered)
    Q_PROPERTY(bool AllowDrag MEMBER AllowDrag)
    Q_PROPERTY(bool DragDelayed MEMBER DragDelayed)
    Q_PROPERTY(_PileBitmap State MEMBER State)
    Q_PROPERTY(_BackgroundType BackgroundMode MEMBER BackgroundMode)
    Q_PROPERTY(int NumVisibleCards MEMBER NumVisibleCards)
    Q_PROPERTY(float XOffsetHidden MEMBER XOffsetHidden)
    Q_PROPERTY(float YOffsetHidden MEMBER YOffsetHidden)
    Q_PROPERTY(int Tag MEMBER Tag)

public:
    // What an empty pile shows.
    enum _PileBitmap { FS_BLANK = 0, FS_RECYCLE = 1, FS_EMPTY = 2, FS_LATTICE = 3 };
    Q_ENUM(_PileBitmap)
    // How the area not covered by cards is painted.
    enum _BackgroundType { FS_NORMAL = 0, FS_BITMAP = 1 };
    Q_ENUM(_BackgroundType)

    explicit TCardPileView(QWidget *owner = nullptr);
    ~TCardPileView() override;

    float XOffset = 0.0f;
    float YOffset = 0.0f;
    bool IsBordered = false;
    bool AllowDrag = false;   // kept with the view; nothing is ever dragged
    bool DragDelayed = false; // kept with the view; no effect
    _PileBitmap State = FS_BLANK;
    _BackgroundType BackgroundMode = FS_NORMAL;
    int NumVisibleCards = -1; // -1 fans every card
    float XOffsetHidden = 0.0f;
    float YOffsetHidden = 0.0f;
    int Tag = 0;

    TCardPile *CardPile;
    // The table picture in the parent's client coordinates; not owned.
    const QImage *BackgroundBitmap = nullptr;
    // While that picture is still to be made, the tile it will be laid with
    // from the client area's corner, at one device pixel a pixel; not owned.
    const QPixmap *BackgroundTile = nullptr;
    // The card under the last left press, and where inside it the press was.
    TCard *ClickedCard = nullptr;
    QPoint GraspPoint;

    static void LoadPileBitmaps();
    // Paints at once, as the table changes card by card, and tells assistive
    // technology that the cards changed.
    void Repaint();
    // The keyboard's place on this view, framed on top of the picture; a null
    // rectangle (the start) draws nothing, so mouse play looks as it always did.
    QRect FocusFrame() const { return focusFrame; }
    void SetFocusFrame(const QRect &frame);
    // The control as it paints itself: background, frame, cards or mark, at
    // the pixel ratio of its screen. Layout stays in the view's own pixels;
    // a higher ratio only draws each of them finer.
    QImage ComposeImage() const { return ComposeImage(devicePixelRatio()); }
    QImage ComposeImage(qreal ratio) const;

signals:
    void MouseDown(TCardPileView *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                   int x, int y);
    void MouseMove(TCardPileView *sender, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(TCardPileView *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                 int y);
    void Click(TCardPileView *sender);
    void DblClick(TCardPileView *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void HitTest(int x, int y);
    void PaintBackground(QPainter &canvas) const;
    void PaintCards(QPainter &canvas) const;
    void PaintFocusFrame(QPainter &painter) const;

    bool leftPressed = false;
    QRect focusFrame;
};

using _PileBitmap = TCardPileView::_PileBitmap;
using _BackgroundType = TCardPileView::_BackgroundType;
using enum TCardPileView::_PileBitmap;
using enum TCardPileView::_BackgroundType;

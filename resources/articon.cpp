#include "resources/articon.h"

#include "resources/resourcestore.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <optional>

namespace {

QIcon IconOf(const QString &name, const QString &disabled, qreal ratio) {
    QIcon icon(QPixmap::fromImage(LoadSharpBitmapResource(name, ratio)));
    if (!disabled.isEmpty())
        icon.addPixmap(QPixmap::fromImage(LoadSharpBitmapResource(disabled, ratio)),
                       QIcon::Disabled);
    return icon;
}

// Hands every request to the icon of the plain pictures or, for screens of
// a higher ratio, to one of the finer pictures. Each is made when first
// needed, so that the icons of menus nobody has opened cost nothing at start.
class TArtIconEngine : public QIconEngine {
public:
    TArtIconEngine(const QString &resource, const QString &disabledResource)
        : name(resource), disabled(disabledResource) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        IconFor(ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return IconFor(1).pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        // `size` counts device pixels.
        return IconFor(scale).pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return IconFor(1).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return IconFor(1).availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("corvale-art"); }
    QIconEngine *clone() const override { return new TArtIconEngine(*this); }

private:
    const QIcon &IconFor(qreal ratio) {
        std::optional<QIcon> &icon = ratio > 1.0 ? fine : plain;
        if (!icon)
            icon = IconOf(name, disabled, ratio > 1.0 ? ratio : 1);
        return *icon;
    }

    QString name;
    QString disabled;
    std::optional<QIcon> plain;
    std::optional<QIcon> fine; // the finer pictures, once a screen wanted them
};

} // namespace

QIcon ArtIcon(const QString &name, const QString &disabled) {
    return QIcon(new TArtIconEngine(name, disabled));
}

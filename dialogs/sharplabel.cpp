#include "dialogs/sharplabel.h"

#include "resources/resourcestore.h"

#include <QEvent>
#include <QLabel>

namespace {

// Watches the label's paints: the first paint after a change of screen finds
// the picture at the wrong ratio and replaces it before the label draws it.
class TSharpPicture : public QObject {
public:
    explicit TSharpPicture(QLabel *shownOn) : QObject(shownOn), label(shownOn) {
        setObjectName(QStringLiteral("SharpPicture"));
        shownOn->installEventFilter(this);
    }

    void Show(const QString &shown) {
        name = shown;
        Refresh();
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == label && event->type() == QEvent::Paint &&
            !qFuzzyCompare(label->pixmap().devicePixelRatio(), label->devicePixelRatio()))
            Refresh();
        return false;
    }

private:
    void Refresh() {
        const qreal ratio = label->devicePixelRatio();
        QImage picture = LoadSharpBitmapResource(name, ratio);
        if (ratio > 1)
            picture = ImageAtRatio(picture, picture.deviceIndependentSize().toSize(), ratio);
        label->setPixmap(QPixmap::fromImage(picture));
    }

    QLabel *label;
    QString name;
};

} // namespace

void ShowSharpPicture(QLabel *label, const QString &name) {
    // One watcher per label, however often the picture is set.
    auto *watcher = static_cast<TSharpPicture *>(
        label->findChild<QObject *>(QStringLiteral("SharpPicture"), Qt::FindDirectChildrenOnly));
    if (!watcher)
        watcher = new TSharpPicture(label);
    watcher->Show(name);
}

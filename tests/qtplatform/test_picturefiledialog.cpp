/*
 * Tests the picture chooser. Its static Thumbnail must fit a picture into a 160-pixel pane, must
 * never enlarge a small picture, and must return a null image for anything unreadable. The dialog
 * must be Qt's own, non-native one, with the given filters, a preview label fed by currentChanged,
 * and detail columns wide enough for their content. Every file is written into one temporary
 * folder that lives as long as the test object, so later tests can see files made by earlier data
 * rows.
 */
#include "qtplatform/picturefiledialog.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtEndian>
#include <QtTest>

namespace {

// A bitmap file header that claims width x height, with no pixels after it.
QByteArray BitmapHeader(qint32 width, qint32 height) {
    // The 54 bytes are the standard 14-byte bitmap file header followed by a 40-byte info header.
    // Offsets 18 and 22 hold the width and height, 26 the plane count and 28 the 24 bits per
    // pixel.
    QByteArray bytes(54, '\0');
    const auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<quint32>(width));
    put32(22, static_cast<quint32>(height));
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes;
}

} // namespace

class PictureFileDialogTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

    QString Make(const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        // QVERIFY cannot be used in a function that returns a value, so a failed write stops the
        // whole run instead.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        return file.fileName();
    }

    QString MakeImage(const QString &name, QSize size, const char *format) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = folder.filePath(name);
        if (!image.save(path, format))
            qFatal("cannot save %s", qPrintable(name));
        return path;
    }

private slots:
    void thumbnailsFitThePaneAndBadFilesGiveNone_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size"); // empty: no thumbnail
        QTest::newRow("wide picture")
            << MakeImage("wide.png", QSize(400, 200), "PNG") << QSize(160, 80);
        QTest::newRow("tall bitmap")
            << MakeImage("tall.bmp", QSize(90, 360), "BMP") << QSize(40, 160);
        QTest::newRow("small tile kept")
            << MakeImage("tile.jpg", QSize(90, 90), "JPG") << QSize(90, 90);
        QTest::newRow("not a picture") << Make("notes.bmp", "hello") << QSize();
        QTest::newRow("header claims a huge size")
            << Make("huge.bmp", BitmapHeader(100000, 100000)) << QSize();
        QTest::newRow("header claims a negative size")
            << Make("negative.bmp", BitmapHeader(-5, 0)) << QSize();
        // A 64x64 header at 24 bits promises 64*64*3 = 12288 pixel bytes, but none follow.
        QTest::newRow("truncated pixels") << Make("short.bmp", BitmapHeader(64, 64)) << QSize();
        QTest::newRow("a folder") << folder.path() << QSize();
        QTest::newRow("nothing") << QString() << QSize();
    }

    void thumbnailsFitThePaneAndBadFilesGiveNone() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage thumbnail = TPictureFileDialog::Thumbnail(path);
        // A null thumbnail is expected exactly when the row's size is the invalid default QSize().
        QCOMPARE(thumbnail.isNull(), !size.isValid());
        if (size.isValid())
            QCOMPARE(thumbnail.size(), size);
    }

    void theChooserIsOurOwnWithBothFiltersAndAPreview() {
        const QString picture = MakeImage("felt.png", QSize(300, 300), "PNG");
        TPictureFileDialog dialog(nullptr, QString(),
                                  "Bitmaps (*.bmp);;Pictures (*.bmp *.png *.jpg *.jpeg *.gif)");
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog.nameFilters(),
                 QStringList({"Bitmaps (*.bmp)", "Pictures (*.bmp *.png *.jpg *.jpeg *.gif)"}));
        // The first filter in the string is the one selected at start.
        QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("Bitmaps (*.bmp)"));
        dialog.setDirectory(folder.path());
        dialog.show();
        QVERIFY(dialog.Preview->isVisibleTo(&dialog));
        // The signal is emitted by hand, standing in for the user moving the selection.
        emit dialog.currentChanged(picture);
        QCOMPARE(dialog.Preview->pixmap().size(), QSize(160, 160));
        // notes.bmp holds the text "hello" from the data rows above, or is absent if those rows
        // did not run; either way the preview must be cleared.
        emit dialog.currentChanged(folder.filePath("notes.bmp"));
        QVERIFY(dialog.Preview->pixmap().isNull());
        // Names, sizes and dates are shown whole.
        auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(details);
        dialog.selectNameFilter("Pictures (*.bmp *.png *.jpg *.jpeg *.gif)");
        // The file model fills in its rows in the background, so this waits until the folder shows
        // rows before measuring columns.
        QTRY_VERIFY(details->model()->rowCount(details->rootIndex()) > 0);
        // Column 0 is not checked; each visible column after it must be at least as wide as its
        // size hint. sizeHintForColumn is protected in QTreeView, so it is called through the
        // public declaration in QAbstractItemView.
        for (int column = 1; column < details->header()->count(); ++column)
            if (!details->header()->isSectionHidden(column))
                QVERIFY2(details->header()->sectionSize(column) >=
                             static_cast<QAbstractItemView *>(details)->sizeHintForColumn(column),
                         qPrintable(QStringLiteral("column %1 is cut").arg(column)));
    }
};

QTEST_MAIN(PictureFileDialogTest)
#include "test_picturefiledialog.moc"

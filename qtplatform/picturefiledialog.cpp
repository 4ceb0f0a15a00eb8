/*
 * Builds Qt's own open dialog for one existing file and adds a preview label to its grid layout.
 * The preview refreshes whenever the current file changes and when the dialog is shown. Thumbnail
 * reads only the image header first, refuses oversized files or dimensions before decoding, and
 * scales large pictures down during the read.
 */
#include "qtplatform/picturefiledialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QTreeView>

namespace {

// Larger pictures are not worth decoding for a glance; a damaged header can
// claim any size at all.
constexpr int kLargestSide = 16384;
// 64 MiB; larger files are refused before their header is read.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

} // namespace

TPictureFileDialog::TPictureFileDialog(QWidget *parent, const QString &start, const QString &filter)
    : QFileDialog(parent, QString(), start) {
    setObjectName(QStringLiteral("PictureFileDialog"));
    // Only the non-native dialog has the grid layout and the treeView child that the code below
    // relies on.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters(filter.split(QStringLiteral(";;")));
    setViewMode(QFileDialog::Detail);
    if (!start.isEmpty() && QFileInfo(start).isFile())
        selectFile(start);

    Preview = new QLabel(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setFixedSize(kPreviewSize + QSize(8, 8));
    Preview->setAlignment(Qt::AlignCenter);
    Preview->setFrameShape(QFrame::StyledPanel);
    Preview->setFrameShadow(QFrame::Sunken);
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(Preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    connect(this, &QFileDialog::currentChanged, this, &TPictureFileDialog::ShowPreview);
    resize(860, 460);
}

void TPictureFileDialog::showEvent(QShowEvent *event) {
    QFileDialog::showEvent(event);
    // Sizes and dates in full: the size column is the one a narrow dialog cuts.
    if (auto *details = findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // Previews the file already selected when the dialog opens, or clears the pane when none is.
    const QStringList chosen = selectedFiles();
    ShowPreview(chosen.isEmpty() ? QString() : chosen.first());
}

QImage TPictureFileDialog::Thumbnail(const QString &path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > kLargestFile)
        return {};
    QImageReader reader(path);
    // The format is taken from the file's bytes, so a misnamed extension still decodes.
    reader.setDecideFormatFromContent(true);
    // Reads only the header; an unreadable file gives an invalid size and is refused.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kLargestSide || size.height() > kLargestSide)
        return {};
    // Only ever smaller: a small tile shows as it will on the table.
    if (size.width() > kPreviewSize.width() || size.height() > kPreviewSize.height())
        reader.setScaledSize(
            size.scaled(kPreviewSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    // A 640x320 picture is read at 160x80 and a 100x50 one unscaled, while a 1600x2 strip scales
    // to 160x0 and is raised to 160x1. A failed read gives a null image, which clears the pane.
    return reader.read();
}

void TPictureFileDialog::ShowPreview(const QString &path) {
    const QImage thumbnail = Thumbnail(path);
    if (thumbnail.isNull())
        Preview->clear();
    else
        Preview->setPixmap(QPixmap::fromImage(thumbnail));
}

#pragma once

#include <QFileDialog>

class QLabel;

// The chooser for a table picture: Qt's own file dialog (the same on every
// desktop) with a pane that shows a thumbnail of the file under the cursor,
// and wide enough that names, sizes and dates are not cut.
class TPictureFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // filter: name filters separated by ";;", the first one selected.
    TPictureFileDialog(QWidget *parent, const QString &start, const QString &filter);

    QLabel *Preview = nullptr;
    // The size the thumbnail must fit in.
    static constexpr QSize kPreviewSize{160, 160};

    // The thumbnail for a file; empty when it is no picture, cannot be
    // decoded, or claims a size no table picture needs.
    static QImage Thumbnail(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ShowPreview(const QString &path);
};

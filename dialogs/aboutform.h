#pragma once

#include <QDialog>
#include <QImage>

#include <optional>

class QFrame;
class QLabel;
class QPushButton;

// The keys typed into the About box since it was last activated, at most 20.
extern QString TypedKeys;

// The About box: icon, title, version, legal notice and home page on a painted
// background. A click on the version line tells about the display, and two
// words typed into the box switch the PlayNice setting.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);

    QLabel *imgIcon = nullptr;
    QLabel *lblProductName = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblCopyright = nullptr;
    QLabel *lblURLText = nullptr;
    QLabel *lblURL = nullptr;
    QFrame *Bevel3 = nullptr;
    QPushButton *btnOK = nullptr;
    // The painted background, present while the box is shown.
    std::optional<QImage> AboutPicture;

    void FormActivate();
    void ShowVersionInfo();
    void OKButtonClick();
    void lblURLClick();
    void lblVersionClick();
    void FormKeyPress(QChar key);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *AddLabel(const char *name, const QString &text, QPoint place);
    void PaintAboutPicture();
    void FitToWidth(QLabel *label);
};

// The display information shown by a click on the version line.
QString DisplayInformation(QSize screen, int colorDepth, int pixelsPerInch);

#pragma once

#include <QDialog>

// The About box: title, version and legal notice. For now a plain box; the
// painted background, the display information and the typed commands come later.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);
};

#pragma once

#include <QDialog>

// Whether a control of the Options dialog was touched at its last showing.
extern bool OptionsChanged;

// The Options dialog. For now only its frame: OK and Cancel, no option
// controls yet; closing it re-reads the sound switch as the full dialog will.
class TOptionsDialogForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDialogForm(QWidget *parent = nullptr);
    static TOptionsDialogForm &Instance(QWidget *parent = nullptr);

    void OKBtnClick();
    void CancelBtnClick();

protected:
    void reject() override;
};

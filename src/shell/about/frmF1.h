#pragma once

#include <QWidget>

class QPushButton;

// The help hint: one message reminding the user of F1 and the Help menu,
// closed only by its OK button.
class frmF1 : public QWidget
{
    Q_OBJECT
public:
    explicit frmF1(QWidget *parent = nullptr);

    // The message as written, with "&" before the letter to underline.
    static QString message();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *m_ok;
};

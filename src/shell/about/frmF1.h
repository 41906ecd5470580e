#pragma once

#include <QWidget>

// The help hint: one message reminding the user of F1 and the Help menu,
// closed only by its OK button.
class frmF1 : public QWidget
{
    Q_OBJECT
public:
    explicit frmF1(QWidget *parent = nullptr);

    // The message as written, with "&" before the letter to underline.
    static QString message();
};

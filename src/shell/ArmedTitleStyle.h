#pragma once

#include <QProxyStyle>

// The menu bar's look for a title armed from the keyboard (Alt, F10, or an
// Alt+letter shared with a control): highlighted as an open title is, so
// the user sees where Enter or Down will go. The style of the rest of the
// program is left as it is.
class ArmedTitleStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Follows the application's style; the menu bar owns it.
    explicit ArmedTitleStyle(QWidget *menuBar);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};

#include "ArmedTitleStyle.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

ArmedTitleStyle::ArmedTitleStyle(QWidget *menuBar)
{
    setParent(menuBar);
    menuBar->setStyle(this);
}

void ArmedTitleStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // The bar holds the keyboard only while a title is armed from it; a
    // title under the mouse alone is drawn as the style draws it.
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
        QStyleOptionMenuItem armed(*item);
        armed.state |= State_Sunken;
        QProxyStyle::drawControl(element, &armed, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

#include "FieldWidth.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Back to the start of the entry whenever the field loses the keyboard.
class StartWhenLeft : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            static_cast<QLineEdit *>(watched)->home(false);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int widthToShow(const QLineEdit *field, const QString &text)
{
    // The toolkit's own sum: the text, the editor's inner margin of 2 pixels
    // a side, the text margins, then the style's frame around it.
    const QMargins margins = field->textMargins();
    const int inner = field->fontMetrics().horizontalAdvance(text) + 2 * 2 + margins.left() + margins.right() + 1;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth
        = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    return field->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, field->fontMetrics().height()), field)
        .width();
}

void fitTextField(QLineEdit *field, int mostCharacters)
{
    // Capitals are about the widest letters of a car's or a person's name.
    field->setMinimumWidth(widthToShow(field, QString(mostCharacters, QLatin1Char('N'))));
    field->installEventFilter(new StartWhenLeft(field));
}

/*
 * Shows the F1 hint: the message becomes rich text with its access-key letter underlined, centred
 * in a box above a single OK button. OK, Enter, Return and Escape all close it the same way.
 */
#include "frmF1.h"

#include "ChildFrames.h"
#include "Named.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A caption with an access-key ampersand, as rich text with that letter
// underlined ("&&" stands for an ampersand itself).
QString underlineAccessKey(const QString &caption)
{
    QString html;
    for (int i = 0; i < caption.size(); ++i) {
        // A lone ampersand at the very end fails this check and is copied as it is.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            // Escaping each character keeps a "<" or "&" in the text from being read as markup.
            const QString letter = QString(caption[i]).toHtmlEscaped();
            // For example "&Help" gives "<u>H</u>elp", while "&&" gives a single ampersand.
            html += caption[i] == QLatin1Char('&') ? letter : QStringLiteral("<u>%1</u>").arg(letter);
        } else {
            html += QString(caption[i]).toHtmlEscaped();
        }
    }
    return html;
}

} // namespace

QString frmF1::message()
{
    return QStringLiteral("Kovrane's Help is one of its most powerful features. You can press the F1 key at the top "
                          "of your keyboard anytime for on-screen HELP or click on the word &Help and Contents for a "
                          "full menu of all the Kovrane HELP options. ");
}

frmF1::frmF1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmF1"));
    setWindowTitle(QStringLiteral("F1 for Help"));

    auto *text = named(new QLabel(underlineAccessKey(message())), QStringLiteral("Label1"));
    // Set explicitly so the underline tags are never shown as plain text by automatic format
    // detection.
    text->setTextFormat(Qt::RichText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setFrameShape(QFrame::Box);
    text->setMargin(10);
    QPushButton *ok = namedButton(QStringLiteral("&OK"), QStringLiteral("CSCmdBtn1"));
    ok->setDefault(true);
    // The box opens with the keyboard on OK.
    setFocusProxy(ok);
    m_ok = ok;
    connect(ok, &QPushButton::clicked, this, [this] { closeFrameOf(this); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    // A fixed width with word wrap lets the label grow in height only.
    setFixedWidth(340);
}

void frmF1::keyPressEvent(QKeyEvent *event)
{
    // Enter presses OK wherever the focus is in the box; Escape closes it the same way.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // click() emits clicked, so the key closes the box through OK's own handler.
        m_ok->click();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

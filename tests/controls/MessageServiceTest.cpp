#include "MessageService.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Calls look() on the message box the next modal loop shows, then closes
// it, so the test goes through the real box without waiting for a user.
void whenABoxShows(std::function<void(QMessageBox *)> look)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        look(box);
        box->done(QMessageBox::Yes);
    });
    poll->start(10);
}

struct Shown
{
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

Shown shownBy(QMessageBox *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return {};
    return {label->textFormat(), label->text()};
}

// Text a damaged file can put into a reason: a table name that is markup.
// (Markup that loads a resource would hang a box that obeyed it, so the
// test uses tags that only change the look.)
const QString kMarkup
    = QStringLiteral("The settings could not be read: no such table: <b>Setup</b> <font size=\"7\">&amp;</font>");

TEST(MessageBoxService, ShowsTextThatLooksLikeMarkupLiterally)
{
    MessageBoxService messages;
    Shown shown;
    whenABoxShows([&](QMessageBox *box) { shown = shownBy(box); });
    messages.report(MessageIcon::Error, applicationTitle(), kMarkup);
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.text, kMarkup);
}

TEST(MessageBoxService, AsksQuestionsInPlainTextToo)
{
    MessageBoxService messages;
    Shown shown;
    whenABoxShows([&](QMessageBox *box) { shown = shownBy(box); });
    EXPECT_TRUE(messages.ask(applicationTitle(), kMarkup));
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.text, kMarkup);
}

} // namespace

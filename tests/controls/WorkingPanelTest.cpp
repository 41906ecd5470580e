#include "WorkingPanel.h"
#include "CalculatorWindow.h"
#include "Named.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "WidgetDriver.h"
#include "WorkingSteps.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A calculator of the smallest kind: one input, one result, a Calculate that
// records its working by hand, and refuses a negative input as a real one
// refuses a bad date.
class DoublingWindow : public CalculatorWindow
{
public:
    DoublingWindow()
    {
        setWindowTitle(QStringLiteral("Doubling"));
        input = named(new DecimalEdit(7, 2, -1000, 9999999.99), QStringLiteral("input"));
        result = named(new OutputField(2), QStringLiteral("result"));
        auto *calculate = namedButton(QStringLiteral("&Calculate"), QStringLiteral("cmdCalculate"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(input);
        layout->addWidget(result);
        layout->addWidget(calculate);
        setDefaultButton(calculate);
        connect(calculate, &QPushButton::clicked, this, &DoublingWindow::Calculate);
        keepWorking();
        Calculate();
    }

    void Calculate()
    {
        const double amount = input->value();
        if (amount < 0)
            return;
        working::Working *steps = freshWorking();
        working::Step unused;
        unused.valueName = "Discount";
        unused.sentence = "No discount.";
        unused.addsNothing = true;
        steps->add(unused);
        working::Step doubled;
        doubled.valueName = "Doubled";
        doubled.amount = amount * 2;
        doubled.sentence = "The amount twice over.";
        doubled.operation = working::Operation::Product;
        doubled.uses.push_back(working::input("Amount", amount));
        doubled.uses.push_back(working::constant("two", 2));
        steps->add(doubled);
        result->setValue(doubled.amount);
        workingRecorded();
    }

    NumberEdit *input;
    OutputField *result;
};

class WorkingPanelTest : public ::testing::Test
{
protected:
    WorkingPanelTest()
    {
        // Room on the screen to the right of the window.
        window.move(20, 20);
        window.resize(200, 150);
        showActive(&window);
    }
    void TearDown() override
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // The result field's own menu, as a right-click opens it.
    QMenu *resultMenu()
    {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), window.result->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(window.result, &click);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    void calculateWith(const char *amount)
    {
        typeInto(window.input, QString::fromLatin1(amount));
        control<QPushButton>(&window, QStringLiteral("cmdCalculate"))->click();
    }

    QString panelText() const { return window.workingPanel() ? window.workingPanel()->text() : QString(); }

    DoublingWindow window;
};

TEST_F(WorkingPanelTest, TheResultsMenuOffersShowWorkingWithItsKey)
{
    QMenu *menu = resultMenu();
    ASSERT_TRUE(menu);
    QAction *show = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QLatin1String("Show working"))
            show = action;
    }
    ASSERT_TRUE(show);
    // The menu names the key beside the item, and the tips name it too.
    EXPECT_EQ(show->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_TRUE(show->isShortcutVisibleInContextMenu());
    EXPECT_TRUE(show->statusTip().contains(QLatin1String("F7"))) << show->statusTip().toStdString();
    EXPECT_TRUE(window.result->statusTip().contains(QLatin1String("F7")));
    // An input field's menu has no such item.
    EXPECT_FALSE(window.input->property(CalculatorWindow::showsWorkingInMenu).toBool());

    show->trigger();
    menu->close();
    ASSERT_TRUE(window.workingPanel());
    EXPECT_TRUE(window.workingPanel()->isVisible());
}

TEST_F(WorkingPanelTest, TheKeyOpensAPanelBesideTheWindowThatCopiesItsText)
{
    QTest::keyClick(window.input, Qt::Key_F7);
    WorkingPanel *panel = window.workingPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isWindow());
    EXPECT_FALSE(panel->isModal());
    EXPECT_EQ(panel->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // Beside the window, never over it.
    EXPECT_FALSE(panel->frameGeometry().intersects(window.frameGeometry()))
        << panel->frameGeometry().x() << "," << panel->frameGeometry().width() << " " << window.frameGeometry().x()
        << "," << window.frameGeometry().width() << " screen " << window.screen()->availableGeometry().width();

    auto *text = control<QPlainTextEdit>(panel, QStringLiteral("txtWorking"));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(panelText().contains(QLatin1String("Doubled = 0.00")));

    QApplication::clipboard()->clear();
    control<QPushButton>(panel, QStringLiteral("cmdCopyWorking"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), panelText());

    // Copy with nothing selected takes the whole working; a selection, itself.
    QApplication::clipboard()->clear();
    QTest::keySequence(text, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), panelText());
    QTextCursor first = text->textCursor();
    first.setPosition(0);
    first.setPosition(2, QTextCursor::KeepAnchor);
    text->setTextCursor(first);
    QTest::keySequence(text, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), panelText().left(2));

    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(WorkingPanelTest, FollowsTheNextCalculateAndFoldsWhatAddsNothing)
{
    window.showWorking();
    EXPECT_FALSE(panelText().contains(QLatin1String("Discount")));
    auto *all = control<QCheckBox>(window.workingPanel(), QStringLiteral("chkShowAllSteps"));
    EXPECT_EQ(all->text(), "Show all steps");
    all->setChecked(true);
    EXPECT_TRUE(panelText().contains(QLatin1String("Discount")));

    calculateWith("1234.5");
    EXPECT_TRUE(panelText().contains(QLatin1String("Doubled = 2 469.00"))) << panelText().toStdString();
    EXPECT_TRUE(panelText().contains(QLatin1String("Discount")));

    // A refused Calculate leaves the results, and so the working, as they were.
    calculateWith("-5");
    EXPECT_EQ(window.result->text(), "2 469.00");
    EXPECT_TRUE(panelText().contains(QLatin1String("Doubled = 2 469.00")));
    EXPECT_EQ(window.lastWorking().steps().size(), 2u);
}

// The panel writes only the lines that changed: whatever the texts before
// and after, the view ends holding exactly the new text, after a refresh at
// once and after one made soon, once the event loop has run.
TEST(WorkingPanelText, AnyNewTextReplacesTheOldExactly)
{
    QWidget calculator;
    calculator.setWindowTitle(QStringLiteral("Doubling"));
    QString source;
    WorkingPanel panel([&source](bool) { return source; }, &calculator);
    auto *view = control<QPlainTextEdit>(&panel, QStringLiteral("txtWorking"));
    ASSERT_TRUE(view);
    const char *const texts[] = {
        "1. A = 1\n   one\n   Worked: 1 = 1\n2. B = 2\n   two",
        "1. A = 5\n   one\n   Worked: 5 = 5\n2. B = 2\n   two", // figures changed, same lines
        "1. A = 5\n   one\n   Worked: 5 = 5\n2. B = 2\n   two\n3. C = 9\n   nine", // lines added at the end
        "0. Z = 0\n1. A = 5\n   one\n   Worked: 5 = 5\n2. B = 2\n   two\n3. C = 9\n   nine", // at the top
        "1. A = 5\n   Worked: 5 = 5\n2. B = 2\n   two\n3. C = 9\n   nine", // lines taken away
        "1. A = 5\n   one\n   two\n   three\n2. B = 7", // several runs changed
        "",
        "Nothing has been worked out yet: press Calculate.",
        "1. A = 1\n   one\n   Worked: 1 = 1\n2. B = 2\n   two",
    };
    for (const char *text : texts) {
        source = QString::fromUtf8(text);
        panel.refresh();
        EXPECT_EQ(view->toPlainText(), source);
    }
    for (const char *text : texts) {
        source = QString::fromUtf8(text);
        panel.refreshSoon();
        panel.refreshSoon();
        EXPECT_EQ(panel.text(), source) << "the text a pending refresh will show";
        QCoreApplication::processEvents();
        EXPECT_EQ(view->toPlainText(), source);
    }
}

// A check's panel reads in its print-out's language: its own words too.
TEST(WorkingPanelText, ItsOwnWordsFollowTheLanguage)
{
    QWidget calculator;
    calculator.setWindowTitle(QStringLiteral("Annual Check"));
    WorkingPanel panel([](bool) { return QString(); }, &calculator);
    const struct
    {
        working::Language language;
        const char *title;
        const char *showAll;
        const char *copy;
        const char *close;
    } cases[] = {
        {working::Language::Afrikaans, "Berekening - Annual Check", "Wys alle stappe", "&Kopieer", "&Sluit"},
        {working::Language::English, "Working - Annual Check", "Show all steps", "&Copy", "C&lose"},
    };
    for (const auto &c : cases) {
        panel.setLanguage(c.language);
        EXPECT_EQ(panel.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(control<QCheckBox>(&panel, QStringLiteral("chkShowAllSteps"))->text(), c.showAll);
        EXPECT_EQ(control<QPushButton>(&panel, QStringLiteral("cmdCopyWorking"))->text(), c.copy);
        EXPECT_EQ(control<QPushButton>(&panel, QStringLiteral("cmdCloseWorking"))->text(), c.close);
    }
}

} // namespace

namespace {

// Wherever the calculator stands, the panel goes on the screen and over
// none of it while any side has room.
TEST(WorkingPanelPlace, BesideTheFrameAndOnTheScreen)
{
    const QRect screen(0, 0, 1280, 800);
    const QSize wanted(520, 500);
    const struct
    {
        const char *where;
        QRect frame;
    } cases[] = {
        {"left of the screen", QRect(10, 10, 600, 500)},
        {"right of the screen", QRect(700, 10, 570, 500)},
        {"wide, in the middle", QRect(200, 10, 900, 300)},
        {"tall and wide at the bottom", QRect(100, 300, 1000, 490)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        const QRect place = placeBesideFrame(c.frame, screen, wanted, 6);
        EXPECT_TRUE(screen.contains(place))
            << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
        EXPECT_FALSE(place.intersects(c.frame))
            << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
        EXPECT_GE(place.width(), 320);
    }
}

} // namespace

#include "CalculatorWindow.h"
#include "MessageService.h"
#include "PrintPreviewWindow.h"
#include "PrintTestFolder.h"
#include "ReportControl.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Where the keyboard goes when a message, a question, the print panel or a
// preview window is done, with several calculators open in the main window:
// back to the calculator and the field it came from, never to another.
class FocusReturnTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        // Report files and a print-data store beside the program.
        services.paths = ApplicationPaths::inFolder(printFolder.path());
        environment.saveViewAbout(false);
        start();
        showActive(mainWindow);
        mainWindow->services().rptMainPrint->setPrinterCheck([] { return false; });
        for (const char *name : calculators)
            mainWindow->showCalculator(QString::fromLatin1(name));
        travel = frame(QStringLiteral("frmCarAll1"))->widget();
        ASSERT_EQ(mainWindow->mdiArea()->activeSubWindow()->widget(), travel);
    }
    void TearDown() override
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Types into the field and asks for the print panel with Alt+P, as a
    // keyboard user does, so the focus is in the field when it comes up.
    QLineEdit *typeThenPrint(const char *fieldName)
    {
        auto *field = control<QLineEdit>(travel, QString::fromLatin1(fieldName));
        typeInto(field, QStringLiteral("7"));
        QTest::keyClick(field, Qt::Key_P, Qt::AltModifier);
        EXPECT_TRUE(control<QWidget>(travel, "Frame1")->isVisible());
        return field;
    }

    void expectFocusBackIn(QLineEdit *field)
    {
        EXPECT_EQ(mainWindow->mdiArea()->activeSubWindow()->widget(), travel);
        EXPECT_EQ(QApplication::focusWidget(), field)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : std::string("nothing"));
    }

    PrintTestFolder printFolder;
    // Opened in this order; the travel allowance last, in front.
    std::vector<const char *> calculators {"frmKovraneAnn", "frmAnnual", "frmCompCar", "frmCarAll1"};
    QWidget *travel = nullptr;
};

TEST_F(FocusReturnTest, NoToThePreviewInsteadOfAMissingPrinterLeavesTheKeyboardInTheField)
{
    QLineEdit *field = typeThenPrint("silgEdit2");
    messages.answer = false; // "No" to the preview
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier); // "P&rint directly to printer"
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_TRUE(messages.last().text.startsWith("No printer is installed"));
    EXPECT_FALSE(control<QWidget>(travel, "Frame1")->isVisible());
    expectFocusBackIn(field);

    // The next digits go where the user thinks they go.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    EXPECT_EQ(field->text(), "9");
}

TEST_F(FocusReturnTest, CancellingThePrintPanelGivesTheFieldBack)
{
    QLineEdit *field = typeThenPrint("silgEdit3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(control<QWidget>(travel, "Frame1")->isVisible());
    expectFocusBackIn(field);
}

TEST_F(FocusReturnTest, ThePrintButtonGetsTheFocusBackWhenItCalledThePanel)
{
    auto *print = control<QPushButton>(travel, "cmdPrint");
    print->setFocus();
    print->click();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), print);
}

TEST_F(FocusReturnTest, ClosingThePreviewComesBackToTheField)
{
    QLineEdit *field = typeThenPrint("silgEdit2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier); // "&View/Export report"
    PrintPreviewWindow *preview = mainWindow->services().rptMainPrint->lastPreview();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(control<QWidget>(travel, "Frame1")->isVisible());
    preview->close();
    settle();
    // The desktop hands the activation back to the main window.
    showActive(mainWindow);
    expectFocusBackIn(field);
}

TEST_F(FocusReturnTest, ARefusalPutsTheFocusOnTheFieldItNames)
{
    auto *car = frame(QStringLiteral("frmCompCar"))->widget();
    mainWindow->showCalculator(QStringLiteral("frmCompCar"));
    auto *period = control<QLineEdit>(car, "silgEdit3");
    typeInto(period, QStringLiteral("13"));
    ASSERT_EQ(messages.last().title, "Incorrect period of use!");
    EXPECT_EQ(mainWindow->mdiArea()->activeSubWindow()->widget(), car);
    EXPECT_EQ(QApplication::focusWidget(), period);
}

// The real message boxes, answered by a timer as a user would.
class RealBoxFocusReturnTest : public FocusReturnTest
{
protected:
    RealBoxFocusReturnTest()
    {
        services.messages = &boxes;
        // Calculators that open without a message of their own (a package
        // finds no settings store in the test's folder).
        calculators = {"frmCompHouse", "frmAnnual", "frmCompCar", "frmCarAll1"};
    }

    static void whenABoxShows(std::function<void(QMessageBox *)> answer)
    {
        auto *poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll->stop();
            poll->deleteLater();
            answer(box);
        });
        poll->start(10);
    }

    MessageBoxService boxes;
};

TEST_F(RealBoxFocusReturnTest, AfterTheQuestionTheKeyboardIsBackInTheField)
{
    QLineEdit *field = typeThenPrint("silgEdit2");
    QString asked;
    whenABoxShows([&](QMessageBox *box) {
        asked = box->text();
        box->done(QMessageBox::No);
    });
    control<QPushButton>(travel, "cmdPD")->click();
    EXPECT_TRUE(asked.startsWith("No printer is installed"));
    showActive(mainWindow);
    expectFocusBackIn(field);
}

TEST_F(RealBoxFocusReturnTest, AfterAMessageTheKeyboardIsBackWhereItWas)
{
    auto *field = control<QLineEdit>(travel, "silgEdit4");
    typeInto(field, QStringLiteral("5"));
    whenABoxShows([](QMessageBox *box) { box->done(QMessageBox::Ok); });
    boxes.report(MessageIcon::Information, applicationTitle(), QStringLiteral("A message"));
    showActive(mainWindow);
    expectFocusBackIn(field);
}

} // namespace

/*
 * Checks what assistive technology gets from the shell through QAccessible. Every reachable
 * control of every calculator, and of each of its panels, must speak a non-empty name. Output
 * fields must be read-only and speak their figure, and a status tip must come through as the
 * description. Each calculator's Tab chain must match a fixed list, a few controls must speak
 * exact names, and the working panel, print preview and about box must be named too. The fixture
 * points the application paths at a print test folder before start(), so that the preview can
 * open.
 */
#include "CalculatorWindow.h"
#include "OutputField.h"
#include "PrintPreviewWindow.h"
#include "PrintTestFolder.h"
#include "ReportControl.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace {

// What a screen reader hears for a widget, through the same interface the
// desktop's accessibility bus asks.
QString spokenName(QWidget *widget)
{
    // A widget without an accessible interface yields an empty name, which expectAllNamed reports
    // as unnamed.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Everything a user can reach in the window as it stands: what takes the
// keyboard or a click, and the groups around options.
QList<QWidget *> reachable(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // isVisibleTo(window) drops the children of hidden panels, measured against the window.
        // Labels are skipped because they supply names rather than take input.
        if (!widget->isVisibleTo(window) || qobject_cast<QLabel *>(widget))
            continue;
        // Group boxes take no focus but are still kept, because a screen reader announces them
        // around their options.
        if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QGroupBox *>(widget))
            found.append(widget);
    }
    return found;
}

// The controls Tab visits from the first field on, until it comes round
// again or leaves the window.
QStringList tabChain(QWidget *window)
{
    QStringList chain;
    QWidget *first = QApplication::focusWidget();
    QWidget *at = first;
    // The walk stops when focus leaves the window or becomes null, and after 100 steps at most.
    // For fields A, B and C it records A, B and C, and the Tab from C back to A ends the loop, so
    // the first field appears once.
    for (int step = 0; step < 100 && at && window->isAncestorOf(at); ++step) {
        chain << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first)
            break;
    }
    return chain;
}

class AccessibilityTest : public ShellFixture
{
protected:
    // The paths and the about-box setting must be in place before start(), because start() reads
    // them.
    void SetUp() override
    {
        // Report files and a print-data store, for the preview.
        services.paths = ApplicationPaths::inFolder(printFolder.path());
        environment.saveViewAbout(false);
        start();
        showActive(mainWindow);
    }

    QWidget *open(const QString &name)
    {
        mainWindow->showCalculator(name);
        QMdiSubWindow *child = frame(name);
        return child ? child->widget() : nullptr;
    }

    // Every reachable control speaks a name; a result is read-only and says
    // the figure it shows; a status tip is read as the description.
    static void expectAllNamed(QWidget *window, const QString &state)
    {
        const QList<QWidget *> controls = reachable(window);
        // An empty list would let every later check pass vacuously, so it counts as a failure of
        // its own.
        EXPECT_FALSE(controls.isEmpty()) << state.toStdString();
        for (QWidget *widget : controls) {
            // The label combines the state, the widget's class and its object name, so a failure
            // message says which control in which panel failed.
            const std::string where = (state + QStringLiteral(": ")
                + QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName())
                                          .toStdString();
            EXPECT_FALSE(spokenName(widget).trimmed().isEmpty()) << where;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            // Applies only to OutputField results. The accessible Value must equal the shown text,
            // and that text must not be empty.
            if (auto *result = qobject_cast<OutputField *>(widget)) {
                EXPECT_TRUE(face->state().readOnly) << where;
                EXPECT_EQ(face->text(QAccessible::Value), result->text()) << where;
                EXPECT_FALSE(result->text().isEmpty()) << where;
            }
            if (!widget->statusTip().isEmpty()) {
                EXPECT_EQ(face->text(QAccessible::Description), widget->statusTip()) << where;
            }
        }
    }

    // Constructed with the fixture, before SetUp runs, so its path is ready when SetUp copies it
    // into the services.
    PrintTestFolder printFolder;
};

// Each calculator's Tab order from its first field, in the order the eye
// reads the window: only what the user can change, then the buttons.
const std::map<QString, QStringList> &expectedTabChains()
{
    // These function-local statics are built once, on the first call. Iterating the std::map
    // visits calculators in QString key order, not in the order listed here.
    static const QStringList checkButtons {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"};
    static const QStringList benefitButtons {"cmdOk", "cmdCalculate", "cmdPrint"};
    // The four package calculators share this one chain.
    static const QStringList packageChain {"numAge", "numNetMonSalReq", "numCompCar", "numCCCompCar", "numTravAll",
        "numMedAidCont", "numCCMedAidCont", "numOTaxFB", "Option3(1)", "numRADeduct", "numMedDeduct", "txtOtherDet(0)",
        "numOtherDet(0)", "numOtherDetCC(0)", "txtOtherDet(1)", "numOtherDet(1)", "numOtherDetCC(1)", "txtOtherDet(2)",
        "numOtherDet(2)", "numOtherDetCC(2)", "txtOtherDet(3)", "numOtherDet(3)", "numOtherDetCC(3)", "cmdOk",
        "cmdCalculate", "cmdSettings", "cmdRAExpl", "cmdPrint"};
    static const std::map<QString, QStringList> chains {
        {"frmAnnual",
            QStringList {"silgEdit1", "silgEdit2", "silgEdit3", "silgEdit4", "silgEdit8", "silgEdit5", "silgEdit6",
                "silgEdit7", "dtStartDate", "dtEndDate"}
                + QStringList {"cmdOk", "cmdCalculate", "cmdPrint"}},
        {"frmMonthly",
            QStringList {"silgEdit9", "silgEdit10", "silgEdit11", "silgEdit12", "silgEdit13", "silgEdit15",
                "silgEdit16", "silgEdit17", "dtMStartDate", "dtMEndDate"}
                + checkButtons},
        {"frmWeekly",
            QStringList {"silgEdit14", "sidbEdit2", "sidbEdit3", "sidbEdit4", "sidbEdit6", "silgEdit18", "silgEdit19",
                "silgEdit20", "silgEdit21", "silgEdit22"}
                + checkButtons},
        {"frmDaily",
            QStringList {"silgEdit23", "sidbEdit1", "sidbEdit3", "sidbEdit4", "sidbEdit6", "silgEdit24", "silgEdit25",
                "silgEdit26"}
                + checkButtons},
        {"frmKovraneMon", packageChain},
        {"frmKovraneAnn", packageChain},
        {"frmVtrMon", packageChain},
        {"frmVtrAnn", packageChain},
        {"frmCompCar", QStringList {"silgEdit1", "Check1", "Check2", "Check3", "Check4", "silgEdit3"} + benefitButtons},
        // The deemed-cost layout: the cost fields wait, disabled, for "&Yes".
        {"frmCarAll1",
            QStringList {"Text1", "Option3", "silgEdit1", "silgEdit2", "silgEdit3", "silgEdit4", "silgEdit5",
                "dtCarAlStartDate", "dtCarAlEndDate", "silgEdit12", "Check1", "Check2"}
                + benefitButtons},
        // The results shown in entry fields can be typed over for the print.
        {"frmCarComparison",
            QStringList {"silgEdit1", "silgEdit2", "silgEdit3", "silgEdit4", "silgEdit5", "silgEdit6", "silgEdit7",
                "Option3", "silgEdit8", "silgEdit9", "silgEdit10", "silgEdit11", "silgEdit12", "silgEdit13",
                "silgEdit14", "silgEdit15", "silgEdit16", "silgEdit17", "silgEdit18", "silgEdit19"}
                + benefitButtons},
        {"frmCompHouse",
            QStringList {"silgEdit1", "Check1", "Check2", "Check3", "Check4", "silgEdit2", "silgEdit3", "silgEdit4"}
                + benefitButtons},
    };
    return chains;
}

// The panels a calculator shows in front of its fields: the button that
// shows one and the one that closes it.
const std::pair<const char *, const char *> kPanels[]
    = {{"cmdSettings", "cmdSetupOK"}, {"cmdRAExpl", "cmdRAOK"}, {"cmdPrint", "cmdCancel"}};

// Each calculator is checked as opened and then with each panel shown in turn. Each panel is
// closed before the next, so only one panel is visible per check.
TEST_F(AccessibilityTest, EveryControlOfEveryCalculatorAndItsPanelsIsNamed)
{
    for (const auto &[name, chain] : expectedTabChains()) {
        QWidget *window = open(name);
        ASSERT_TRUE(window) << name.toStdString();
        expectAllNamed(window, name);
        for (const auto &[show, close] : kPanels) {
            auto *button = window->findChild<QPushButton *>(QString::fromLatin1(show));
            if (!button)
                continue;
            button->click();
            expectAllNamed(window, name + QStringLiteral(" with ") + QString::fromLatin1(show));
            control<QPushButton>(window, QString::fromLatin1(close))->click();
        }
    }
}

// Depends on open() leaving the focus in the calculator's first field, because tabChain starts
// from the current focus widget.
TEST_F(AccessibilityTest, TabGoesThroughEveryCalculatorInReadingOrder)
{
    for (const auto &[name, chain] : expectedTabChains()) {
        QWidget *window = open(name);
        ASSERT_TRUE(window) << name.toStdString();
        EXPECT_EQ(tabChain(window), chain) << name.toStdString();
    }
}

TEST_F(AccessibilityTest, TheRAOptionsTheCostColumnAndTheBoxesSayWhatTheyAnswer)
{
    QWidget *package = open(QStringLiteral("frmVtrMon"));
    EXPECT_EQ(spokenName(control<QWidget>(package, "Option3(0)")), "R/A directive: Yes");
    EXPECT_EQ(spokenName(control<QWidget>(package, "numCCMedAidCont")), "Medical aid contributions, employer");
    EXPECT_EQ(spokenName(control<QWidget>(package, "numGrossSal")), "Net salary(take-home)");
    QWidget *car = open(QStringLiteral("frmCompCar"));
    EXPECT_EQ(spokenName(control<QWidget>(car, "Check2")), "Fuel costs (Paid by): Employee");
    QWidget *monthly = open(QStringLiteral("frmMonthly"));
    EXPECT_EQ(spokenName(control<QWidget>(monthly, "silgEdit13")), "Travel Allowance");
    // Showing the print panel makes its Text1 and Option2 reachable so that their names can be
    // checked.
    control<QPushButton>(monthly, "cmdPrint")->click();
    EXPECT_EQ(spokenName(control<QWidget>(monthly, "Text1")), "Employee name");
    EXPECT_EQ(spokenName(control<QWidget>(monthly, "Option2")), "Language: Afrikaans print");
}

TEST_F(AccessibilityTest, TheWorkingPanelPreviewAndAboutBoxAreNamed)
{
    QWidget *annual = open(QStringLiteral("frmAnnual"));
    // F7 from the focused field shows the WorkingPanel child, which is checked like any other
    // window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QWidget *working = annual->findChild<QWidget *>(QStringLiteral("WorkingPanel"));
    ASSERT_TRUE(working && working->isVisible());
    expectAllNamed(working, QStringLiteral("working panel"));
    working->close();

    // With the printer check returning false, cmdVR in the print panel shows a preview, which the
    // report control keeps as lastPreview.
    mainWindow->services().rptMainPrint->setPrinterCheck([] { return false; });
    control<QPushButton>(annual, "cmdPrint")->click();
    control<QPushButton>(annual, "cmdVR")->click();
    PrintPreviewWindow *preview = mainWindow->services().rptMainPrint->lastPreview();
    ASSERT_TRUE(preview);
    expectAllNamed(preview, QStringLiteral("preview"));
    preview->close();

    trigger(mainWindow, QStringLiteral("mnuAbout"));
    ASSERT_TRUE(frame(QStringLiteral("frmAbout")));
    expectAllNamed(frame(QStringLiteral("frmAbout"))->widget(), QStringLiteral("about box"));
}

} // namespace

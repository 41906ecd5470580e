/*
 * Drives the Payroll file window inside the full main window: opening it from the File menu and by
 * dropping files, sending a result row into the annual calculator's window, and F1 help. The
 * fixture writes input files into the application folder, finds the window through its MDI frame,
 * and imitates a file manager's drag and drop with drag-enter and drop events sent to the main
 * window.
 */
#include "CalculatorWindow.h"
#include "HelpSystem.h"
#include "HelpWindow.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PayrollFileCommand.h"
#include "PayrollFileWindow.h"
#include "ResultsPanel.h"
#include "ShellCommands.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QUrl>

namespace {

class PayrollFileShellTest : public ShellFixture
{
protected:
    PayrollFileShellTest()
    {
        // Test mode keeps remembered folders and settings out of the user's real store.
        QStandardPaths::setTestModeEnabled(true);
        environment.saveViewAbout(false);
    }

    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = applicationFolder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    PayrollFileWindow *payrollWindow() const
    {
        // Returns null when no frame is named frmPayrollFile or when its widget is not a
        // PayrollFileWindow.
        QMdiSubWindow *payroll = frame(QStringLiteral("frmPayrollFile"));
        return payroll ? qobject_cast<PayrollFileWindow *>(payroll->widget()) : nullptr;
    }

    // Drops the files on the main window as a file manager would.
    bool drop(const QList<QUrl> &urls)
    {
        // The drop is sent only if the drag-enter was accepted, in the same order as a real drop.
        // The return value says whether the main window accepted the drop.
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint place(200, 200);
        QDragEnterEvent enter(place, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mainWindow, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(place, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mainWindow, &dropped);
        return dropped.isAccepted();
    }
};

TEST_F(PayrollFileShellTest, TheFileMenuAndADropOpenTheWindow)
{
    start();
    trigger(mainWindow, "mnuCheckPayrollFile");
    PayrollFileWindow *window = payrollWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->filePath(), QString());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Payroll file"));

    // Only one CSV, TSV or text file is taken; it opens in the same window.
    const QString path = write(QStringLiteral("april.tsv"), "Name\tAge\tSalary\nAnna\t40\t9000\n");
    // A PNG is refused, and so are two URLs even when they name the same file.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(applicationFolder.filePath(QStringLiteral("photo.png")))}));
    EXPECT_FALSE(drop({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
    EXPECT_TRUE(drop({QUrl::fromLocalFile(path)}));
    // Dropping a file while the window is open reuses that window rather than opening a second
    // one.
    EXPECT_EQ(payrollWindow(), window);
    EXPECT_EQ(window->filePath(), path);
    EXPECT_EQ(window->calculatorName(), "annual");
    // The file label must mention the tab separator found in the .tsv file.
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("lblFile"))->text().contains(QStringLiteral("tab")));
}

TEST_F(PayrollFileShellTest, OpenInCalculatorFillsTheCalculatorsWindow)
{
    start();
    const QString path = write(QStringLiteral("may.csv"),
        "Name,Age,Salary,Bonus,Start date,End date\nAnna,40,120000,5000,01/03/2003,31/08/2003\n");
    PayrollFileWindow *window = mainWindow->payrollFile()->show(path);
    ASSERT_NE(window, nullptr);
    // The spy is attached before run() so a quick runEnded cannot be missed.
    QSignalSpy ended(window, &PayrollFileWindow::runEnded);
    window->run();
    ASSERT_TRUE(ended.wait(60000));
    ResultsModel *results = window->resultsPanel()->model();
    ASSERT_EQ(results->rowCount(), 1);
    // The current row decides which row Open in calculator sends to the calculator.
    window->resultsPanel()->view()->setCurrentIndex(results->index(0, 0));
    window->findChild<QPushButton *>(QStringLiteral("cmdOpenInCalculator"))->click();

    CalculatorWindow *annual = mainWindow->calculatorWindow(QStringLiteral("frmAnnual"));
    ASSERT_NE(annual, nullptr);
    EXPECT_EQ(control<NumberEdit>(annual, "silgEdit1")->value(), 40);
    EXPECT_EQ(control<NumberEdit>(annual, "silgEdit2")->value(), 120000);
    EXPECT_EQ(control<NumberEdit>(annual, "silgEdit4")->value(), 5000);
    EXPECT_EQ(control<QLineEdit>(annual, "dtEndDate")->text(), QStringLiteral("31/08/2003"));
    // Its Calculate shows what the file's row gave.
    const int totalTax = results->errorColumn() - 1;
    EXPECT_EQ(control<OutputField>(annual, "numAns(2)")->text(), results->data(results->index(0, totalTax)).toString());
    // Filling the calculator and calculating must not raise any message.
    EXPECT_TRUE(messages.messages.empty()) << messages.last().text.toStdString();
}

TEST_F(PayrollFileShellTest, F1OpensTheWindowsHelpPage)
{
    start();
    // Points help at the collection built for the tests so the page can be resolved.
    mainWindow->commands()->help()->setCollectionFile(QStringLiteral(KR_HELP_COLLECTION));
    showActive(mainWindow);
    trigger(mainWindow, "mnuCheckPayrollFile");
    ASSERT_NE(payrollWindow(), nullptr);
    trigger(mainWindow, "helpKeyF1");
    HelpWindow *help = mainWindow->commands()->help()->window();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->currentPage(), QUrl(QStringLiteral("qthelp://za.co.kovrane.kr2004/doc/payroll-file.html")));
}

} // namespace

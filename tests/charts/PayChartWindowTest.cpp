#include "PayChartWindow.h"
#include "AppServices.h"
#include "CalculatorWindow.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PayChartPanels.h"
#include "PrintPreviewWindow.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "SalaryPackageWindows.h"
#include "SettingsFile.h"
#include "ShownFigure.h"
#include "WidgetDriver.h"
#include "WorkingPanel.h"
#include "frmAnnual.h"
#include "frmDaily.h"
#include "frmMonthly.h"
#include "frmWeekly.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// A window with rates, where to type its main amount and which result
// field shows its tax.
struct ChartWindowKind
{
    const char *name;
    std::function<CalculatorWindow *(const AppServices &)> open;
    const char *amountField;
    const char *taxField;
    const char *amount;
    int lines; // the amounts panel's lines: take-home, tax, UIF, levy, cost
};

const ChartWindowKind kKinds[] = {
    {"frmAnnual", [](const AppServices &s) { return new frmAnnual(s); }, "silgEdit2", "numAns(2)", "185000", 2},
    {"frmMonthly", [](const AppServices &s) { return new frmMonthly(s); }, "silgEdit10", "numMAns", "15000", 4},
    {"frmWeekly", [](const AppServices &s) { return new frmWeekly(s); }, "sidbEdit2", "sidbEdit1", "4000", 4},
    {"frmDaily", [](const AppServices &s) { return new frmDaily(s); }, "sidbEdit1", "sidbEdit2", "900", 4},
    {"frmKovraneMon", [](const AppServices &s) { return new frmKovraneMon(s); }, "numNetMonSalReq", "numTaxDeduct",
        "12000", 5},
    {"frmKovraneAnn", [](const AppServices &s) { return new frmKovraneAnn(s); }, "numNetMonSalReq", "numTaxDeduct",
        "240000", 5},
    {"frmVtrMon", [](const AppServices &s) { return new frmVtrMon(s); }, "numNetMonSalReq", "numTaxDeduct", "20000", 5},
    {"frmVtrAnn", [](const AppServices &s) { return new frmVtrAnn(s); }, "numNetMonSalReq", "numTaxDeduct", "400000",
        5},
};

void PrintTo(const ChartWindowKind &kind, std::ostream *os)
{
    *os << kind.name;
}

class PayChartWindowTest : public ::testing::TestWithParam<ChartWindowKind>
{
protected:
    PayChartWindowTest()
    {
        module.SettingsDbPath = settingsFile.path();
        module.PrintDbPath = printFolder.storePath();
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(printFolder.path());
        services.printer = &printer;
        report = std::make_unique<ReportControl>(services, nullptr);
        report->setExportFileChooser([this](QWidget *, const QString &) { return pdfPath; });
        services.rptMainPrint = report.get();
        window.reset(GetParam().open(services));
        showActive(window.get());
        typeInto(control<NumberEdit>(window.get(), QString::fromLatin1(GetParam().amountField)),
            QString::fromLatin1(GetParam().amount));
        control<QPushButton>(window.get(), QStringLiteral("cmdCalculate"))->click();
    }
    void TearDown() override
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    PayChartWindow *openChart()
    {
        trigger(window.get(), QStringLiteral("actionPayChart"));
        return window->findChild<PayChartWindow *>();
    }

    double caseTax() const
    {
        return control<OutputField>(window.get(), QString::fromLatin1(GetParam().taxField))->value();
    }

    SettingsFile settingsFile;
    PrintTestFolder printFolder;
    QString pdfPath = printFolder.filePath(QStringLiteral("chart.pdf"));
    Module1 module;
    RecordingMessageService messages;
    QPrinter printer {QPrinter::HighResolution};
    AppServices services;
    std::unique_ptr<ReportControl> report;
    std::unique_ptr<CalculatorWindow> window;
};

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

// The chart opens in every window with rates, on the window's own case: a
// thousand points from 0 to twice the case, a line for each figure, and the
// figures at the case as the window shows them.
TEST_P(PayChartWindowTest, OpensOnTheCaseWithItsLinesAndFigures)
{
    PayChartWindow *chart = openChart();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->windowTitle(), "How pay responds");
    const rates::PaySeries &series = chart->panels()->series();
    ASSERT_EQ(series.points.size(), 1000u);
    const double amount = QString::fromLatin1(GetParam().amount).toDouble();
    EXPECT_EQ(series.points.back().amount, 2 * amount);
    EXPECT_FALSE(series.bends.empty());

    QChart *amounts = chart->panels()->amountsView()->chart();
    int lines = 0;
    for (QAbstractSeries *s : amounts->series()) {
        auto *line = qobject_cast<QLineSeries *>(s);
        if (line && line->count() > 2) {
            ++lines;
            EXPECT_GE(line->count(), 999);
        }
    }
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_GE(chart->panels()->ratesView()->chart()->series().size(), 2);

    // At the case: the tax the window shows, in its words and format.
    const QString figures = chart->panels()->figuresNear(amount);
    EXPECT_TRUE(figures.contains(QStringLiteral("tax R ") + formatGrouped(caseTax(), 2))) << figures.toStdString();

    // The pointer over the upper panel names the figures nearest to it.
    QChartView *view = chart->panels()->amountsView();
    chart->resize(900, 700);
    QApplication::processEvents();
    const QPointF plotCentre = amounts->mapToPosition(QPointF(amount, 0));
    const QPoint at = view->mapFromScene(amounts->mapToScene(plotCentre));
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    // The figures of the point nearest to where the pointer is, in value.
    const QPointF pointed = amounts->mapToValue(amounts->mapFromScene(view->mapToScene(at)));
    EXPECT_NEAR(pointed.x(), amount, amount / 100);
    EXPECT_FALSE(chart->hoveredFigures().isEmpty());
    EXPECT_EQ(chart->hoveredFigures(), chart->panels()->figuresNear(pointed.x()));

    // Every control of the window has a name a screen reader reads.
    for (QWidget *w : chart->findChildren<QWidget *>()) {
        if (qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QChartView *>(w)
            || (qobject_cast<QLabel *>(w) && !w->objectName().isEmpty())) {
            EXPECT_FALSE(accessibleName(w).isEmpty()) << w->objectName().toStdString();
        }
    }
    EXPECT_TRUE(messages.messages.empty());
}

// An open chart follows the window: a new Calculate draws the new case; one
// that works nothing out leaves the chart, which says so.
TEST_P(PayChartWindowTest, FollowsTheWindowsCalculate)
{
    PayChartWindow *chart = openChart();
    ASSERT_TRUE(chart);
    auto *field = control<NumberEdit>(window.get(), QString::fromLatin1(GetParam().amountField));
    const double doubled = 2 * QString::fromLatin1(GetParam().amount).toDouble();
    typeInto(field, QString::number(doubled, 'f', 0));
    control<QPushButton>(window.get(), QStringLiteral("cmdCalculate"))->click();
    EXPECT_EQ(chart->panels()->series().points.back().amount, 2 * doubled);
    if (window->inherits("PackageWindow")) {
        // A package of nothing is refused without a word.
        typeInto(field, QStringLiteral("0"));
        control<QPushButton>(window.get(), QStringLiteral("cmdCalculate"))->click();
        EXPECT_FALSE(window->payModel());
        EXPECT_EQ(chart->panels()->series().points.back().amount, 2 * doubled);
        EXPECT_TRUE(control<QLabel>(chart, QStringLiteral("lblChartHeading"))
                        ->text()
                        .startsWith(QStringLiteral("The last Calculate worked nothing out")));
    }
}

// The result fields' menu offers the chart beside "Show working", with F8.
TEST_P(PayChartWindowTest, TheResultsMenuOffersTheChartWithItsKey)
{
    auto *tax = control<OutputField>(window.get(), QString::fromLatin1(GetParam().taxField));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), tax->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(tax, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QAction *chart = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QLatin1String("How pay responds"))
            chart = action;
    }
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_TRUE(chart->isShortcutVisibleInContextMenu());
    menu->close();
}

// The working panel ends with the rates, saying how they were worked.
TEST_P(PayChartWindowTest, TheWorkingEndsWithTheRates)
{
    window->showWorking();
    ASSERT_TRUE(window->workingPanel());
    const QString text = window->workingPanel()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nRates\nWorked by the same calculation at the case")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Average rate: tax R ") + formatGrouped(caseTax(), 2)));
}

INSTANTIATE_TEST_SUITE_P(EveryWindowWithRates, PayChartWindowTest, ::testing::ValuesIn(kKinds),
    [](const ::testing::TestParamInfo<ChartWindowKind> &info) { return std::string(info.param.name); });

namespace {

class PayChartFilesTest : public PayChartWindowTest
{
};

} // namespace

// The chart saved as a PNG picture and an SVG drawing; a folder that cannot
// be written is named in a message and nothing else happens.
TEST_P(PayChartFilesTest, SavesPngAndSvgAndReportsAFailure)
{
    PayChartWindow *chart = openChart();
    ASSERT_TRUE(chart);
    const QString png = printFolder.filePath(QStringLiteral("chart.png"));
    chart->setFileNameChooser([png](QWidget *) { return png; });
    control<QPushButton>(chart, QStringLiteral("cmdSaveChart"))->click();
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), chart->panels()->size());

    const QString svg = printFolder.filePath(QStringLiteral("chart.svg"));
    ASSERT_TRUE(chart->saveTo(svg));
    QFile drawing(svg);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray text = drawing.readAll();
    EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains("How pay responds"));
    EXPECT_TRUE(messages.messages.empty());

    EXPECT_FALSE(chart->saveTo(printFolder.filePath(QStringLiteral("no such folder/chart.png"))));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("no such folder")));
}

// The range is the user's: a range that is no range is refused, another one
// is drawn from its start to its end.
TEST_P(PayChartFilesTest, TheRangeCanBeChanged)
{
    PayChartWindow *chart = openChart();
    ASSERT_TRUE(chart);
    typeInto(control<NumberEdit>(chart, QStringLiteral("txtChartFrom")), QStringLiteral("5000"));
    typeInto(control<NumberEdit>(chart, QStringLiteral("txtChartTo")), QStringLiteral("4000"));
    control<QPushButton>(chart, QStringLiteral("cmdDrawChart"))->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(chart->panels()->series().points.front().amount, 0);

    typeInto(control<NumberEdit>(chart, QStringLiteral("txtChartTo")), QStringLiteral("9000"));
    control<QPushButton>(chart, QStringLiteral("cmdDrawChart"))->click();
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(chart->panels()->series().points.front().amount, 5000);
    EXPECT_EQ(chart->panels()->series().points.back().amount, 9000);
}

// "Add the chart" puts the chart on a page of its own after the report, and
// after the working when both are ticked; the working page ends with the rates.
TEST_P(PayChartFilesTest, AddTheChartPrintsAPageAfterTheReportAndTheWorking)
{
    auto print = [&](bool addWorking, bool addChart) {
        control<QPushButton>(window.get(), QStringLiteral("cmdPrint"))->click();
        control<QCheckBox>(window.get(), QStringLiteral("chkAddWorking"))->setChecked(addWorking);
        auto *chart = control<QCheckBox>(window.get(), QStringLiteral("chkAddChart"));
        EXPECT_EQ(chart->text(), "Add the chart");
        chart->setChecked(addChart);
        control<QPushButton>(window.get(), QStringLiteral("cmdVR"))->click();
        PrintPreviewWindow *preview = report->lastPreview();
        if (!preview)
            return QStringList();
        trigger(preview, QStringLiteral("actionExport"));
        preview->close();
        // Compatibility form: the PDF's "fi" ligature reads as two letters.
        QStringList pages = pdfText(pdfPath).normalized(QString::NormalizationForm_KC).split(QLatin1Char('\f'));
        while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    };
    // The report, the working (a page or two, the rates at its foot), the chart.
    const QStringList both = print(true, true);
    ASSERT_GE(both.size(), 3) << both.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_TRUE(both[1].contains(QStringLiteral("How these figures were worked out")));
    const QStringList working = both.mid(1, both.size() - 2);
    EXPECT_TRUE(working.join(QString()).simplified().contains(
        QStringLiteral("Rates Worked by the same calculation at the case")));
    for (const QString &page : both.mid(0, both.size() - 1))
        EXPECT_FALSE(page.contains(QStringLiteral("How pay responds")));
    EXPECT_TRUE(both.last().contains(QStringLiteral("How pay responds"))) << both.last().toStdString();
    EXPECT_FALSE(both.last().contains(QStringLiteral("worked out")));

    const QStringList chartOnly = print(false, true);
    ASSERT_EQ(chartOnly.size(), 2);
    EXPECT_TRUE(chartOnly[1].contains(QStringLiteral("How pay responds")));
    EXPECT_EQ(print(false, false).size(), 1);
    EXPECT_TRUE(messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(OneCheckAndOnePackage, PayChartFilesTest, ::testing::Values(kKinds[1], kKinds[6]),
    [](const ::testing::TestParamInfo<ChartWindowKind> &info) { return std::string(info.param.name); });

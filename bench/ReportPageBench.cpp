// The report reader on the hostile report files that froze the window and
// on the largest pages it lets through, and the print of those pages:
//   QT_QPA_PLATFORM=offscreen build/bench/report_page_bench
#include "PagesThatFroze.h"
#include "ReportDocument.h"
#include "ReportPainter.h"
#include "ReportTemplate.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kHeader = QStringLiteral("KR2004 report 1\ntable: T\n---\n");

QString pngData(int side)
{
    return QString::fromLatin1(pagesthatfroze::pngData(side, side));
}

// A page of about a megabyte, the most a report file may be, built from
// a part repeated, with the repeats cut where a limit would refuse it.
QString page(const QString &opening, const QString &part, const QString &closing, int repeats)
{
    return kHeader + opening + part.repeated(repeats) + closing;
}

QString shippedReport()
{
    QFile file(QStringLiteral(KR_REPORTS_FOLDER "/Kovrane.rpt"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

const QString kCell
    = QStringLiteral("<td style=\"border-bottom: 1px solid #d5dce4; white-space: nowrap;\">1 234.56</td>");

const std::vector<pagesthatfroze::Page> &frozePages()
{
    static const std::vector<pagesthatfroze::Page> pages = pagesthatfroze::pages();
    return pages;
}

// The largest page of each kind that still loads, near the limits of
// PageStructure, the rest of the megabyte a note; the shipped report; and
// a megabyte of cells, refused at its 2 000th.
QString largestPage(int which)
{
    const QString note = QStringLiteral("<!-- ") + QString(900 * 1024, QLatin1Char('n')) + QStringLiteral(" -->");
    switch (which) {
    case 0:
        return shippedReport();
    case 1: // a megabyte of rows of cells, as our reports are written, refused at its 2 000th cell
        return page(QStringLiteral("<table>"), QStringLiteral("<tr>") + kCell.repeated(3) + QStringLiteral("</tr>"),
            QStringLiteral("</table>"), 4000);
    case 2: // 1 999 cells in one table
        return page(QStringLiteral("<table>"), QStringLiteral("<tr>") + kCell.repeated(3) + QStringLiteral("</tr>"),
            QStringLiteral("</table>") + note, 666);
    case 3: // 3 999 paragraphs at the largest margins
        return page(QString(), QStringLiteral("<p style=\"margin: 100px 0 100px 0; font-size: 72pt;\">line 1234</p>"),
            note, 3999);
    case 4: // 64 kB of text in one cell that does not wrap
        return page(QStringLiteral("<table><tr><td style=\"white-space: nowrap;\">"), QStringLiteral("abcdefgh"),
            QStringLiteral("</td></tr></table>") + note, 8192);
    case 5: // 10 000 elements, 32 deep
        return page(QStringLiteral("<p>") + QStringLiteral("<span>").repeated(30), QStringLiteral("<b>x</b>"),
            QStringLiteral("</span>").repeated(30) + QStringLiteral("</p>") + note, 9968);
    case 6: // 8 pictures shown at the largest size, with as many pixels as the limit lets
        return page(QStringLiteral("<p>"),
            QStringLiteral("<img src=\"%1\" width=\"2000\" height=\"2000\">").arg(pngData(350)), QStringLiteral("</p>"),
            8);
    case 7: // tables 4 deep, as many cells as the limit lets
        return page(QString(),
            QStringLiteral("<table><tr><td><table><tr><td>a</td><td>") + QStringLiteral("<table><tr><td>b</td><td><table><tr>")
                + kCell.repeated(30) + QStringLiteral("</tr></table></td></tr></table></td></tr></table></td></tr></table>"),
            note, 7);
    }
    return QString();
}

const char *const kLargestNames[] = {"shipped Kovrane.rpt", "1 MB of cells (refused)", "1999 cells",
    "3999 paragraphs, largest margins and font", "64 kB of text, no wrap", "10000 elements, 32 deep",
    "8 pictures of 350 px at 2000 px", "tables 4 deep"};
constexpr int kLargestCount = 8;

// The pages by number: first those that froze the window, then the largest.
int frozeCount()
{
    return static_cast<int>(frozePages().size());
}

QString pageOf(int which)
{
    if (which < frozeCount())
        return kHeader + QString::fromUtf8(frozePages()[static_cast<std::size_t>(which)].page);
    return largestPage(which - frozeCount());
}

std::string nameOf(int which)
{
    return which < frozeCount() ? frozePages()[static_cast<std::size_t>(which)].what : kLargestNames[which - frozeCount()];
}

void BM_ReadReport(benchmark::State &state)
{
    const QString text = pageOf(int(state.range(0)));
    bool loads = false;
    for (auto _ : state) {
        ReportTemplate report;
        QString reason;
        loads = report.parse(text, &reason);
        benchmark::DoNotOptimize(loads);
    }
    state.SetLabel(nameOf(int(state.range(0))) + (loads ? ": loads" : ": refused"));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_ReadReport)
    ->DenseRange(0, static_cast<int>(pagesthatfroze::pages().size()) + kLargestCount - 1)
    ->Unit(benchmark::kMillisecond);

// From the file's text to a PDF: read, fill, lay out and draw every page.
void BM_PrintReport(benchmark::State &state)
{
    const QString text = pageOf(int(state.range(0)));
    ReportTemplate report;
    QString reason;
    if (!report.parse(text, &reason)) {
        state.SkipWithError("refused");
        return;
    }
    const PrintRecord record(report.table());
    QTemporaryDir folder;
    for (auto _ : state) {
        ReportDocument document;
        if (!document.build(report, record, &reason)) {
            state.SkipWithError(reason.toStdString().c_str());
            return;
        }
        writeReportPdf(document, folder.filePath(QStringLiteral("r.pdf")), &reason);
    }
    state.SetLabel(nameOf(int(state.range(0))));
}
// The largest pages that load: all but the shipped one and the refused megabyte.
BENCHMARK(BM_PrintReport)
    ->DenseRange(static_cast<int>(pagesthatfroze::pages().size()) + 2,
        static_cast<int>(pagesthatfroze::pages().size()) + kLargestCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once

#include "FocusReturn.h"

#include <QFrame>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace working {
class Working;
}
namespace rates {
struct PayModel;
}

class Module1;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The print panel of a calculator window: a frame hidden when the
// window opens and drawn in front of the window's other controls by the
// window's "&Print" button. It holds the language options (on the four
// checks), the name box, "Add the working" (when the window keeps one),
// "P&rint directly to printer", "&View/Export report"
// and "&Cancel". The window gives it its name ("fraPrint" on the checks,
// "Frame1" elsewhere) and its print routine; the panel runs the print
// dispatch: PrintDestination, hourglass, PrintLanguage, the routine, the
// default pointer, and the panel hidden again.
//
// When the panel goes, the keyboard goes back to the control it was on when
// the panel came up (the field being typed in, or "&Print"), also when a
// preview window has it meanwhile.
//
// The typed name stays in the box, and in employeeName(), until the window
// closes, so the next print from the same window uses it again.
class PrintPanel : public QFrame
{
    Q_OBJECT
public:
    struct Options
    {
        bool languages = true; // "&English print" / "&Afrikaans print"
        QString nameCaption = QStringLiteral("Employee name :");
        QString limitCaption = QStringLiteral("(max.50 chrs.)"); // empty: no such label
        QString nameBoxName = QStringLiteral("Text1");
    };

    PrintPanel(const QString &name, const Options &options, QWidget *window);
    explicit PrintPanel(const QString &name, QWidget *window)
        : PrintPanel(name, Options(), window)
    { }

    // The shared destination and the window's print routine, which reads
    // printLanguage() and employeeName().
    void setPrintRoutine(Module1 *module, std::function<void()> routine);

    // "&Print": the panel in front of the other controls, the name box ready.
    void showInFront();

    // EmployeeName: the name box's text.
    QString employeeName() const;
    // PrintLanguage as the last dispatch set it: 0 English, 1 Afrikaans.
    qint16 printLanguage() const { return m_printLanguage; }
    // The language the options choose now (0 English, 1 Afrikaans), before any print.
    qint16 chosenLanguage() const;

    QLineEdit *nameBox() const { return m_name; }

    // The working of the window's last Calculate, which "Add the working"
    // prints on a page after the report. Without one the box is not shown.
    void setWorking(const working::Working *working);
    // The page to add to the print-out now: empty unless the box is ticked.
    // With a pay model, the page ends with the block of rates.
    QString workingPage() const;

    // The rates of the checks and packages, for the working page: the pay
    // model of the window's last Calculate, or null.
    using PayModelSource = std::function<const rates::PayModel *()>;
    void setPayModelSource(PayModelSource source) { m_payModel = std::move(source); }
    // "Add the chart": a page of "How pay responds" after the report (and
    // after the working). The source makes the page in the report's language
    // (0 English, 1 Afrikaans), or empty when there is nothing to draw.
    using ChartPageSource = std::function<QString(qint16 language)>;
    void setChartPage(ChartPageSource source);
    QString chartPage() const;

    // Every page the ticked boxes add after the report, in order.
    QString addedPages() const;

signals:
    void employeeNameChanged(const QString &name);
    // The English or Afrikaans option was chosen.
    void languageChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void dispatch(qint16 destination);

    Options m_options;
    Module1 *m_module = nullptr;
    std::function<void()> m_routine;
    qint16 m_printLanguage = 0;
    FocusReturn m_focusBefore {nullptr};

    QRadioButton *m_english = nullptr;
    QRadioButton *m_afrikaans = nullptr;
    QLineEdit *m_name;
    QCheckBox *m_addWorking;
    QCheckBox *m_addChart;
    PayModelSource m_payModel;
    ChartPageSource m_chartPage;
    const working::Working *m_working = nullptr;
    QPushButton *m_toPrinter;
    QPushButton *m_toPreview;
    QPushButton *m_cancel;
};

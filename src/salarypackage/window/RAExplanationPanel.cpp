/*
 * Builds the R/A explanation group box (Frame4). It holds fixed lines that state the three limits
 * A, B and C, two computed lines under A and C, and an &OK button that hides the panel. The panel
 * starts hidden. explain fills the two computed lines, sizes the panel, centres it over its window
 * and brings it to the front.
 */
#include "RAExplanationPanel.h"

#include "Named.h"
#include "RAExplanationLines.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every line is a plain-text label named Label2(index), so its text is never read as rich text.
QLabel *label2(int index, const QString &text = QString())
{
    QLabel *label = named(new QLabel(text), QStringLiteral("Label2(%1)").arg(index));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

RAExplanationPanel::RAExplanationPanel(QWidget *window)
    : QGroupBox(QStringLiteral("R/A Explained(Annual Figures Shown)"), window)
{
    setObjectName(QStringLiteral("Frame4"));
    // The panel is drawn over the window's fields, so it paints its own background.
    setAutoFillBackground(true);
    setStyleSheet(
        QStringLiteral("QGroupBox#Frame4 { background-color: palette(window); border: 2px outset palette(mid);"
                       " margin-top: 0px; padding: 22px 8px 8px 8px; font-weight: bold; }"
                       "QGroupBox#Frame4::title { subcontrol-origin: padding; subcontrol-position: top left;"
                       " left: 8px; top: 4px; }"
                       "QGroupBox#Frame4 > QWidget { font-weight: normal; }"));
    // Indices 4 and 5 go to the two computed lines and 0 to 3 to the fixed ones, although the
    // layout interleaves them.
    m_limitALine = label2(4);
    m_limitCLine = label2(5);
    cmdRAOK = namedButton(QStringLiteral("&OK"), QStringLiteral("cmdRAOK"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        label2(0, QStringLiteral("The maximum R/A contribution allowed is the greater between A, B or C.")));
    layout->addWidget(label2(1, QStringLiteral("A:  R 3 500 less employee pension contributions ")));
    layout->addWidget(m_limitALine);
    layout->addWidget(label2(2, QStringLiteral("B: R 1 750")));
    layout->addWidget(label2(3, QStringLiteral("C: 15% of non-retirement funding income. ")));
    layout->addWidget(m_limitCLine);
    layout->addWidget(cmdRAOK, 0, Qt::AlignHCenter);
    // &OK only hides the panel. Nothing else in the window is disabled while the panel is up.
    connect(cmdRAOK, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void RAExplanationPanel::explain(
    double annualPension, double annualLimitA, double annualNonRetirementIncome, double annualLimitC)
{
    m_limitALine->setText(raexplanation::limitALine(annualPension, annualLimitA));
    m_limitCLine->setText(raexplanation::limitCLine(annualNonRetirementIncome, annualLimitC));
    // The panel is sized after the texts are set, because the line lengths change with the
    // figures. It is then centred, with negative offsets clamped to 0.
    adjustSize();
    const QWidget *window = parentWidget();
    move(qMax(0, (window->width() - width()) / 2), qMax(0, (window->height() - height()) / 2));
    raise();
    show();
    cmdRAOK->setFocus(Qt::OtherFocusReason);
}

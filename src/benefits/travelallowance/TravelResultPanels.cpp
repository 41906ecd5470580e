/*
 * Lays out the two read-only result panels of the travel allowance window, one for the deemed cost
 * method and one for the actual cost method. Each panel fills its fields from a result structure
 * in a single call. Each panel is a grid of captions, rand signs, result fields and sunken rules,
 * with LabelMaker naming every label after an array in the order it is made. The deemed panel also
 * draws the fixed cost as a fraction times the period's share of days, and gives those uncaptioned
 * fields spoken names.
 */
#include "TravelResultPanels.h"

#include "AccessibleNames.h"
#include "Named.h"
#include "OutputField.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

// Room for the largest results: eight digits, or three for the days.
constexpr int kResultWidth = 90;
constexpr int kDaysWidth = 45;

// Defaults to a horizontal rule; the grids stretch it over every column with a column span of -1.
QFrame *line(QFrame::Shape shape = QFrame::HLine)
{
    auto *frame = new QFrame;
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// Numbers the labels of a layout in the order they are made.
class LabelMaker
{
public:
    explicit LabelMaker(const char *arrayName)
        : m_arrayName(QString::fromLatin1(arrayName))
    { }
    QLabel *operator()(const QString &text)
    {
        // The counter starts at 0 and goes up on each call, so labels are named arrayName(0),
        // arrayName(1) and so on in creation order, and reordering the calls renames them.
        return named(new QLabel(text), QStringLiteral("%1(%2)").arg(m_arrayName).arg(m_next++));
    }

private:
    QString m_arrayName;
    int m_next = 0;
};

} // namespace

DeemedCostPanel::DeemedCostPanel(QWidget *parent)
    : QWidget(parent)
{
    // Index 0 is business, 1 private and 2 total distance; 3 is the yearly fixed cost and 4 the
    // kilometres it is spread over, as showResults fills them.
    for (int i = 0; i < 5; ++i)
        sidbEdit3[i] = named(new OutputField(0), QStringLiteral("sidbEdit3(%1)").arg(i));
    // The two day fields carry indexes 4 and 6 of the silgEdit13 array in their object names.
    silgEdit13Days = named(new OutputField(0), QStringLiteral("silgEdit13(4)"));
    silgEdit13Year = named(new OutputField(0), QStringLiteral("silgEdit13(6)"));
    // Indexes 0 to 3 are the per-km rates and index 4 the deduction claim, matching showResults.
    for (int i = 0; i < 4; ++i)
        sidbEdit1[i] = named(new OutputField(1), QStringLiteral("sidbEdit1(%1)").arg(i));
    sidbEdit1[4] = named(new OutputField(0), QStringLiteral("sidbEdit1(4)"));

    LabelMaker label("Label2");
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString kms = QStringLiteral("Kms.");
    const QString centsPerKm = QStringLiteral("cents/km");
    int row = 0;
    const std::pair<const char *, OutputField *> distances[]
        = {{"Business distance", sidbEdit3[0]}, {"Private distance", sidbEdit3[1]}, {"Total distance", sidbEdit3[2]}};
    // Each distance row puts its caption in column 0, the field in column 2 and the unit in column
    // 3, leaving column 1 for the rand sign of the cost rows.
    for (const auto &[caption, field] : distances) {
        grid->addWidget(label(QString::fromLatin1(caption)), row, 0);
        grid->addWidget(field, row, 2);
        grid->addWidget(label(kms), row, 3);
        ++row;
    }

    // The fixed cost per km as the scale's yearly cost over the distance,
    // times the period's share of the year.
    grid->addWidget(line(), row++, 0, 1, -1);
    grid->addWidget(label(QStringLiteral("Fixed cost")), row, 0);
    grid->addWidget(label(QStringLiteral("R")), row, 1, Qt::AlignRight);
    grid->addWidget(sidbEdit3[3], row, 2);
    // The fraction uses rows row to row+2 as top, bar and bottom, with cost over kilometres in
    // column 2 and days over the year's days in column 5. For example, R30000 over 20000 km times
    // 182 over 365 days is about R0.75 a km.
    grid->addWidget(silgEdit13Days, row, 5);
    grid->addWidget(label(QStringLiteral("days")), row, 6);
    grid->addWidget(line(), row + 1, 2);
    grid->addWidget(label(QStringLiteral("X")), row + 1, 4, Qt::AlignCenter);
    grid->addWidget(line(), row + 1, 5);
    grid->addWidget(sidbEdit3[4], row + 2, 2);
    grid->addWidget(label(kms), row + 2, 3);
    grid->addWidget(silgEdit13Year, row + 2, 5);
    grid->addWidget(label(QStringLiteral("days")), row + 2, 6);
    // The fraction takes three rows, hence the jump of 3.
    row += 3;
    grid->addWidget(line(), row++, 0, 1, -1);
    // The fraction's parts have no caption of their own in front of them.
    accessibility::nameAfter(sidbEdit3[3], QStringLiteral("Fixed cost a year"));
    accessibility::nameAfter(sidbEdit3[4], QStringLiteral("Fixed cost, kilometres it is spread over"));
    accessibility::nameAfter(silgEdit13Days, QStringLiteral("Fixed cost, days of the period"));
    accessibility::nameAfter(silgEdit13Year, QStringLiteral("Fixed cost, days of the year"));

    const std::pair<const char *, OutputField *> rates[] = {{"Fixed cost", sidbEdit1[0]}, {"Fuel costs", sidbEdit1[1]},
        {"Maintenance costs", sidbEdit1[2]}, {"Total costs", sidbEdit1[3]}};
    for (const auto &[caption, field] : rates) {
        grid->addWidget(label(QString::fromLatin1(caption)), row, 0);
        grid->addWidget(field, row, 2);
        grid->addWidget(label(centsPerKm), row, 3);
        // Each rate's spoken name joins its caption and "cents per km", because the unit sits in a
        // separate label.
        accessibility::nameAfter(field, QString::fromLatin1(caption), QStringLiteral("cents per km"));
        ++row;
    }
    // The spaces in the caption push its R toward the field, since this caption spans columns 0
    // and 1 instead of using a rand label in column 1.
    grid->addWidget(label(QStringLiteral("Deduction claim          R")), row, 0, 1, 2);
    grid->addWidget(sidbEdit1[4], row, 2);
    // An empty stretching row below the last one keeps the rows packed at the top when the panel
    // is taller than its content.
    grid->setRowStretch(row + 1, 1);
    grid->setColumnMinimumWidth(2, kResultWidth);
    grid->setColumnMinimumWidth(5, kDaysWidth);
}

// Copies each value straight into its field: the sidbEdit3 fields first, then the two day fields,
// then the sidbEdit1 fields.
void DeemedCostPanel::showResults(const DeemedCostShown &s)
{
    sidbEdit3[0]->setValue(s.BusinessKm);
    sidbEdit3[1]->setValue(s.PrivateKm);
    sidbEdit3[2]->setValue(s.TotalKm);
    sidbEdit3[3]->setValue(s.FixedCost);
    sidbEdit3[4]->setValue(s.FractionKm);
    silgEdit13Days->setValue(s.Days);
    silgEdit13Year->setValue(s.FullYear);
    sidbEdit1[0]->setValue(s.FixedCostPerKm);
    sidbEdit1[1]->setValue(s.FuelPerKm);
    sidbEdit1[2]->setValue(s.MaintenancePerKm);
    sidbEdit1[3]->setValue(s.TotalPerKm);
    sidbEdit1[4]->setValue(s.Deduction);
}

ActualCostPanel::ActualCostPanel(QWidget *parent)
    : QWidget(parent)
{
    LabelMaker label("Label3");
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const char *captions[] = {"Business Km's", "Private Km's", "Total Km's", "Total costs", "Less private use",
        "Travel expenses", "Deduction claim"};
    int row = 0;
    // Making each field in the same pass as its row keeps sidbEdit2[i] paired with captions[i];
    // the count of 7 matches the seven captions.
    for (int i = 0; i < 7; ++i) {
        sidbEdit2[i] = named(new OutputField(0), QStringLiteral("sidbEdit2(%1)").arg(i));
        // The distances, then the costs and their private part, then the claim.
        if (i == 3 || i == 5)
            grid->addWidget(line(), row++, 0, 1, -1);
        grid->addWidget(label(QString::fromLatin1(captions[i])), row, 0);
        if (i >= 3)
            grid->addWidget(new QLabel(QStringLiteral("R")), row, 1, Qt::AlignRight);
        grid->addWidget(sidbEdit2[i], row, 2);
        ++row;
    }
    // The stretch goes on the row after the last field, so extra height collects below the
    // results.
    grid->setRowStretch(row, 1);
    grid->setColumnMinimumWidth(2, kResultWidth);
}

void ActualCostPanel::showResults(const ActualCostShown &s)
{
    // The order must match the captions in the constructor, since values[i] feeds sidbEdit2[i].
    const double values[]
        = {s.BusinessKm, s.PrivateKm, s.TotalKm, s.TotalCosts, s.LessPrivateUse, s.TravelExpenses, s.Deduction};
    for (int i = 0; i < 7; ++i)
        sidbEdit2[i]->setValue(values[i]);
}

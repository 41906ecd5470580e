#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;

// "R/A Explained(Annual Figures Shown)" (Frame4): the rule for the R/A
// deduction and how limits A and C came out in the window's last
// calculation. It disables nothing while open; its "&OK" hides it.
class RAExplanationPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit RAExplanationPanel(QWidget *window);

    // Builds the two lines from annual figures and shows the panel in front.
    void explain(double annualPension, double annualLimitA, double annualNonRetirementIncome, double annualLimitC);

private:
    QLabel *m_limitALine;
    QLabel *m_limitCLine;
    QPushButton *cmdRAOK;
};

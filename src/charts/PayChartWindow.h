#pragma once

#include "PayModel.h"

#include <QWidget>

#include <functional>

class MessageService;
class NumberEdit;
class PayChartPanels;
class QLabel;
class QPushButton;

// The window "How pay responds": a tool window beside a check or package
// window with its two chart panels over a range of the main amount (from 0 to
// twice the case at first), the range's two fields and "&Draw", the figures
// under the pointer, "&Save chart..." (PNG or SVG) and "C&lose". Not modal:
// the user goes on working in the calculator, whose next Calculate draws
// the new case here.
class PayChartWindow : public QWidget
{
    Q_OBJECT
public:
    PayChartWindow(MessageService *messages, QWidget *calculator);

    // A new case: the default range, drawn at once.
    void setModel(const rates::PayModel &model);
    // The calculator's last Calculate worked nothing out: the chart stays,
    // and says that it shows the case before.
    void showEarlierCase();
    // Draws the range in the two fields; a range that is no range is refused
    // with a message and the chart stays as it was.
    bool drawRange();

    // Writes the chart to path: SVG when its name ends in .svg, else PNG.
    // A failure is reported through the message service; false then.
    bool saveTo(const QString &path);
    // Where "&Save chart..." asks to save; a test puts its own chooser here.
    using FileNameChooser = std::function<QString(QWidget *parent)>;
    void setFileNameChooser(FileNameChooser chooser) { m_chooseFileName = std::move(chooser); }

    PayChartPanels *panels() const { return m_panels; }
    QString hoveredFigures() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void saveChart();

    MessageService *m_messages;
    rates::PayModel m_model;
    PayChartPanels *m_panels;
    QLabel *m_heading;
    NumberEdit *m_from;
    NumberEdit *m_to;
    QPushButton *m_draw;
    QLabel *m_figures;
    QPushButton *m_save;
    QPushButton *m_close;
    FileNameChooser m_chooseFileName;
};

// The key that opens the window, named in the result fields' menu.
QKeySequence payChartKey();

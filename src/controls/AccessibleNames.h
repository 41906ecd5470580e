#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

// What a screen reader says for a control. Most fields are named from the
// caption in front of them; a window names by hand only what no caption
// names alone: a second column ("Medical aid contributions, employer"), a
// pair of options ("R/A directive: Yes"), a result without a caption of its
// own. completeAccessibleNames() then does the rest for the whole window.
namespace accessibility {

// A caption as a listener hears it: no access-key ampersand, no padding, no
// closing colon or dots and no trailing "R" of an amount ("Car :" says "Car",
// "Total cost to company R" says "Total cost to company").
QString spokenCaption(const QString &caption);

// Names the control after a caption, with a qualifier after a comma when
// given ("Pension deducted, employer").
void nameAfter(QWidget *control, const QString &caption, const QString &qualifier = QString());

// Names each option as the answer to a question: "R/A directive: Yes".
void nameOptions(const QString &question, const QList<QAbstractButton *> &options);

// Gives every control under root still without a name the caption that
// names it on screen: the label whose buddy it is, else the caption at the
// start of its row of a grid. The status tips become the descriptions.
// Names already given are kept.
void completeAccessibleNames(QWidget *root);

} // namespace accessibility

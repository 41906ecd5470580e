/*
 * Holds two check boxes as one code of 1 or 2. Each box's toggled signal runs follow(), which sets
 * the other box the opposite way with its signals blocked. follow() then reads the code from the
 * second box and emits valueChanged only when the code changed.
 */
#include "CheckBoxPair.h"

#include <QCheckBox>
#include <QSignalBlocker>

CheckBoxPair::CheckBoxPair(QCheckBox *first, QCheckBox *second, QObject *parent)
    : QObject(parent)
    , m_first(first)
    , m_second(second)
{
    {
        // Blocked so that any listener already connected to the boxes never hears the starting
        // state, which matches m_value's 1.
        const QSignalBlocker blockFirst(m_first);
        const QSignalBlocker blockSecond(m_second);
        m_first->setChecked(true);
        m_second->setChecked(false);
    }
    connect(m_first, &QCheckBox::toggled, this, [this](bool checked) { follow(m_first, checked); });
    connect(m_second, &QCheckBox::toggled, this, [this](bool checked) { follow(m_second, checked); });
}

double CheckBoxPair::value() const
{
    return m_value;
}

void CheckBoxPair::setValue(double code)
{
    // Ticking a box that is already ticked toggles nothing, so no valueChanged follows.
    if (code == 2)
        m_second->setChecked(true);
    else
        m_first->setChecked(true);
}

void CheckBoxPair::follow(QCheckBox *changed, bool checked)
{
    QCheckBox *other = changed == m_first ? m_second : m_first;
    {
        // The other box follows without coming back here.
        const QSignalBlocker block(other);
        other->setChecked(!checked);
    }
    const double code = m_second->isChecked() ? 2 : 1;
    if (code != m_value) {
        m_value = code;
        emit valueChanged(m_value);
    }
}

#include "PrintRecord.h"

#include <algorithm>

PrintRecord &PrintRecord::label(const QString &field, const QString &english, const QString &afrikaans)
{
    return value(field, m_language == AfrikaansPrint ? afrikaans : english);
}

PrintRecord &PrintRecord::value(const QString &field, const QVariant &value)
{
    // A field named twice keeps its first place and its last value, as
    // assigning a field of the current record twice would.
    auto found = std::find_if(m_fields.begin(), m_fields.end(), [&](const Field &f) { return f.name == field; });
    if (found != m_fields.end())
        found->value = value;
    else
        m_fields.push_back({field, value});
    return *this;
}

bool PrintRecord::contains(const QString &field) const
{
    return std::any_of(m_fields.begin(), m_fields.end(), [&](const Field &f) { return f.name == field; });
}

QVariant PrintRecord::operator[](const QString &field) const
{
    auto found = std::find_if(m_fields.begin(), m_fields.end(), [&](const Field &f) { return f.name == field; });
    return found != m_fields.end() ? found->value : QVariant();
}

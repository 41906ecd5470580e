#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <vector>

// The language of a print-out: 0 = English, 1 = Afrikaans, as the checks'
// option buttons set it (PrintLanguage).
enum PrintLanguageCode : qint16 { EnglishPrint = 0, AfrikaansPrint = 1 };

// One record of a calculator's table in the print-data store: its fields by
// name, in the order the calculator's Part assigns them. A print routine
// lists its fields with label() and value() and hands the record to the store;
// the report engine gets the stored record back in the same shape.
class PrintRecord
{
public:
    struct Field
    {
        QString name;
        QVariant value;
    };

    explicit PrintRecord(const QString &table, qint16 language = EnglishPrint)
        : m_table(table)
        , m_language(language)
    { }

    // A label field: the English or the Afrikaans text, by the record's language.
    PrintRecord &label(const QString &field, const QString &english, const QString &afrikaans);
    // A label field of a calculator that prints in one language only.
    PrintRecord &label(const QString &field, const QString &text) { return value(field, text); }
    // A value field, stored as given (double, 16-bit integer or text).
    PrintRecord &value(const QString &field, const QVariant &value);

    const QString &table() const { return m_table; }
    qint16 language() const { return m_language; }
    const std::vector<Field> &fields() const { return m_fields; }

    bool contains(const QString &field) const;
    // The field's value; an invalid QVariant when the record has no such field.
    QVariant operator[](const QString &field) const;

private:
    QString m_table;
    qint16 m_language;
    std::vector<Field> m_fields;
};

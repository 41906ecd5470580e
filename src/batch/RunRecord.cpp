/*
 * Turns a RunRecord into one JSON object, and from it into indented JSON text, into flat
 * name-value pairs for a sheet, or into a file written through OutputFile. recordObject builds the
 * object that every form shares, so the JSON and the sheet carry the same fields; flatten walks it
 * depth first.
 */
#include "RunRecord.h"

#include "ByteStreams.h"
#include "OutputFile.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

QJsonObject fileObject(const RunRecord::File &file)
{
    // Counts go in as doubles, the number type of a JSON value.
    QJsonObject object {{"file", text(file.name)}, {"rows", static_cast<double>(file.rows)}};
    if (file.whole) {
        object.insert("sha256", text(file.sha256));
        object.insert("bytes", static_cast<double>(file.bytes));
    } else {
        // A hash of part of a file must never pass for the file's own.
        object.insert("sha256", QJsonValue());
        // The whole-file keys stay, as nulls, so a reader still finds them; the part read goes
        // under its own names.
        object.insert("bytes", QJsonValue());
        object.insert("sha256OfPartRead", text(file.sha256));
        object.insert("bytesRead", static_cast<double>(file.bytes));
    }
    return object;
}

} // namespace

std::string recordTimeNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

namespace {

QJsonObject recordObject(const RunRecord &record)
{
    QJsonArray settings;
    for (const RunRecord::Setting &setting : record.settings) {
        QJsonObject object {{"name", text(setting.name)}, {"from", text(setting.from)}};
        // A setting with no stored value gets a JSON null, not the 0 its value field holds; a
        // missing column is null too.
        object.insert("value", setting.stored ? QJsonValue(setting.value) : QJsonValue());
        object.insert("column", setting.column.empty() ? QJsonValue() : QJsonValue(text(setting.column)));
        settings.append(object);
    }
    const QJsonObject root {
        {"program", "kr2004-batch"},
        {"version", text(record.version)},
        {"calculator", text(record.calculator)},
        {"started", text(record.started)},
        {"ended", text(record.ended)},
        {"input", fileObject(record.input)},
        {"output", fileObject(record.output)},
        {"settings", settings},
        {"rows",
            QJsonObject {{"calculated", static_cast<double>(record.calculated)},
                {"failed", static_cast<double>(record.failed)}, {"skipped", static_cast<double>(record.skipped)}}},
        {"stoppedBy", record.stoppedBy.empty() ? QJsonValue() : QJsonValue(text(record.stoppedBy))},
        {"exitStatus", record.exitStatus},
    };
    return root;
}

// Names nested values by path: an object key is joined with a dot, and an array element takes its
// index, so the first setting's name becomes settings[0].name and the failed count becomes
// rows.failed.
void flatten(const QString &name, const QJsonValue &value, std::vector<std::pair<std::string, std::string>> *fields)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            flatten(name.isEmpty() ? it.key() : name + '.' + it.key(), it.value(), fields);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            flatten(name + '[' + QString::number(i) + ']', array.at(i), fields);
    } else {
        QString text;
        // Strings are kept as they are, numbers get 17 significant digits (enough to give back the
        // same double), and booleans become true or false.
        if (value.isString())
            text = value.toString();
        else if (value.isDouble())
            text = QString::number(value.toDouble(), 'g', 17);
        else if (value.isBool())
            text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        // A null falls through every branch and is stored as an empty value.
        fields->emplace_back(name.toStdString(), text.toStdString());
    }
}

} // namespace

std::string runRecordJson(const RunRecord &record)
{
    return QJsonDocument(recordObject(record)).toJson(QJsonDocument::Indented).toStdString();
}

std::vector<std::pair<std::string, std::string>> runRecordFields(const RunRecord &record)
{
    std::vector<std::pair<std::string, std::string>> fields;
    flatten({}, recordObject(record), &fields);
    return fields;
}

bool writeRunRecord(const RunRecord &record, const std::string &path, std::string *error)
{
    // A regular file is replaced whole; a device or a pipe is written into.
    OutputFile file;
    const std::string json = runRecordJson(record);
    std::string opening;
    // A failed open reports only the reason, without the path, through openFailure().
    if (!file.open(path, &opening)) {
        *error = file.openFailure();
        return false;
    }
    FdSink sink(file.fd());
    // On a failed write, the return leaves file to its destructor, which removes the temporary
    // file and so leaves the target as it was.
    if (!sink.write(json)) {
        *error = sink.failure();
        return false;
    }
    return file.commit(error);
}

#include "StoreSchemas.h"

#include <QFile>

namespace {

QString readResource(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

}  // namespace

namespace storeschemas {

QString printDataScript()
{
    return readResource(QStringLiteral(":/schemas/print_data_schema.sql"));
}

QString settingsScript()
{
    return readResource(QStringLiteral(":/schemas/settings_schema.sql"));
}

}  // namespace storeschemas

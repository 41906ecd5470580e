#include "StoreSchemas.h"

#include <QFile>

// The scripts live in kr_stores, a static library: its resources are only
// registered when something asks for them by name.
static void registerSchemaResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(schemas);
        return true;
    }();
    (void)registered;
}

namespace {

QString readResource(const QString &name)
{
    registerSchemaResources();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

namespace storeschemas {

QString printDataScript()
{
    return readResource(QStringLiteral(":/schemas/print_data_schema.sql"));
}

QString settingsScript()
{
    return readResource(QStringLiteral(":/schemas/settings_schema.sql"));
}

} // namespace storeschemas

/*
 * Keeps ViewAbout in QSettings, either at the default location or in an ini file given by path,
 * and tells where that is.
 */
#include "StartupPreferenceStore.h"

#include <QSettings>

namespace {

const QString kViewAbout = QStringLiteral("ViewAbout");

} // namespace

StartupPreferenceStore::StartupPreferenceStore()
    : m_settings(std::make_unique<QSettings>())
{ }

StartupPreferenceStore::StartupPreferenceStore(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{ }

StartupPreferenceStore::~StartupPreferenceStore() = default;

bool StartupPreferenceStore::viewAbout() const
{
    // With no value stored yet, the about box is shown.
    return m_settings->value(kViewAbout, true).toBool();
}

bool StartupPreferenceStore::saveViewAbout(bool viewAbout)
{
    m_settings->setValue(kViewAbout, viewAbout);
    // Written at once, so a program that ends abruptly afterwards keeps it.
    m_settings->sync();
    // sync() sets the status, so a failed write turns up here as false.
    return m_settings->status() == QSettings::NoError;
}

QString StartupPreferenceStore::location() const
{
    return m_settings->fileName();
}

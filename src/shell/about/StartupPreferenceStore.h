#pragma once

#include <QString>

#include <memory>

class QSettings;

// Where ViewAbout (show the about box when the program starts) lives between
// runs: the user's own settings, or an ini file that a test hands in.
class StartupPreferenceStore
{
public:
    // The user's settings under the organisation and application names that
    // main() sets.
    StartupPreferenceStore();
    // An ini file of its own.
    explicit StartupPreferenceStore(const QString &iniFile);
    ~StartupPreferenceStore();

    // True until the user has switched the about box off.
    bool viewAbout() const;
    // False when it could not be written.
    bool saveViewAbout(bool viewAbout);
    // Where it is kept, to tell the user.
    QString location() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

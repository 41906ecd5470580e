#pragma once

#include <QWidget>

#include <memory>

class MessageService;
class QCheckBox;
class QPushButton;
class StartupPreferenceStore;

// The about box: the program's version, a warning against copying, where the
// user's settings are kept, and the user's choice whether it shows when the
// program starts. It keeps that
// choice (ViewAbout) while open and saves it however it is closed.
class frmAbout : public QWidget
{
    Q_OBJECT
public:
    // settingsFile: the settings store the calculators read and save.
    frmAbout(std::shared_ptr<StartupPreferenceStore> store, MessageService *messages, const QString &settingsFile,
        QWidget *parent = nullptr);

    bool ViewAbout() const { return m_viewAbout; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::shared_ptr<StartupPreferenceStore> m_store;
    MessageService *m_messages;
    bool m_viewAbout;
    QCheckBox *Check1;
    QPushButton *m_ok;
};

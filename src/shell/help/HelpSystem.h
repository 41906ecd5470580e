#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class HelpWindow;
class MessageService;
class QWidget;

// The three requests the program makes of its help: the contents, the
// keyword search, and the page for a window (F1). The help window opens on
// the first request; when the help file cannot be opened the user is told
// why and the program carries on.
class HelpSystem : public QObject
{
    Q_OBJECT
public:
    HelpSystem(MessageService *messages, QWidget *owner);

    // The help collection the requests open (HelpFilePath).
    void setCollectionFile(const QString &collectionFile);

    void showContents();
    void showSearch();
    void showPageFor(const QString &keywordId);

    // The open help window, or nullptr.
    HelpWindow *window() const;

private:
    HelpWindow *openWindow();

    MessageService *m_messages;
    QWidget *m_owner;
    QString m_collectionFile;
    QPointer<HelpWindow> m_window;
};

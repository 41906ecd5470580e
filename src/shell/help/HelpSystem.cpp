/*
 * Opens one help window on first need and reuses it for contents, search and keyword pages; a
 * failed open is reported and that request is dropped.
 */
#include "HelpSystem.h"

#include "HelpCollection.h"
#include "HelpWindow.h"
#include "MessageService.h"

#include <QHelpEngine>

HelpSystem::HelpSystem(MessageService *messages, QWidget *owner)
    : QObject(owner)
    , m_messages(messages)
    , m_owner(owner)
{ }

void HelpSystem::setCollectionFile(const QString &collectionFile)
{
    m_collectionFile = collectionFile;
}

HelpWindow *HelpSystem::openWindow()
{
    // A window opened from a different collection file is replaced, so setCollectionFile takes
    // effect on the next request.
    if (m_window && m_window->collectionFile() == m_collectionFile)
        return m_window;
    // Deleting a null pointer does nothing, so the first open passes through here too.
    delete m_window;
    QString error;
    std::unique_ptr<QHelpEngine> engine = helpcollection::open(m_collectionFile, &error);
    if (!engine) {
        m_messages->report(MessageIcon::None, applicationTitle(), error);
        // The callers below do nothing further when they get nullptr.
        return nullptr;
    }
    m_window = new HelpWindow(std::move(engine), m_collectionFile, m_owner);
    return m_window;
}

void HelpSystem::showContents()
{
    if (HelpWindow *window = openWindow())
        window->showContentsPage();
}

void HelpSystem::showSearch()
{
    if (HelpWindow *window = openWindow())
        window->showIndexSearch();
}

void HelpSystem::showPageFor(const QString &keywordId)
{
    if (HelpWindow *window = openWindow())
        window->showPageFor(keywordId);
}

HelpWindow *HelpSystem::window() const
{
    return m_window;
}

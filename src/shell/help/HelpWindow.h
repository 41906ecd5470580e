#pragma once

#include <QMainWindow>
#include <QUrl>

#include <memory>

class HelpBrowser;
class QHelpContentWidget;
class QHelpEngine;
class QHelpIndexWidget;
class QHelpLink;
class QLineEdit;
class QTabWidget;

// The program's help viewer: the contents tree and the keyword index (with a
// box that narrows it as the user types) beside the page. It belongs to the
// main window and stays open until the user closes it or the program ends.
class HelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    HelpWindow(std::unique_ptr<QHelpEngine> engine, const QString &collectionFile, QWidget *owner);

    const QString &collectionFile() const { return m_collectionFile; }
    QHelpEngine *engine() const { return m_engine; }
    QUrl currentPage() const;

    // The contents tree and the first page.
    void showContentsPage();
    // The keyword index with an empty keyword, ready for typing.
    void showIndexSearch();
    // The page of a keyword id (a window's name); the first page when the
    // help has none for it.
    void showPageFor(const QString &keywordId);

private:
    QWidget *buildIndexTab();
    void buildToolBar();
    void openPage(const QUrl &page);
    void openDocuments(const QList<QHelpLink> &documents);
    void markInContents(const QUrl &page);
    void present();

    QHelpEngine *m_engine;
    QString m_collectionFile;
    QTabWidget *m_tabs;
    QHelpContentWidget *m_contents;
    QLineEdit *m_searchBox;
    QHelpIndexWidget *m_index;
    HelpBrowser *m_browser;
    bool m_placed = false;
};

/*
 * Builds the help viewer around a Qt help engine it takes over: the engine's contents tree and
 * keyword index sit in two tabs to the left of a HelpBrowser that shows the pages. Every way to a
 * page ends in openPage, which sets the browser's source: a tree click, an index entry, the topic
 * menu, and the three public show calls. The browser's sourceChanged then marks that page in the
 * tree. Each public call picks a tab, opens a page found through helpcollection::pageFor and then
 * presents the window, which is placed over its owner the first time it is shown.
 */
#include "HelpWindow.h"

#include "HelpBrowser.h"
#include "HelpCollection.h"

#include <QAction>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

enum Tab { ContentsTab, IndexTab };

} // namespace

HelpWindow::HelpWindow(std::unique_ptr<QHelpEngine> engine, const QString &collectionFile, QWidget *owner)
    : QMainWindow(owner, Qt::Window)
    , m_engine(engine.release())
    , m_collectionFile(collectionFile)
{
    // From here the window owns the engine as its QObject parent, so the engine is deleted with
    // the window; m_engine is only a plain pointer to it.
    m_engine->setParent(this);
    setObjectName(QStringLiteral("helpWindow"));
    // A collection may name its own title under the custom value WindowTitle; an empty or absent
    // value falls back to the fixed title.
    const QString title = m_engine->customValue(QStringLiteral("WindowTitle")).toString();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Kovrane 2004 Help") : title);

    m_browser = new HelpBrowser(m_engine, this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_contents = m_engine->contentWidget();
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    connect(m_contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::openPage);
    // One click on an entry opens its page, as in other help viewers.
    connect(m_contents, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        // contentItemAt gives null for an index the model has no item for; the click then does
        // nothing.
        if (QHelpContentItem *item = m_engine->contentModel()->contentItemAt(index))
            openPage(item->url());
    });
    // The tree is short: open every chapter, then mark the page shown.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        // The tree may be built after a page was already opened (for example by showPageFor on
        // first use), so the shown page is marked again here.
        m_contents->expandAll();
        markInContents(currentPage());
    });
    // The tree follows the page, whichever way the page was reached.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::markInContents);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    // The tabs are inserted at the Tab values, so setCurrentIndex(ContentsTab) and
    // setCurrentIndex(IndexTab) later find them; the contents must go in first for index 1 to
    // exist.
    m_tabs->insertTab(ContentsTab, m_contents, QStringLiteral("&Contents"));
    m_tabs->insertTab(IndexTab, buildIndexTab(), QStringLiteral("&Index"));

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Only the page side grows with the window; the starting sizes 300 + 620 add up to the 920
    // width set below.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 620});
    setCentralWidget(splitter);
    buildToolBar();
    resize(920, 640);

    // Escape closes the help, wherever the keyboard is in it.
    auto *closeKey = new QAction(this);
    closeKey->setObjectName(QStringLiteral("helpCloseEscape"));
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    // Added to the window itself rather than to one child, so the key works whichever child has
    // the focus.
    addAction(closeKey);
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
}

QWidget *HelpWindow::buildIndexTab()
{
    auto *page = new QWidget;
    m_searchBox = new QLineEdit;
    m_searchBox->setObjectName(QStringLiteral("helpSearch"));
    m_searchBox->setClearButtonEnabled(true);
    auto *prompt = new QLabel(QStringLiteral("&Type the first few letters of the word you are looking for:"));
    prompt->setWordWrap(true);
    prompt->setBuddy(m_searchBox);
    // Kept in m_index so that openDocuments can place its menu under the current entry.
    QHelpIndexWidget *index = m_index = m_engine->indexWidget();
    index->setObjectName(QStringLiteral("helpIndex"));
    auto *display = new QPushButton(QStringLiteral("&Display"));

    // Typing narrows the index and marks the best match; Enter or Display
    // opens it.
    connect(m_searchBox, &QLineEdit::textChanged, index, [index](const QString &text) { index->filterIndices(text); });
    // activateCurrentItem reports a keyword through documentActivated when it has one page and
    // through documentsActivated when it has several.
    connect(m_searchBox, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(display, &QPushButton::clicked, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
        [this](const QHelpLink &document) { openPage(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this, &HelpWindow::openDocuments);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(prompt);
    layout->addWidget(m_searchBox);
    layout->addWidget(index, 1);
    layout->addWidget(display, 0, Qt::AlignRight);
    return page;
}

void HelpWindow::buildToolBar()
{
    QToolBar *tools = addToolBar(QStringLiteral("Navigation"));
    tools->setObjectName(QStringLiteral("helpToolBar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back = tools->addAction(
        style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Back"), m_browser, &QTextBrowser::backward);
    QAction *forward = tools->addAction(
        style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Forward"), m_browser, &QTextBrowser::forward);
    tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("C&ontents"), this,
        &HelpWindow::showContentsPage);
    // Both start disabled; the browser's backwardAvailable and forwardAvailable then keep them in
    // step with its history.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

QUrl HelpWindow::currentPage() const
{
    return m_browser->source();
}

void HelpWindow::openPage(const QUrl &page)
{
    // An empty or invalid URL, as from a lookup that found nothing, leaves the current page as it
    // is.
    if (page.isValid())
        m_browser->setSource(page);
}

void HelpWindow::markInContents(const QUrl &page)
{
    // Gives an invalid index when the page is not in the tree or the tree is not built yet; the
    // selection then stays unchanged.
    const QModelIndex item = m_contents->indexOf(page);
    if (item.isValid())
        m_contents->setCurrentIndex(item);
}

void HelpWindow::openDocuments(const QList<QHelpLink> &documents)
{
    // A keyword on several pages: the user picks one, as from a topic list.
    QMenu topics(this);
    topics.addSection(QStringLiteral("Topics found"));
    for (const QHelpLink &document : documents)
        topics.addAction(document.title)->setData(document.url);
    // The rect is in viewport coordinates, so it is mapped through the viewport; its bottom-left
    // puts the menu just below the keyword. exec blocks and gives null when the menu is dismissed.
    const QRect keyword = m_index->visualRect(m_index->currentIndex());
    if (QAction *chosen = topics.exec(m_index->viewport()->mapToGlobal(keyword.bottomLeft())))
        openPage(chosen->data().toUrl());
}

void HelpWindow::present()
{
    if (isMinimized())
        showNormal();
    // The first time, over the middle of the main window.
    if (!isVisible() && !m_placed && parentWidget()) {
        // Centres on the owner: with the owner's centre at (600, 400) and a 920 by 640 window,
        // rect().center() is (459, 319) and the window moves to (141, 81). An already visible
        // window is never moved.
        move(parentWidget()->geometry().center() - rect().center());
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::showContentsPage()
{
    m_tabs->setCurrentIndex(ContentsTab);
    openPage(helpcollection::pageFor(*m_engine, helpcollection::kContentsKeyword));
    present();
}

void HelpWindow::showIndexSearch()
{
    // The first page is opened only when nothing is shown yet, so an open page stays behind the
    // index.
    if (currentPage().isEmpty())
        openPage(helpcollection::pageFor(*m_engine, helpcollection::kContentsKeyword));
    m_tabs->setCurrentIndex(IndexTab);
    // Clearing emits textChanged with empty text, which makes filterIndices show the whole index
    // again.
    m_searchBox->clear();
    present();
    // The focus is set after present, once the window is shown and active.
    m_searchBox->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::showPageFor(const QString &keywordId)
{
    const QUrl page = helpcollection::pageFor(*m_engine, keywordId);
    // An unknown keyword id falls back to the contents page, which also picks the tab and presents
    // the window.
    if (page.isEmpty()) {
        showContentsPage();
        return;
    }
    m_tabs->setCurrentIndex(ContentsTab);
    openPage(page);
    present();
}

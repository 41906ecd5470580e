/*
 * Checks the help collection the build makes and the shell's help window. The collection, opened
 * through helpcollection::open, must give the contents and each registered calculator window a
 * page that is in both the contents tree and the index and holds data, with no index keyword
 * repeated in other capitals. The fixture tests start the shell and only then point its help
 * command at that collection, because mainWindow exists only after start. F1, Contents and Search
 * must open the right page and tab. A table of absent and invalid files checks the single message
 * and that the file is left as it was. The contents and index models fill in the background, so
 * every test waits for them before reading.
 */
#include "CalculatorRegistry.h"
#include "CalculatorWindow.h"
#include "HelpBrowser.h"
#include "HelpCollection.h"
#include "HelpSystem.h"
#include "HelpWindow.h"
#include "ShellCommands.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QDir>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>
#include <map>
#include <set>

namespace {

// The collection the build puts beside the program.
const QString kBuiltCollection = QStringLiteral(KR_HELP_COLLECTION);
const QUrl kContentsPage(QStringLiteral("qthelp://za.co.kovrane.kr2004/doc/index.html"));

// Drops the fragment so links to different anchors of one page compare equal:
// ".../doc/annual.html#x" and ".../doc/annual.html" give the same string.
QString pageOf(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment).toString();
}

// Depth-first walk that adds the page of every entry at every depth; an entry without children has
// rowCount 0, which ends that branch of the recursion.
void collectContents(QHelpContentModel *model, const QModelIndex &parent, std::set<QString> &pages)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex item = model->index(row, 0, parent);
        pages.insert(pageOf(model->contentItemAt(item)->url()));
        collectContents(model, item, pages);
    }
}

TEST(HelpCollectionTest, HoldsEveryCalculatorsPageInItsContentsAndIndex)
{
    ASSERT_TRUE(QFile::exists(kBuiltCollection));
    QString error;
    // A null engine means the collection could not be opened, and error then carries the reason
    // into the assertion message.
    std::unique_ptr<QHelpEngine> engine = helpcollection::open(kBuiltCollection, &error);
    ASSERT_TRUE(engine) << error.toStdString();

    QHelpContentModel *contents = engine->contentModel();
    QHelpIndexModel *index = engine->indexModel();
    // Requires rows as well as the finished flags, so an empty model that has not filled yet does
    // not end the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !contents->isCreatingContents() && contents->rowCount() > 0 && !index->isCreatingIndex()
            && index->rowCount() > 0;
    }));
    std::set<QString> contentsPages;
    collectContents(contents, {}, contentsPages);
    std::set<QString> indexPages;
    // Every link of every keyword, with fragments dropped, so a page counts as indexed when any
    // keyword leads to any anchor on it.
    for (const QString &keyword : index->stringList()) {
        for (const QHelpLink &link : engine->documentsForKeyword(keyword))
            indexPages.insert(pageOf(link.url));
    }

    EXPECT_EQ(helpcollection::pageFor(*engine, "contents"), kContentsPage);
    // "contents" plus the window name of each registered calculator; each must map to a page found
    // in both the contents and the index.
    std::vector<QString> windows {QStringLiteral("contents")};
    for (const CalculatorEntry &entry : calculatorEntries())
        windows.push_back(entry.windowName);
    for (const QString &window : windows) {
        SCOPED_TRACE(window.toStdString());
        const QUrl page = helpcollection::pageFor(*engine, window);
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(contentsPages.count(pageOf(page)));
        EXPECT_TRUE(indexPages.count(pageOf(page)));
        // The page must also be stored in the collection, not only named by an entry.
        EXPECT_FALSE(engine->fileData(page).isEmpty());
    }
}

// One entry per word in the index: entries that differ only in capitals
// read as the same entry listed twice.
TEST(HelpCollectionTest, TheIndexHasNoEntriesThatDifferOnlyInCapitals)
{
    QString error;
    std::unique_ptr<QHelpEngine> engine = helpcollection::open(kBuiltCollection, &error);
    ASSERT_TRUE(engine) << error.toStdString();
    QHelpIndexModel *index = engine->indexModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !index->isCreatingIndex() && index->rowCount() > 0; }));
    std::map<QString, QString> byFoldedCase;
    for (const QString &keyword : index->stringList()) {
        // emplace fails when the folded form is already a key, and entry then points to the
        // earlier spelling, so the failure names both, e.g. "Tab order / tab order".
        const auto [entry, added] = byFoldedCase.emplace(keyword.toCaseFolded(), keyword);
        EXPECT_TRUE(added) << entry->second.toStdString() << " / " << keyword.toStdString();
    }
}

class HelpTest : public ShellFixture
{
protected:
    // Set in the constructor so it already holds when a test calls start().
    HelpTest() { environment.saveViewAbout(false); }

    // Starts on the temporary folder, with the help the build made.
    void startWithBuiltHelp()
    {
        start();
        mainWindow->commands()->help()->setCollectionFile(kBuiltCollection);
    }

    // Null until help has been requested and opened; the failing-file test relies on it staying
    // null.
    HelpWindow *helpWindow() const { return mainWindow->commands()->help()->window(); }
    QString shownText() const { return control<HelpBrowser>(helpWindow(), "helpBrowser")->toPlainText(); }
};

TEST_F(HelpTest, F1InTheAnnualCheckOpensItsPage)
{
    startWithBuiltHelp();
    showActive(mainWindow);
    trigger(mainWindow, "mnuAnnual");
    CalculatorWindow *annual = mainWindow->calculatorWindow("frmAnnual");
    ASSERT_TRUE(annual);
    QWidget *field = control<QWidget>(annual, "silgEdit2");
    field->setFocus();
    // F1 from a field of the annual calculator must open that calculator's page, not the contents.
    QTest::keyClick(field, Qt::Key_F1);
    ASSERT_TRUE(helpWindow());
    EXPECT_TRUE(helpWindow()->isVisible());
    EXPECT_EQ(helpWindow()->currentPage(), QUrl("qthelp://za.co.kovrane.kr2004/doc/annual.html"));
    EXPECT_TRUE(shownText().contains("Annual check"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(HelpTest, F1WithNoCalculatorOpenShowsTheContents)
{
    startWithBuiltHelp();
    // No calculator is open, so F1 falls back to the contents page on the first tab.
    trigger(mainWindow, "helpKeyF1");
    ASSERT_TRUE(helpWindow());
    EXPECT_EQ(helpWindow()->currentPage(), kContentsPage);
    EXPECT_EQ(control<QTabWidget>(helpWindow(), "helpTabs")->currentIndex(), 0);
    EXPECT_TRUE(shownText().contains("Kovrane 2004 Help"));
}

TEST_F(HelpTest, ContentsOpensTheFirstPageAndSearchOpensTheIndexWithAnEmptyKeyword)
{
    startWithBuiltHelp();
    showActive(mainWindow);
    trigger(mainWindow, "mnuAnnual");
    trigger(mainWindow, "helpKeyF1");
    auto *tabs = control<QTabWidget>(helpWindow(), "helpTabs");
    auto *search = control<QLineEdit>(helpWindow(), "helpSearch");

    // Text typed beforehand, to check that asking for Search empties the box.
    search->setText("PAYE");
    trigger(mainWindow, "mnuHelpSearchForHelpOn");
    // The search tab is the page that holds the search box.
    EXPECT_EQ(tabs->currentWidget(), search->parentWidget());
    EXPECT_TRUE(search->text().isEmpty());
    // hasFocus is true only in the active window, so the help window is made active before the
    // check.
    QApplication::setActiveWindow(helpWindow());
    EXPECT_TRUE(search->hasFocus());

    trigger(mainWindow, "mnuContents");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(helpWindow()->currentPage(), kContentsPage);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(HelpTest, AMissingOrBrokenHelpFileIsReportedAndTheProgramCarriesOn)
{
    // The shell started here by start() alone looks for its collection in the application folder,
    // so the expected messages name this path in native form.
    const QString collection = applicationFolder.filePath("kr2004.qhc");
    const QString missing
        = QStringLiteral("The help file %1 cannot be found.").arg(QDir::toNativeSeparators(collection));
    const QString broken
        = QStringLiteral("The help file %1 is damaged or holds no help.").arg(QDir::toNativeSeparators(collection));
    // Each case: the request to trigger, what to write in the file's place (empty means no file at
    // all) and the one message expected.
    const struct
    {
        const char *request;
        QByteArray fileContent; // empty: no file at all
        QString message;
    } cases[] = {
        {"mnuContents", {}, missing},
        {"mnuHelpSearchForHelpOn", {}, missing},
        {"helpKeyF1", {}, missing},
        {"mnuContents", "not a help collection", broken},
        {"helpKeyF1", "not a help collection", broken},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request);
        // Removed first so a file written by the previous case does not carry into this one.
        QFile::remove(collection);
        if (!c.fileContent.isEmpty()) {
            QFile file(collection);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.fileContent);
        }
        messages.messages.clear();
        // Started again for each case, so every request meets a shell that reads the file state
        // just prepared.
        start();
        trigger(mainWindow, "mnuAnnual");
        trigger(mainWindow, c.request);
        // Exactly one message: the failure is not reported twice and nothing else is shown.
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.last().icon, MessageIcon::None);
        EXPECT_EQ(messages.last().title, "KR2004");
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_FALSE(helpWindow());
        // Nothing was made or changed in the file's place.
        if (c.fileContent.isEmpty()) {
            EXPECT_FALSE(QFile::exists(collection));
        } else {
            QFile file(collection);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.fileContent);
        }
        // The program carries on.
        trigger(mainWindow, "mnuDaily");
        trigger(mainWindow, "mnuAnnual");
        EXPECT_TRUE(mainWindow->calculatorWindow("frmAnnual"));
    }
}

TEST_F(HelpTest, OneClickOnAContentsEntryOpensItsPageAndEscapeCloses)
{
    startWithBuiltHelp();
    showActive(mainWindow);
    trigger(mainWindow, "mnuContents");
    HelpWindow *help = helpWindow();
    ASSERT_TRUE(help);
    showActive(help);
    auto *contents = control<QHelpContentWidget>(help, "helpContents");
    QHelpContentModel *model = help->engine()->contentModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isCreatingContents() && model->rowCount() > 0; }));
    contents->expandAll();
    // The first entry that leads to a page other than the one shown.
    QModelIndex entry;
    // A std::function so the lambda can call itself; it takes the first entry whose page differs
    // from the shown page, descends only into entries that show the current page, and stops once
    // an entry is found.
    std::function<void(const QModelIndex &)> look = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent) && !entry.isValid(); ++row) {
            const QModelIndex candidate = model->index(row, 0, parent);
            if (pageOf(model->contentItemAt(candidate)->url()) != pageOf(help->currentPage()))
                entry = candidate;
            else
                look(candidate);
        }
    };
    look({});
    ASSERT_TRUE(entry.isValid());
    const QUrl target = model->contentItemAt(entry)->url();
    // One click at the centre of the entry's row; expandAll above laid out the nested rows so
    // visualRect is valid for them.
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(entry).center());
    EXPECT_EQ(pageOf(help->currentPage()), pageOf(target));

    // Escape goes to the focused widget, or to the help window itself when nothing has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

// The words a user types for the round's features lead to their pages: the
// index entry is there, Enter in the search box opens the page, and the page
// shows its title. Words with more than one page are checked in the index.
TEST_F(HelpTest, TheIndexLeadsFromTheWordsAUserTypesToTheWorkingWindowsAndKeysPages)
{
    startWithBuiltHelp();
    showActive(mainWindow);
    trigger(mainWindow, "mnuHelpSearchForHelpOn");
    HelpWindow *help = helpWindow();
    ASSERT_TRUE(help);
    QHelpIndexModel *index = help->engine()->indexModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !index->isCreatingIndex() && index->rowCount() > 0; }));
    auto *search = control<QLineEdit>(help, "helpSearch");

    const struct
    {
        const char *typed;
        const char *page;
        const char *title;
    } words[] = {
        {"working", "working.html", "The working behind the results"},
        {"show", "working.html", "The working behind the results"},
        {"Show working", "working.html", "The working behind the results"},
        {"F7", "working.html", "The working behind the results"},
        {"window", "windows.html", "The Window menu"},
        {"tile", "windows.html", "The Window menu"},
        {"Ctrl+F6", "windows.html", "The Window menu"},
        {"keys", "keyboard.html", "Keys, access keys and screen readers"},
        {"keyboard", "keyboard.html", "Keys, access keys and screen readers"},
        {"access key", "keyboard.html", "Keys, access keys and screen readers"},
        {"Alt+C", "keyboard.html", "Keys, access keys and screen readers"},
        {"accessible", "keyboard.html", "Keys, access keys and screen readers"},
        {"screen reader", "keyboard.html", "Keys, access keys and screen readers"},
        {"accessibility", "keyboard.html", "Keys, access keys and screen readers"},
        {"Tab order", "keyboard.html", "Keys, access keys and screen readers"},
    };
    // For each word: put it in the box, press Return, then check the page (without fragment) and
    // that its title text is shown.
    for (const auto &word : words) {
        SCOPED_TRACE(word.typed);
        search->setText(QString::fromLatin1(word.typed));
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_EQ(pageOf(help->currentPage()), QStringLiteral("qthelp://za.co.kovrane.kr2004/doc/%1").arg(word.page));
        EXPECT_TRUE(shownText().contains(QString::fromLatin1(word.title))) << shownText().toStdString();
    }

    // "Add the working" is listed twice so that both of its pages are checked among its links.
    const std::pair<const char *, const char *> sharedWords[] = {{"cascade", "windows.html"},
        {"Add the working", "working.html"}, {"Add the working", "printing.html"}, {"clipboard", "keyboard.html"}};
    for (const auto &[keyword, page] : sharedWords) {
        SCOPED_TRACE(keyword);
        std::set<QString> pages;
        for (const QHelpLink &link : help->engine()->documentsForKeyword(QString::fromLatin1(keyword)))
            pages.insert(pageOf(link.url));
        EXPECT_TRUE(pages.count(QStringLiteral("qthelp://za.co.kovrane.kr2004/doc/%1").arg(page)));
    }
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace

/*
 * Opens the help collection and checks it step by step before use, and finds pages by keyword id.
 */
#include "HelpCollection.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpLink>

namespace helpcollection {

QUrl pageFor(QHelpEngineCore &engine, const QString &keywordId)
{
    const QList<QHelpLink> links = engine.documentsForIdentifier(keywordId);
    // When one id names several pages, the first is taken.
    return links.isEmpty() ? QUrl() : links.first().url;
}

std::unique_ptr<QHelpEngine> open(const QString &collectionFile, QString *error)
{
    // Checked first: the engine would quietly make an empty collection.
    if (!QFileInfo(collectionFile).isFile()) {
        *error = QStringLiteral("The help file %1 cannot be found.").arg(QDir::toNativeSeparators(collectionFile));
        return nullptr;
    }
    auto engine = std::make_unique<QHelpEngine>(collectionFile);
    engine->setReadOnly(true);
    // A setupData failure passes on the engine's own error text.
    if (!engine->setupData()) {
        *error = engine->error();
        return nullptr;
    }
    const QUrl contents = pageFor(*engine, kContentsKeyword);
    // A collection with no registered documentation or no "contents" page is refused as damaged.
    if (engine->registeredDocumentations().isEmpty() || contents.isEmpty()) {
        *error = QStringLiteral("The help file %1 is damaged or holds no help.")
                     .arg(QDir::toNativeSeparators(collectionFile));
        return nullptr;
    }
    // Reading the contents page shows that the page data itself can be read, not only the
    // collection.
    if (engine->fileData(contents).isEmpty()) {
        *error = QStringLiteral("The help pages of %1 cannot be read.").arg(QDir::toNativeSeparators(collectionFile));
        return nullptr;
    }
    return engine;
}

} // namespace helpcollection

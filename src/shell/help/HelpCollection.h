#pragma once

#include <QString>
#include <QUrl>

#include <memory>

class QHelpEngine;
class QHelpEngineCore;

// The help collection built beside the program (kr2004.qhc with its pages in
// kr2004.qch). Pages are found by keyword id: a window's name, or
// "contents" for the first page.
namespace helpcollection {

inline const QString kContentsKeyword = QStringLiteral("contents");

// Opens the collection read-only, so the shipped file is never changed.
// Returns nullptr and a description for the user when the file is missing,
// damaged or holds no readable pages.
std::unique_ptr<QHelpEngine> open(const QString &collectionFile, QString *error);

// The page of that keyword id, or an empty URL when there is none.
QUrl pageFor(QHelpEngineCore &engine, const QString &keywordId);

} // namespace helpcollection

/*
 * Accepts a drop only when it carries exactly one URL naming a local file with an allowed suffix;
 * otherwise returns an empty string.
 */
#include "PayrollFileDrop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

QString droppedPayrollFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().front();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    // The suffix is the text after the last dot, lowered, so "pay.march.CSV" gives "csv"; a name
    // without a dot is refused.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("csv") && suffix != QLatin1String("tsv") && suffix != QLatin1String("txt"))
        return {};
    return path;
}

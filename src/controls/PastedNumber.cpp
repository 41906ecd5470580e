#include "PastedNumber.h"

#include <QRegularExpression>

std::optional<QString> plainNumberFromPaste(const QString &pasted)
{
    // The blanks that group thousands: a space, and the no-break and thin
    // spaces other programs put there.
    static const QRegularExpression number(QStringLiteral("^(?:R\\s*)?(-?)"
                                                          "(\\d{1,3}(?:[ \\x{00A0}\\x{2009}\\x{202F}]\\d{3})+|\\d*)"
                                                          "(\\.\\d*)?$"));
    const QRegularExpressionMatch match = number.match(pasted.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    QString whole = match.captured(2);
    whole.remove(QRegularExpression(QStringLiteral("\\D")));
    const QString fraction = match.captured(3);
    if (whole.isEmpty() && fraction.size() < 2)
        return std::nullopt; // no digit at all
    return match.captured(1) + whole + fraction;
}

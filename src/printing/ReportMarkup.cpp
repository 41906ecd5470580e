/*
 * Checks report markup against fixed allow-lists. kElements gives each element its name, the
 * content it may hold and the attributes it may carry. fitsIn decides nesting from that content
 * kind, and checkAttribute checks one attribute and hands back the form to write. Styles are split
 * into declarations, and each is checked against kProperties and rewritten in lower case. Pictures
 * must be PNGs embedded as data addresses whose header size is within kLargestPictureSide.
 */
#include "ReportMarkup.h"

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QStringList>

#include <array>

namespace reportmarkup {

namespace {

struct ElementInfo
{
    Element element;
    const char *name;
    Content content;
    const char *attributes; // blank-separated
};

// infoOf indexes this array by the Element value, so each row must sit at its element's position
// in the enum.
constexpr std::array<ElementInfo, 13> kElements {{
    {Element::Html, "html", Content::Document, ""},
    {Element::Body, "body", Content::Flow, ""},
    {Element::Table, "table", Content::Rows, "width cellspacing cellpadding align style"},
    {Element::Tr, "tr", Content::Cells, ""},
    {Element::Td, "td", Content::Flow, "width align colspan style"},
    {Element::Th, "th", Content::Flow, "width align colspan style"},
    {Element::P, "p", Content::Phrasing, "align style"},
    {Element::Div, "div", Content::Flow, "align style"},
    {Element::Span, "span", Content::Phrasing, "style"},
    {Element::B, "b", Content::Phrasing, "style"},
    {Element::I, "i", Content::Phrasing, "style"},
    {Element::Br, "br", Content::Nothing, ""},
    {Element::Img, "img", Content::Nothing, "src width height"},
}};

const ElementInfo &infoOf(Element element)
{
    return kElements[static_cast<std::size_t>(element)];
}

// p, div and table are not phrasing, so a p may hold spans, bold, italics, breaks and pictures but
// no block.
bool isPhrasing(Element element)
{
    switch (element) {
    case Element::Span:
    case Element::B:
    case Element::I:
    case Element::Br:
    case Element::Img:
        return true;
    default:
        return false;
    }
}

// A whole number of at most four digits, within [least, most].
bool wholeNumber(const QString &text, int least, int most, int *number)
{
    // Four digits and no sign keep the value at most 9999, far from int overflow.
    if (text.isEmpty() || text.size() > 4)
        return false;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    *number = value;
    // The number is written out even when it is out of range; callers act only on the returned
    // bool.
    return value >= least && value <= most;
}

// A pixel count, or a percentage of the width available.
bool width(const QString &text, int most)
{
    int number = 0;
    // "50%" is checked as 50 within 1 to 100, and "600" as pixels within 1 to most; "0" and "0%"
    // are refused.
    if (text.endsWith(QLatin1Char('%')))
        return wholeNumber(text.chopped(1), 1, 100, &number);
    return wholeNumber(text, 1, most, &number);
}

// The pixel size an embedded PNG declares in its header, read from the
// first base64 characters only.
bool pngSide(const QString &base64, QSize *size)
{
    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
    const QByteArray head = QByteArray::fromBase64(base64.left(32).toLatin1());
    // The first 32 base64 characters decode to 24 bytes, just enough for signature, length, tag,
    // width and height; a shorter head is refused.
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (head.size() < 24 || !head.startsWith(signature) || head.mid(12, 4) != "IHDR")
        return false;
    // Reads four bytes as a big-endian number: bytes 00 00 01 F4 give 500.
    const auto word = [&head](int at) {
        return (quint32(quint8(head[at])) << 24) | (quint32(quint8(head[at + 1])) << 16)
            | (quint32(quint8(head[at + 2])) << 8) | quint32(quint8(head[at + 3]));
    };
    const quint32 wide = word(16);
    const quint32 high = word(20);
    if (wide == 0 || high == 0 || wide > quint32(kLargestPictureSide) || high > quint32(kLargestPictureSide))
        return false;
    *size = QSize(int(wide), int(high));
    return true;
}

// Only letters, digits, '+', '/' and '=' are allowed, so blanks or line breaks fail, and empty
// text fails.
bool base64Text(const QString &text)
{
    for (const QChar c : text) {
        const bool letter
            = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!letter && !digit && c != QLatin1Char('+') && c != QLatin1Char('/') && c != QLatin1Char('='))
            return false;
    }
    return !text.isEmpty();
}

const QString kPngAddress = QStringLiteral("data:image/png;base64,");

bool embeddedPng(const QString &address, QString *reason)
{
    // The whole address is checked for prefix and alphabet, but the size comes from the header
    // alone; the pixels are not decoded here.
    if (!address.startsWith(kPngAddress) || !base64Text(address.mid(kPngAddress.size()))) {
        *reason = QStringLiteral("a picture must be a PNG written into the page (\"data:image/png;base64,...\")");
        return false;
    }
    if (!pictureSizeOf(address).isValid()) {
        *reason = QStringLiteral("a picture is not a PNG of at most %1 by %1 pixels").arg(kLargestPictureSide);
        return false;
    }
    return true;
}

// One property a style may set: how many values, and of which kinds.
struct Property
{
    const char *name;
    // Value count allowed in one declaration: margin takes up to four, border up to three.
    int mostValues;
    int largestLength; // 0: no lengths
    bool colour;
    const char *keywords; // blank-separated
};

// A value fits when it is a length within largestLength (when that is not 0), a colour (when
// colour is set) or a listed keyword. Example: "border: 1px solid #000000" has three values, each
// of which fits.
constexpr std::array<Property, 25> kProperties {{
    {"color", 1, 0, true, ""},
    {"background-color", 1, 0, true, ""},
    {"border", 3, kLargestLength, true, "solid dashed dotted double none"},
    {"border-top", 3, kLargestLength, true, "solid dashed dotted double none"},
    {"border-bottom", 3, kLargestLength, true, "solid dashed dotted double none"},
    {"border-left", 3, kLargestLength, true, "solid dashed dotted double none"},
    {"border-right", 3, kLargestLength, true, "solid dashed dotted double none"},
    {"border-collapse", 1, 0, false, "collapse separate"},
    {"font-size", 1, kLargestFontSize, false, ""},
    {"font-style", 1, 0, false, "normal italic"},
    {"font-weight", 1, 0, false, "normal bold"},
    {"margin", 4, kLargestLength, false, ""},
    {"margin-top", 1, kLargestLength, false, ""},
    {"margin-bottom", 1, kLargestLength, false, ""},
    {"margin-left", 1, kLargestLength, false, ""},
    {"margin-right", 1, kLargestLength, false, ""},
    {"padding", 4, kLargestLength, false, ""},
    {"padding-top", 1, kLargestLength, false, ""},
    {"padding-bottom", 1, kLargestLength, false, ""},
    {"padding-left", 1, kLargestLength, false, ""},
    {"padding-right", 1, kLargestLength, false, ""},
    {"white-space", 1, 0, false, "normal nowrap"},
    {"text-align", 1, 0, false, "left right center justify"},
    {"vertical-align", 1, 0, false, "top middle bottom"},
    {"text-decoration", 1, 0, false, "none underline"},
}};

// The words of one of the blank-separated lists above, split once (and
// before any reader runs, so readers on several threads only look).
const QStringList &wordsOf(const char *list)
{
    // The keys are the list pointers, not their text, so lookups must pass fields from kElements
    // or kProperties.
    static const QHash<const char *, QStringList> split = [] {
        QHash<const char *, QStringList> words;
        const auto add = [&words](const char *one) {
            words.insert(one, QString::fromLatin1(one).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        };
        for (const ElementInfo &info : kElements)
            add(info.attributes);
        for (const Property &property : kProperties)
            add(property.keywords);
        return words;
    }();
    // Every caller passes a field of the two tables, and each was inserted above, so the entry is
    // always found.
    return *split.constFind(list);
}

bool colourValue(const QString &token)
{
    // Hex digits must be lower case; declaration lower-cases values first, so "#FFF" passes there
    // as "#fff".
    if (!token.startsWith(QLatin1Char('#')) || (token.size() != 4 && token.size() != 7))
        return false;
    for (qsizetype i = 1; i < token.size(); ++i) {
        const QChar c = token[i];
        const bool hex
            = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
        if (!hex)
            return false;
    }
    return true;
}

// "0", or a number of px or pt with at most two decimals, up to largest.
bool lengthValue(const QString &token, int largest)
{
    if (token == QLatin1String("0"))
        return true;
    if (!token.endsWith(QLatin1String("px")) && !token.endsWith(QLatin1String("pt")))
        return false;
    const QString number = token.chopped(2);
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? number : number.left(point);
    const QString decimals = point < 0 ? QString() : number.mid(point + 1);
    int value = 0;
    int fraction = 0;
    if (!wholeNumber(whole, 0, largest, &value))
        return false;
    if (point >= 0 && (decimals.size() > 2 || !wholeNumber(decimals, 0, 99, &fraction)))
        return false;
    // The whole part may equal largest only with no fraction. With largest 20, "20px" and
    // "19.75pt" pass, while "20.5px", "20.123px" and "px" fail.
    return value < largest || fraction == 0;
}

bool declaration(const QString &text, QString *written, QString *reason)
{
    // Without a colon, left(-1) yields the whole text; the check below then refuses it.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString name = text.left(colon).trimmed().toLower();
    // Values are split on blanks only, so "1px,2px" is a single value and fails.
    const QStringList values = text.mid(colon + 1).toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const Property *property = nullptr;
    for (const Property &known : kProperties) {
        if (name == QLatin1String(known.name))
            property = &known;
    }
    if (colon < 0 || !property) {
        *reason = QStringLiteral("the style \"%1\" is not one a report may use").arg(text.trimmed());
        return false;
    }
    const QStringList &keywords = wordsOf(property->keywords);
    bool fits = !values.isEmpty() && values.size() <= property->mostValues;
    for (const QString &value : values) {
        fits = fits
            && ((property->largestLength > 0 && lengthValue(value, property->largestLength))
                || (property->colour && colourValue(value)) || keywords.contains(value));
    }
    if (!fits) {
        *reason = QStringLiteral("the style \"%1\" has a value a report may not use (lengths in px or pt up to %2, "
                                 "font sizes up to %3, colours as #rrggbb)")
                      .arg(text.trimmed())
                      .arg(kLargestLength)
                      .arg(kLargestFontSize);
        return false;
    }
    *written = name + QStringLiteral(": ") + values.join(QLatin1Char(' '));
    return true;
}

// Empty parts are skipped, so "color:#fff;;" becomes "color: #fff;". The first bad declaration
// fails the whole style, and a blank style is written as empty text.
bool style(const QString &text, QString *written, QString *reason)
{
    QStringList declarations;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        if (part.trimmed().isEmpty())
            continue;
        QString one;
        if (!declaration(part, &one, reason))
            return false;
        declarations << one;
    }
    *written = declarations.join(QStringLiteral("; ")) + (declarations.isEmpty() ? QString() : QStringLiteral(";"));
    return true;
}

} // namespace

QSize pictureSizeOf(const QString &address)
{
    QSize size;
    // An invalid QSize is what embeddedPng takes as a refusal.
    if (!address.startsWith(kPngAddress) || !pngSide(address.mid(kPngAddress.size()), &size))
        return QSize();
    return size;
}

bool elementNamed(const QString &name, Element *element)
{
    for (const ElementInfo &info : kElements) {
        // Names match exactly and with case: "TD" is not found.
        if (name == QLatin1String(info.name)) {
            *element = info.element;
            return true;
        }
    }
    return false;
}

QString nameOf(Element element)
{
    return QString::fromLatin1(infoOf(element).name);
}

Content contentOf(Element element)
{
    return infoOf(element).content;
}

// Document holds only body, Flow holds block and phrasing elements, Rows holds tr, Cells holds td
// and th, and br and img hold nothing.
bool fitsIn(Element element, Content content)
{
    switch (content) {
    case Content::Document:
        return element == Element::Body;
    case Content::Flow:
        return element == Element::Table || element == Element::P || element == Element::Div || isPhrasing(element);
    case Content::Phrasing:
        return isPhrasing(element);
    case Content::Rows:
        return element == Element::Tr;
    case Content::Cells:
        return element == Element::Td || element == Element::Th;
    case Content::Nothing:
        return false;
    }
    return false;
}

bool checkAttribute(Element element, const QString &name, const QString &value, QString *written, QString *reason)
{
    if (!wordsOf(infoOf(element).attributes).contains(name)) {
        *reason = QStringLiteral("the attribute \"%1\" is not one a report may give <%2>").arg(name, nameOf(element));
        return false;
    }
    *written = value;
    int number = 0;
    bool fits = true;
    if (name == QLatin1String("style"))
        return style(value, written, reason);
    if (name == QLatin1String("src"))
        return embeddedPng(value, reason);
    // width accepts a percentage but height only pixels; align is case-sensitive, so "Center"
    // fails.
    if (name == QLatin1String("width"))
        fits = width(value, kLargestWidth);
    else if (name == QLatin1String("height"))
        fits = wholeNumber(value, 1, kLargestWidth, &number);
    else if (name == QLatin1String("cellspacing") || name == QLatin1String("cellpadding"))
        fits = wholeNumber(value, 0, kLargestSpacing, &number);
    else if (name == QLatin1String("colspan"))
        fits = wholeNumber(value, 1, kWidestSpan, &number);
    else if (name == QLatin1String("align"))
        fits = QStringList {"left", "right", "center", "justify"}.contains(value);
    // One reason text covers every failing value, listing all the limits at once.
    if (!fits)
        *reason = QStringLiteral("<%1 %2=\"%3\"> is beyond what a report may use (widths up to %4 pixels or 100%, "
                                 "spacing up to %5, colspan up to %6)")
                      .arg(nameOf(element), name, value)
                      .arg(kLargestWidth)
                      .arg(kLargestSpacing)
                      .arg(kWidestSpan);
    return fits;
}

} // namespace reportmarkup

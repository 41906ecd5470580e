#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <vector>

// Report pages that froze the window inside the HTML layout for minutes
// (or, for the stray closing tags, in the old structure check) before the
// strict reader, with the reason the reader now gives for each. For the
// reader's tests and its benchmark; each is the page after the header.
namespace pagesthatfroze {

// A white PNG of the size given, written into the page as a data address.
inline QByteArray pngData(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

struct Page
{
    const char *what;
    QByteArray page;
    const char *reason;
};

inline std::vector<Page> pages()
{
    const QByteArray nested = QByteArray("<table><tr><td>").repeated(20000);
    return {
        {"blanks after \"<\"", QByteArray("< table>< tr>< td>").repeated(20000),
            "on line 4, \"<\" begins no tag a report may use (write &amp;lt; for the character)"},
        {"a quote inside a tag", "<p a\"b>" + nested, "on line 4, an attribute of <p> is not written name=\"value\""},
        {"<!x \"> before nested tables", "<!x \">" + nested,
            "on line 4, \"<\" begins no tag a report may use (write &amp;lt; for the character)"},
        {"9 000 pictures of 30 000 px", QByteArray("<img src=\"x\" width=\"30000\" height=\"30000\">").repeated(9000),
            "on line 4, a picture must be a PNG written into the page (\"data:image/png;base64,...\")"},
        {"9 000 real pictures of 30 000 px",
            ("<img src=\"" + pngData(2, 2) + "\" width=\"30000\" height=\"30000\">").repeated(9000),
            "on line 4, <img width=\"30000\"> is beyond what a report may use (widths up to 2000 pixels or 100%, "
            "spacing up to 100, colspan up to 16)"},
        {"20 000 stray closing tags", QByteArray("</td>").repeated(20000) + "<p>x</p>",
            "on line 4, </td> closes nothing"},
        {"20 000 stray closing tags under 30 open elements",
            "<p>" + QByteArray("<span>").repeated(30) + QByteArray("</td>").repeated(20000),
            "on line 4, </td> stands where <span> is open"},
        {"tables whose closing tags hide in comments",
            QByteArray("<table><tr><td><!--</td></tr></table>-->").repeated(20000) + "x",
            "its page nests tables 5 deep, deeper than any report of this program (at most 4)"},
    };
}

} // namespace pagesthatfroze

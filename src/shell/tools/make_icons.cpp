// Build tool: draws the program's icon into the PNG files of the icon theme,
// <folder>/<size>x<size>/apps/kr2004.png for every size the program carries.
#include "ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Drawing text needs the fonts of a GUI application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make_icons FOLDER\n";
        return 2;
    }
    for (int size : kProgramIconSizes) {
        const QString folder = QDir(args[1]).filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = QDir(folder).filePath(QStringLiteral("kr2004.png"));
        if (!QDir().mkpath(folder) || !programIconImage(size).save(file, "PNG")) {
            err << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}

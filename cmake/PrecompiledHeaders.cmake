# Precompiled headers. Most of what a window's or a test's source file costs to
# compile is the Qt and standard headers it includes; they are compiled once
# per build instead. kr_controls compiles the widget set, and every other
# widget library reuses it (target_precompile_headers(... REUSE_FROM
# kr_controls)); kr_test_support compiles it with the test headers for every
# test program. A reuse needs the same compiler flags: a header compiled with
# other flags is ignored with an "invalid PCH" warning, never wrongly used.
# The calculation core and the batch take none, so they see no widget header.

# Only headers of Qt Core, Gui and Widgets, which every widget library links.
set(KR_WIDGET_PCH_HEADERS
    <algorithm> <functional> <memory> <string> <vector>
    <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QPointer>
    <QRegularExpression> <QString> <QStringList> <QTimer> <QVariant>
    <QImage> <QKeyEvent> <QPainter>
    <QAction> <QApplication> <QCheckBox> <QFrame> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QLabel> <QLineEdit> <QMainWindow> <QMdiArea> <QMdiSubWindow>
    <QMenu> <QPushButton> <QRadioButton> <QVBoxLayout> <QWidget>
)
# No Qt Test header: they read QT_TESTCASE_BUILDDIR, which Qt defines apart
# for each test program.
set(KR_TEST_PCH_HEADERS ${KR_WIDGET_PCH_HEADERS} <gtest/gtest.h> <QTemporaryDir>)

# A mismatch of flags between a precompiled header and its user shows.
add_compile_options(-Winvalid-pch)

# ccache can hand back a compile that used a precompiled header only when it
# may leave the header's macros and time macros out of its key; everything
# else it checks as before.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

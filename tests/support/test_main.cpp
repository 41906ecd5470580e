#include <QApplication>

#include <gtest/gtest.h>

// Every test program runs its widgets offscreen: no display is needed and no
// window ever appears.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

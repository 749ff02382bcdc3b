#include "platform/Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The suite needs no display: every window is drawn on Qt's offscreen platform.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    SubstituteFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "tests/support/NoUnnamedFiles.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

// GUI tests share one QApplication on the platform the test environment names (offscreen unless told otherwise).
// With ORVANE_TEST_NO_UNNAMED_FILES set, they run as on a file system that makes no file without a name and cannot
// exchange two names.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("ORVANE_TEST_NO_UNNAMED_FILES") && !RefuseUnnamedFilesAndExchanges()) {
        std::fputs("Unnamed files and exchanges cannot be refused here.\n", stderr);
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

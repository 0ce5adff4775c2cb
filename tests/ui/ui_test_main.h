#pragma once

#include <QTest>

#include "Application.h"
#include "WindowFont.h"

// A test main that runs the test object inside the program's own application object, with the
// window's typeface registered as the program registers it.
#define UI_TEST_MAIN(TestObject)                \
    int main(int argc, char* argv[]) {          \
        TApplication application(argc, argv);   \
        RegisterWindowFont();                   \
        TestObject test;                        \
        return QTest::qExec(&test, argc, argv); \
    }

// Test main for everything that needs a window: a Qt application on the X display, and
// freeglut, whose shapes the program's own are compared against.
#include "app_runner.h"
#include "arena_fixture.h"
#include "gl_headers.h"
#include "translations.h"

#include <GL/freeglut.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    provideRuntimeFolder();
    // Settings (layout, recent scenes) and autosaves go to test folders, never the user's own:
    // Qt's test folder in this process, temporary ones for the programs the tests start.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir childConfig;
    qputenv("XDG_CONFIG_HOME", childConfig.path().toLocal8Bit());
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The tests read the window's English texts and numbers whatever the locale they run in;
    // the English plural forms are installed as the program installs them.
    QLocale::setDefault(QLocale::c());
    installTranslations(app, buildResourceFolder(), QLocale::c());
    glutInit(&argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The window remembers its layout between runs, never the simulation, and shrugs off a broken
// settings file.
#include "../support/same_state.h"
#include "app_runner.h"
#include "arena_fixture.h"
#include "window_commands.h"
#include "window_layout.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Overwrites the file at the path brellumSettings() reports. A failed ASSERT returns from this
// helper only, and the calling test carries on.
void writeSettingsFile(const QByteArray& bytes) {
    QFile file(brellumSettings().fileName());
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate)) << file.fileName().toStdString();
    file.write(bytes);
}

// EXPECT rather than ASSERT, so the loader's error text is shown. The caller may therefore get
// nullptr back.
std::unique_ptr<QWidget> loadedWindow() {
    QString error;
    std::unique_ptr<QWidget> window(loadBrellumWindow(buildResourceFolder(), error));
    EXPECT_NE(window, nullptr) << error.toStdString();
    return window;
}

// The window's size is saved and restored into a freshly loaded window. The sphere count changed
// before saving must not come back: the new simulation must equal a default-built Simulation.
TEST_F(ShownWindow, TheLayoutComesBackButNeverTheSimulation) {
    window_->resize(700, 560);
    // The resize reaches the platform window later, so the test waits until the native window
    // reports 700 x 560 before saving the geometry.
    ASSERT_TRUE(waitUntil([this] { return window_->windowHandle()->size() == QSize(700, 560); }));
    arenaOf(window_.get())->simulation()->numberAdjust(12);
    saveWindowLayout(window_.get());

    std::unique_ptr<QWidget> next = loadedWindow();
    restoreWindowLayout(next.get());
    EXPECT_EQ(next->size(), QSize(700, 560));
    expectSameState(*arenaOf(next.get())->simulation(), Simulation());
}

TEST_F(ShownWindow, ABrokenOrForeignSettingsFileIsIgnoredAndWrittenAnew) {
    // The first entry gives its length, 38, because its bytes include a NUL that would otherwise
    // end the literal.
    const QByteArray broken[] = {
        QByteArray("\x00\xff\xfe[window\n geometry = \"unterminated\n", 38),
        QByteArray("[window]\ngeometry=@ByteArray(not a geometry at all)\nstate=17\n"),
        QByteArray("[other]\nprogram=somebody else's\n"),
    };
    for (const QByteArray& bytes : broken) {
        writeSettingsFile(bytes);
        std::unique_ptr<QWidget> next = loadedWindow();
        // The size a first run gets on this screen. A restore from a bad file must land on this
        // size.
        fitFirstWindow(next.get(), next->screen()->availableGeometry());
        const QSize firstSize = next->size();
        // Changed to 500 x 500, so a restore that simply left the window alone would fail the size
        // check.
        next->resize(500, 500);
        CapturedStderr err;
        restoreWindowLayout(next.get());
        // CapturedStderr holds whatever is written to stderr during the restore, and that must be
        // nothing.
        EXPECT_EQ(err.text(), "") << "no message";
        EXPECT_EQ(next->size(), firstSize) << "the first window's size";
        // Saving afterwards must replace the bad file with a readable one that holds
        // window/geometry.
        saveWindowLayout(next.get());
        QSettings written = brellumSettings();
        EXPECT_EQ(written.status(), QSettings::NoError);
        EXPECT_TRUE(written.contains(QStringLiteral("window/geometry")));
    }
}

// On a 1366 x 768 screen less a 32-pixel panel, with the plots dock open at least 300 pixels wide,
// the window must fit the screen. The view must also be at least 560 pixels on its short side and
// stay square within 5%. A screenshot is saved for inspection.
TEST(FirstWindow, OnA1366By768ScreenHoldsTheControlsThePlotsAndASquareView) {
    std::unique_ptr<QWidget> window = loadedWindow();
    const QRect available(0, 0, 1366, 768 - 32); // a desktop panel of 32 pixels
    fitFirstWindow(window.get(), available);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kPatienceMs));
    window->findChild<QAction*>(QStringLiteral("actionPlots"))->trigger();
    const BrellumArena* arena = arenaOf(window.get());
    const auto* plots = window->findChild<QWidget*>(QStringLiteral("plotsDock"));
    ASSERT_TRUE(waitUntil([&] { return plots->isVisible() && plots->width() >= 300; }));
    QTest::qWait(50); // the layout settles
    EXPECT_LE(window->width(), available.width());
    EXPECT_LE(window->height(), available.height());
    EXPECT_GE(std::min(arena->width(), arena->height()), 560);
    // height / 20 allows 5%: for a view 600 pixels high, the width may differ by up to 30.
    EXPECT_LE(std::abs(arena->width() - arena->height()), arena->height() / 20)
        << arena->width() << " x " << arena->height() << ": the view stays square";
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    window->screen()
        ->grabWindow(0, window->x(), window->y(), window->width(), window->height())
        .save(QStringLiteral(SCREENSHOT_DIR "/first_window_1366x768.png"));
}

TEST_F(ShownWindow, ALowWindowScrollsTheControlsAndCutsNoText) {
    window_->resize(1000, 600);
    arena_->select(0); // the inspector's five lines
    QTest::qWait(50);
    const auto* inspector = find<QLabel>("inspectorLabel");
    ASSERT_TRUE(
        waitUntil([&] { return inspector->text().startsWith(QStringLiteral("Sphere 0")); }));
    // heightForWidth is the height the wrapped text needs at the label's width. A smaller label
    // would cut off lines.
    EXPECT_GE(inspector->height(), inspector->heightForWidth(inspector->width()));
    const auto* panel = find<QWidget>("controlPanel");
    // A panel kept at its minimum size hint height overflows a low window instead of shrinking,
    // which means it scrolls.
    EXPECT_GE(panel->height(), panel->minimumSizeHint().height()) << "scrolled, not squeezed";
}

TEST(About, NamesTheVersionAndThePlanetsCredit) {
    const QString text = aboutText();
    EXPECT_TRUE(text.contains(QStringLiteral(BRELLUM_VERSION)));
    EXPECT_TRUE(text.contains(QStringLiteral("Courtesy NASA/JPL-Caltech.")));
}

// The first accepted suffix is appended only when the name's own suffix is not in the list. The
// suffix compare ignores case, so RUN.JSON keeps its name. A dot in a folder name, as in v1.2, is
// not a suffix. A wrong suffix gets the right one added after it, so shot.jpg becomes
// shot.jpg.png. An empty list leaves the name unchanged.
TEST(SaveDialog, ANameGetsAnAcceptedSuffixOnlyWhenItHasNone) {
    const QStringList video = {QStringLiteral("mp4"), QStringLiteral("webp")};
    const struct {
        const char* typed;
        QStringList suffixes;
        const char* saved;
    } cases[] = {
        {"/tmp/run", {QStringLiteral("json")}, "/tmp/run.json"},
        {"/tmp/run.json", {QStringLiteral("json")}, "/tmp/run.json"},
        {"/tmp/RUN.JSON", {QStringLiteral("json")}, "/tmp/RUN.JSON"},
        {"/tmp/shot.jpg", {QStringLiteral("png")}, "/tmp/shot.jpg.png"},
        {"/tmp/v1.2/clip", video, "/tmp/v1.2/clip.mp4"},
        {"/tmp/clip.webp", video, "/tmp/clip.webp"},
        {"/tmp/notes.txt", {}, "/tmp/notes.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withAcceptedSuffix(QString::fromLatin1(c.typed), c.suffixes),
                  QString::fromLatin1(c.saved))
            << c.typed;
    }
}

} // namespace

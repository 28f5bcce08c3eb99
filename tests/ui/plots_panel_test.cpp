// The plots dock of the real window: closed at the start, energy recorded while it is open,
// and each plot's data saved as CSV.
#include "app_runner.h"
#include "arena_fixture.h"
#include "axis_ticks.h"
#include "plots_panel.h"

#include <QAction>
#include <QDockWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture that finds the window's one PlotsPanel after the base setup; SetUp stops the test if the
// arena or the panel is missing, so the tests can use plots_ without checking it.
class Plots : public ShownWindow {
  protected:
    void SetUp() override {
        ShownWindow::SetUp();
        ASSERT_NE(arena_, nullptr);
        plots_ = window_->findChild<PlotsPanel*>();
        ASSERT_NE(plots_, nullptr);
    }
    PlotsPanel* plots_ = nullptr;
};

// Skipping empty parts keeps a trailing newline from counting as a row, so the sizes below count
// only lines with text.
QStringList lines(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Each case gives a data range, the most ticks wanted and the smallest step allowed, then the
// expected first tick, last tick, tick count and decimals. For example, 0.17..0.43 with up to 5
// ticks gives a step of 0.1: ticks 0.1, 0.2, 0.3, 0.4 and 0.5, which is five ticks with one
// decimal.
TEST(AxisTicks, RoundStepsFewTicksAndLabelsThatDiffer) {
    const struct {
        double lowest, highest;
        int most;
        double smallest;
        AxisTicks ticks;
    } cases[] = {
        {0, 10, 5, 0, {0, 10, 6, 0}},
        {0.17, 0.43, 5, 0, {0.1, 0.5, 5, 1}},
        {0.172, 0.181, 5, 0, {0.172, 0.182, 6, 3}},
        {3, 187451, 4, 1, {0, 200000, 5, 0}},
        {0, 3, 4, 1, {0, 3, 4, 0}}, // never a step below one for whole numbers
        {-2.5, 7, 5, 0, {-4, 8, 7, 0}},
    };
    for (const auto& c : cases) {
        // A smallest step of 1 is for whole-number data: 0..3 then gets ticks 0, 1, 2 and 3 rather
        // than a fractional step.
        const AxisTicks t = niceTicks(c.lowest, c.highest, c.most, c.smallest);
        EXPECT_NEAR(t.low, c.ticks.low, 1e-12) << c.lowest << ".." << c.highest;
        EXPECT_NEAR(t.high, c.ticks.high, 1e-12) << c.lowest << ".." << c.highest;
        EXPECT_EQ(t.count, c.ticks.count) << c.lowest << ".." << c.highest;
        EXPECT_EQ(t.decimals, c.ticks.decimals) << c.lowest << ".." << c.highest;
    }
    // A still run: one energy for every step. Its ticks are round it and read differently.
    const AxisTicks flat = niceTicks(0.175985, 0.175985, 5);
    EXPECT_LT(flat.low, 0.175985);
    EXPECT_GT(flat.high, 0.175985);
    QStringList labels;
    for (int k = 0; k < flat.count; ++k) {
        // The tick positions are spread evenly over count - 1 gaps, as the axis draws them, and
        // each is printed with the decimals niceTicks chose.
        const double at = flat.low + k * (flat.high - flat.low) / (flat.count - 1);
        labels << QString::number(at, 'f', flat.decimals);
    }
    // removeDuplicates returns how many entries it dropped, so zero means no two labels read the
    // same.
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(QStringLiteral(" ")).toStdString();
}

TEST_F(Plots, ClosedAtTheStartThenRecordingWhileOpen) {
    // The dock must start hidden, because recording depends on it being open.
    EXPECT_FALSE(plots_->dock()->isVisible());
    for (int frame = 0; frame < 5; ++frame) {
        arena_->drawRect();
    }
    EXPECT_EQ(arena_->energyHistory().size(), 0u) << "nothing recorded while closed";
    // waitUntil polls, because the dock may become visible only after pending events are
    // processed.
    find<QAction>("actionPlots")->trigger();
    ASSERT_TRUE(waitUntil([&] { return plots_->dock()->isVisible(); }));
    for (int frame = 0; frame < 7; ++frame) {
        arena_->drawRect();
    }
    // The panel is refreshed before its CSV is read, so the text includes the frames just drawn.
    plots_->refresh();
    const QStringList energy = lines(plots_->csv(PlotsPanel::energy));
    // Eight lines: the heading plus one row for each of the seven frames drawn while the dock was
    // open.
    ASSERT_EQ(energy.size(), 8);
    EXPECT_EQ(energy.first(), QStringLiteral("step,kinetic_energy,potential_energy,total_energy"));
    // The last row's step must be the simulation's current frame, so the newest recorded energy is
    // the latest frame.
    EXPECT_TRUE(energy.last().startsWith(QString::number(arena_->simulation()->frame) + ','));

    const QStringList speeds = lines(plots_->csv(PlotsPanel::speeds));
    EXPECT_EQ(speeds.size(), 17);
    int counted = 0;
    // mid(1) skips the heading. The second column is the number of spheres with each charge, so
    // the sum must come to every sphere exactly once.
    for (const QString& line : lines(plots_->csv(PlotsPanel::charges)).mid(1)) {
        counted += line.section(QLatin1Char(','), 1).toInt();
    }
    EXPECT_EQ(counted, arena_->simulation()->numberOfSpheres);
}

// saveCsv returns an empty string on success and an error message otherwise.
TEST_F(Plots, TheDataInViewIsSavedAsCsvOrSaysWhyNot) {
    QTemporaryDir folder;
    // The charges tab is made current because the save writes the plot in view.
    window_->findChild<QTabWidget*>(QStringLiteral("plotTabs"))
        ->setCurrentIndex(PlotsPanel::charges);
    const QString path = folder.filePath(QStringLiteral("charges.csv"));
    ASSERT_EQ(plots_->saveCsv(path), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QFile::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), plots_->csv(PlotsPanel::charges));
    // A folder that does not exist makes the write fail, and the message must say so.
    const QString error = plots_->saveCsv(folder.filePath(QStringLiteral("no/such/folder.csv")));
    EXPECT_TRUE(error.contains(QStringLiteral("could not be saved"))) << error.toStdString();
}

} // namespace

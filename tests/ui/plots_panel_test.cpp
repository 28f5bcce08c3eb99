// The plots dock of the real window: closed at the start, energy recorded while it is open,
// and each plot's data saved as CSV.
#include "app_runner.h"
#include "arena_fixture.h"
#include "plots_panel.h"

#include <QAction>
#include <QDockWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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

QStringList lines(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(Plots, ClosedAtTheStartThenRecordingWhileOpen) {
    EXPECT_FALSE(plots_->dock()->isVisible());
    for (int frame = 0; frame < 5; ++frame) {
        arena_->drawRect();
    }
    EXPECT_EQ(arena_->energyHistory().size(), 0u) << "nothing recorded while closed";
    find<QAction>("actionPlots")->trigger();
    ASSERT_TRUE(waitUntil([&] { return plots_->dock()->isVisible(); }));
    for (int frame = 0; frame < 7; ++frame) {
        arena_->drawRect();
    }
    plots_->refresh();
    const QStringList energy = lines(plots_->csv(PlotsPanel::energy));
    ASSERT_EQ(energy.size(), 8);
    EXPECT_EQ(energy.first(), QStringLiteral("step,kinetic_energy"));
    EXPECT_TRUE(energy.last().startsWith(QString::number(arena_->simulation()->frame) + ','));

    const QStringList speeds = lines(plots_->csv(PlotsPanel::speeds));
    EXPECT_EQ(speeds.size(), 17);
    int counted = 0;
    for (const QString& line : lines(plots_->csv(PlotsPanel::charges)).mid(1)) {
        counted += line.section(QLatin1Char(','), 1).toInt();
    }
    EXPECT_EQ(counted, arena_->simulation()->numberOfSpheres);
}

TEST_F(Plots, TheDataInViewIsSavedAsCsvOrSaysWhyNot) {
    QTemporaryDir folder;
    window_->findChild<QTabWidget*>(QStringLiteral("plotTabs"))
        ->setCurrentIndex(PlotsPanel::charges);
    const QString path = folder.filePath(QStringLiteral("charges.csv"));
    ASSERT_EQ(plots_->saveCsv(path), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QFile::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), plots_->csv(PlotsPanel::charges));
    const QString error = plots_->saveCsv(folder.filePath(QStringLiteral("no/such/folder.csv")));
    EXPECT_TRUE(error.contains(QStringLiteral("could not be saved"))) << error.toStdString();
}

} // namespace

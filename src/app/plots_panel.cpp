/*
 * Builds a dock of three tabbed charts, for the energy history, the speed histogram and the charge
 * counts, plus a button that saves the visible tab's data as CSV. The dock's visibility drives the
 * updates. Showing it turns on the arena's energy recording, starts a 250 ms timer and refreshes
 * at once; hiding it stops both. The energy chart keeps its series and axes and only swaps their
 * points, while the bar charts are rebuilt at each refresh. Toggling the dock also resizes the
 * window so the view keeps its width.
 */
#include "plots_panel.h"

#include "BrellumArena.h"
#include "axis_ticks.h"
#include "run_statistics.h"
#include "saved_file.h"
#include "window_layout.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineSeries>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace {

// Number of speed bars; the chart and the CSV both use it, so their bins match.
constexpr int speedBins = 16;

// A chart's view, named for screen readers by its tab's title and said what it shows.
QChartView* chartView(QChart* chart, QWidget* parent, const QString& name,
                      const QString& description) {
    // The legend is hidden by default; the energy chart shows its own again afterwards.
    chart->legend()->hide();
    chart->setLocale(QLocale());
    chart->setLocalizeNumbers(true);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(260, 200);
    view->setAccessibleName(name);
    view->setAccessibleDescription(description);
    return view;
}

// Builds a printf-style label format from the decimal count, so 2 decimals gives "%.2f".
void showTicks(QValueAxis* axis, const AxisTicks& ticks) {
    axis->setRange(ticks.low, ticks.high);
    axis->setTickCount(ticks.count);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(ticks.decimals) + QLatin1Char('f'));
}

// A chart of bars, one per label, replaced whole at every refresh.
void showBars(QChart* chart, const QStringList& labels, const QList<qreal>& values,
              const QString& xTitle) {
    // Old series are removed and each old axis removed and deleted, so series and axes do not pile
    // up across refreshes.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    auto* set = new QBarSet(QString());
    set->append(values);
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setTitleText(xTitle);
    auto* y = new QValueAxis;
    y->setTitleText(QObject::tr("spheres"));
    // The y axis starts at 0 and reaches at least 1, so an empty chart or all-zero counts still
    // get a range. With a tallest bar of 7, niceTicks is given 0 to 7.
    const qreal most = values.isEmpty() ? 1 : *std::max_element(values.begin(), values.end());
    showTicks(y, niceTicks(0, std::max<qreal>(1, most), 5, 1));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

} // namespace

// The dock is added hidden on the right. Its toggle action gets Ctrl+G and joins the View menu
// when one named viewMenu is found. It is also added to the window, so the shortcut works without
// that menu.
PlotsPanel::PlotsPanel(QMainWindow* window, BrellumArena* arena)
    : QObject(window), window_(window), arena_(arena) {
    dock_ = new QDockWidget(tr("Plots"), window);
    dock_->setObjectName(QStringLiteral("plotsDock"));
    auto* content = new QWidget(dock_);
    auto* layout = new QVBoxLayout(content);
    tabs_ = new QTabWidget(content);
    tabs_->setObjectName(QStringLiteral("plotTabs"));

    auto* energyChart = new QChart;
    const QString energyNames[] = {tr("K, kinetic"), tr("U, potential"), tr("E = K + U")};
    // The series order K, U, E matches energyNames, energySeries_ and the CSV's columns.
    for (std::size_t k = 0; k < energySeries_.size(); ++k) {
        energySeries_[k] = new QLineSeries;
        energySeries_[k]->setName(energyNames[k]);
        energyChart->addSeries(energySeries_[k]);
    }
    energyX_ = new QValueAxis;
    energyX_->setTitleText(tr("step"));
    energyX_->setLabelFormat(QStringLiteral("%d"));
    energyY_ = new QValueAxis;
    energyY_->setTitleText(tr("energy"));
    energyChart->addAxis(energyX_, Qt::AlignBottom);
    energyChart->addAxis(energyY_, Qt::AlignLeft);
    for (QLineSeries* series : energySeries_) {
        series->attachAxis(energyX_);
        series->attachAxis(energyY_);
    }
    const QString titles[] = {tr("Energy"), tr("Speeds"), tr("Charges")};
    tabs_->addTab(chartView(energyChart, tabs_, titles[0],
                            tr("The kinetic, potential and total energy after every step, "
                               "as three lines")),
                  titles[0]);
    energyChart->legend()->show(); // three lines to tell apart
    energyChart->legend()->setAlignment(Qt::AlignTop);
    speedChart_ = new QChart;
    tabs_->addTab(chartView(speedChart_, tabs_, titles[1],
                            tr("How many spheres move at each speed, as bars")),
                  titles[1]);
    chargeChart_ = new QChart;
    tabs_->addTab(chartView(chargeChart_, tabs_, titles[2],
                            tr("How many spheres carry each charge, as bars")),
                  titles[2]);
    layout->addWidget(tabs_);

    auto* save = new QPushButton(tr("Save Data as CSV…"), content);
    save->setObjectName(QStringLiteral("savePlotDataButton"));
    layout->addWidget(save);
    connect(save, &QPushButton::clicked, this, &PlotsPanel::saveCsvFromDialog);
    dock_->setWidget(content);
    window->addDockWidget(Qt::RightDockWidgetArea, dock_);
    dock_->hide();

    QAction* toggle = dock_->toggleViewAction();
    toggle->setObjectName(QStringLiteral("actionPlots"));
    connect(toggle, &QAction::toggled, this, &PlotsPanel::makeRoomForPlots);
    toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // Window context, so the shortcut fires anywhere in the main window.
    toggle->setShortcutContext(Qt::WindowShortcut);
    if (auto* view = window->findChild<QMenu*>(QStringLiteral("viewMenu"))) {
        view->addSeparator();
        view->addAction(toggle);
    }
    window->addAction(toggle);

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &PlotsPanel::refresh);
    // Energy is recorded, and the plots redrawn, only while someone looks at them.
    connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        arena_->setRecordingEnergy(visible);
        if (visible) {
            timer_->start(250);
            // Draws at once rather than waiting for the first tick.
            refresh();
        } else {
            timer_->stop();
        }
    });
}

void PlotsPanel::makeRoomForPlots(bool open) {
    // The window grows by the dock's width when it opens and gives that back when it closes,
    // so the view keeps its shape; a maximised window, or one with no room left on its
    // screen, lets the dock take from the view instead.
    QMainWindow* window = window_;
    if (window->isMaximized() || window->isFullScreen() || window->screen() == nullptr) {
        grownBy_ = 0;
        return;
    }
    if (!open) {
        // Closing gives back exactly what opening added, as kept in grownBy_.
        window->resize(window->width() - grownBy_, window->height());
        grownBy_ = 0;
        return;
    }
    const QRect screen = window->screen()->availableGeometry();
    // Growth is the dock width, capped by the room left on the screen. With a 1920-wide screen, a
    // 1700-wide frame and a 300-wide dock, the window grows by 220; no room left gives 0.
    grownBy_ = std::clamp(screen.width() - window->frameGeometry().width(), 0, plotsDockWidth);
    window->resize(window->width() + grownBy_, window->height());
    // If growing pushed the frame past the screen's right edge, it moves left by the overhang, but
    // never past the screen's left edge.
    const int overRight = window->frameGeometry().right() - screen.right();
    if (overRight > 0) {
        window->move(std::max(screen.left(), window->x() - overRight), window->y());
    }
    // Gives the dock its width in the window's horizontal split.
    window->resizeDocks({dock_}, {plotsDockWidth}, Qt::Horizontal);
}

// Nothing is drawn until the arena has a simulation, which the speed and charge plots read
// directly.
void PlotsPanel::refresh() {
    if (arena_->simulation() == nullptr) {
        return;
    }
    showEnergy();
    showSpeeds();
    showCharges();
}

// Each history entry gives the step against K, U and K + U. lowest and highest start from the
// first value and then span all three series, so the y axis fits every line. For example, points
// with K 1, U -4 and K 3, U -2 give E -3 and 1, so the axis gets -4 to 3.
void PlotsPanel::showEnergy() {
    const EnergyHistory& history = arena_->energyHistory();
    std::array<QList<QPointF>, 3> points;
    double lowest = 0, highest = 0;
    for (std::size_t k = 0; k < history.size(); ++k) {
        const double step = static_cast<double>(history[k].step);
        const double values[3] = {history[k].energy, history[k].potential,
                                  history[k].energy + history[k].potential};
        for (std::size_t s = 0; s < points.size(); ++s) {
            points[s].append(QPointF(step, values[s]));
            lowest = k == 0 && s == 0 ? values[s] : std::min(lowest, values[s]);
            highest = k == 0 && s == 0 ? values[s] : std::max(highest, values[s]);
        }
    }
    for (std::size_t s = 0; s < points.size(); ++s) {
        energySeries_[s]->replace(points[s]);
    }
    // With no history, the series are emptied but the axes keep their last ranges.
    if (history.size() > 0) {
        showTicks(energyX_, niceTicks(points[0].first().x(), points[0].last().x(), 4, 1));
        showTicks(energyY_, niceTicks(lowest, highest, 5));
    }
}

// Each bar is labelled by its bin's midpoint to two significant digits; with bin width 0.1, bin 3
// reads 0.35.
void PlotsPanel::showSpeeds() {
    const SpeedHistogram histogram = speedHistogram(arena_->simulation()->sphereArray, speedBins);
    QStringList labels;
    QList<qreal> values;
    for (std::size_t b = 0; b < histogram.counts.size(); ++b) {
        labels << QLocale().toString(histogram.binWidth * (static_cast<double>(b) + 0.5), 'g', 2);
        values << histogram.counts[b];
    }
    showBars(speedChart_, labels, values, tr("speed, box units per step"));
}

// Positive charges get the locale's plus sign, so +2 and -2 are told apart; zero and negatives
// print as they are.
void PlotsPanel::showCharges() {
    QStringList labels;
    QList<qreal> values;
    for (const auto& [charge, count] : chargeCounts(arena_->simulation()->sphereArray)) {
        labels << (charge > 0 ? QLocale().positiveSign() + QLocale().toString(charge)
                              : QLocale().toString(charge));
        values << count;
    }
    showBars(chargeChart_, labels, values, tr("charge"));
}

// Without a simulation it returns an empty string, with no header. Values use 17 significant
// digits so doubles keep their exact value. Speed rows give each bin's two edges rather than the
// chart's midpoint labels.
QString PlotsPanel::csv(Plot plot) const {
    const Simulation* sim = arena_->simulation();
    if (sim == nullptr) {
        return {};
    }
    QString text;
    if (plot == energy) {
        text = QStringLiteral("step,kinetic_energy,potential_energy,total_energy\n");
        const EnergyHistory& history = arena_->energyHistory();
        for (std::size_t k = 0; k < history.size(); ++k) {
            text += QStringLiteral("%1,%2,%3,%4\n")
                        .arg(history[k].step)
                        .arg(history[k].energy, 0, 'g', 17)
                        .arg(history[k].potential, 0, 'g', 17)
                        .arg(history[k].energy + history[k].potential, 0, 'g', 17);
        }
    } else if (plot == speeds) {
        text = QStringLiteral("speed_from,speed_to,spheres\n");
        const SpeedHistogram histogram = speedHistogram(sim->sphereArray, speedBins);
        for (std::size_t b = 0; b < histogram.counts.size(); ++b) {
            text += QStringLiteral("%1,%2,%3\n")
                        .arg(histogram.binWidth * static_cast<double>(b), 0, 'g', 17)
                        .arg(histogram.binWidth * static_cast<double>(b + 1), 0, 'g', 17)
                        .arg(histogram.counts[b]);
        }
    } else {
        text = QStringLiteral("charge,spheres\n");
        for (const auto& [charge, count] : chargeCounts(sim->sphereArray)) {
            text += QStringLiteral("%1,%2\n").arg(charge).arg(count);
        }
    }
    return text;
}

// Picks the plot by the current tab index, which relies on the tabs being added in Plot's order:
// Energy, Speeds, Charges.
QString PlotsPanel::saveCsv(const QString& path) const {
    const QByteArray bytes = csv(static_cast<Plot>(tabs_->currentIndex())).toUtf8();
    // A non-empty result from replaceFile is taken as the reason for the failure.
    const QString failure = replaceFile(path, bytes);
    if (!failure.isEmpty()) {
        return tr("The plot's data could not be saved to %1: %2. Any file that was there is "
                  "unchanged.")
            .arg(path, failure);
    }
    return {};
}

// Suggests a file name from the tab's title in lower case, such as energy.csv. saveFromDialog is
// handed saveCsv to write the chosen path.
void PlotsPanel::saveCsvFromDialog() {
    saveFromDialog(window_,
                   {tr("Save Plot Data"),
                    QStringLiteral("plots"),
                    tabs_->tabText(tabs_->currentIndex()).toLower() + QStringLiteral(".csv"),
                    tr("CSV files (*.csv)"),
                    {QStringLiteral("csv")}},
                   [this](const QString& path) { return saveCsv(path); });
}

#pragma once
// The plots of a run, in a dock of the window that starts closed: the kinetic, potential and
// total energy over the last few thousand steps, the spread of the spheres' speeds now, and the
// number of spheres of each charge. They refresh a few times a second while the dock is shown, and
// the data of the plot in view can be saved as CSV.
#include <QObject>
#include <QString>

#include <array>

class BrellumArena;
class QBarSeries;
class QBarCategoryAxis;
class QChart;
class QDockWidget;
class QLineSeries;
class QMainWindow;
class QTabWidget;
class QTimer;
class QValueAxis;

class PlotsPanel : public QObject {
    Q_OBJECT

  public:
    PlotsPanel(QMainWindow* window, BrellumArena* arena);

    enum Plot { energy, speeds, charges };
    // The data behind one plot, as CSV with a header line.
    QString csv(Plot plot) const;
    // Writes the data of the plot in view; returns why it could not, or an empty string.
    QString saveCsv(const QString& path) const;
    QDockWidget* dock() const { return dock_; }

  public slots:
    void refresh();
    void saveCsvFromDialog();

  private:
    void showEnergy();
    void showSpeeds();
    void showCharges();
    void makeRoomForPlots(bool open);

    QMainWindow* window_;
    BrellumArena* arena_;
    QDockWidget* dock_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTimer* timer_ = nullptr;
    std::array<QLineSeries*, 3> energySeries_{}; // K, U and E = K + U
    QValueAxis* energyX_ = nullptr;
    QValueAxis* energyY_ = nullptr;
    QChart* speedChart_ = nullptr;
    QChart* chargeChart_ = nullptr;
    int grownBy_ = 0; // what the window grew by when the dock opened
};

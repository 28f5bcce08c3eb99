// The window in the user's language: the .ui's texts, the code's, Qt's own and the numbers, all
// chosen by the locale, as the program installs them before it loads the window.
#include "app_runner.h"
#include "arena_fixture.h"
#include "translations.h"
#include "window_commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <map>

namespace {

// The window loaded under `locale`, with the translators and the default locale the program
// would have; both are put back afterwards.
class WindowInLanguage {
  public:
    explicit WindowInLanguage(const QLocale& locale) {
        QLocale::setDefault(locale);
        translators_ = installTranslations(*qApp, buildResourceFolder(), locale);
        window_.reset(loadBrellumWindow(buildResourceFolder(), error_));
    }
    ~WindowInLanguage() {
        window_.reset();
        for (QTranslator* translator : translators_) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
    }
    QWidget* window() const { return window_.get(); }
    const QString& error() const { return error_; }
    template <class T> T* find(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }

  private:
    QList<QTranslator*> translators_;
    QString error_;
    std::unique_ptr<QWidget> window_;
};

QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// Texts that share a mnemonic in one place: "X: first / second".
QStringList clashes(const QString& place, const QStringList& texts) {
    std::map<QChar, QString> taken;
    QStringList found;
    for (const QString& text : texts) {
        const QChar key = mnemonicOf(text);
        if (key.isNull()) {
            continue;
        }
        if (auto it = taken.find(key); it != taken.end()) {
            found << QStringLiteral("%1 %2: %3 / %4").arg(place, key, it->second, text);
        } else {
            taken[key] = text;
        }
    }
    return found;
}

TEST(Translation, TheWindowSpeaksGermanWithGermanNumbers) {
    const WindowInLanguage german(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_NE(german.window(), nullptr) << german.error().toStdString();
    german.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(german.window(), kPatienceMs));

    // The .ui's texts, translated as the window is built.
    EXPECT_EQ(german.find<QMenu>("fileMenu")->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(german.find<QMenu>("viewMenu")->title(), QStringLiteral("&Ansicht"));
    EXPECT_EQ(german.find<QLabel>("arrowLengthLabel")->text(), QStringLiteral("Pfeil&länge"));
    // The code's texts, and Qt's own.
    EXPECT_EQ(german.find<QPushButton>("pauseButton")->text(), QStringLiteral("Pause"));
    arenaOf(german.window())->awakeFromNib(); // running, as the program starts it
    arenaOf(german.window())->setPaused(true);
    EXPECT_EQ(german.find<QPushButton>("pauseButton")->text(), QStringLiteral("Weiter"));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    // Numbers for people in German: a decimal comma in the readouts and the status bar.
    EXPECT_EQ(german.find<QLabel>("arrowLengthValue")->text(), QStringLiteral("5,0"));
    EXPECT_EQ(german.find<QLabel>("radiusValue")->text(), QStringLiteral("1,0"));
    StatusReadout readout;
    readout.framesPerSecond = 60;
    readout.stepsPerSecond = 1200;
    readout.interactionMsPerFrame = 0.25;
    readout.kineticEnergy = 2.5;
    readout.potentialEnergy = -1.25;
    readout.totalEnergy = 1.25;
    readout.spheres = 1;
    readout.paused = true;
    EXPECT_EQ(readout.text(), QStringLiteral("60 Bilder/s   1.200 Schritte/s   Wechselwirkung "
                                             "0,250 ms/Bild   1 Kugel   Energie K 2,5  U -1,25  "
                                             "E 1,25   pausiert"));
    readout.spheres = 300;
    EXPECT_TRUE(readout.text().contains(QStringLiteral("300 Kugeln")))
        << readout.text().toStdString();
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(german.window()->grab().save(QStringLiteral(SCREENSHOT_DIR "/german_window.png")));
}

TEST(Translation, EnglishCountsHaveTheirPluralForms) {
    StatusReadout readout;
    readout.spheres = 1;
    EXPECT_TRUE(readout.text().contains(QStringLiteral("   1 sphere   ")))
        << readout.text().toStdString();
    readout.spheres = 2;
    EXPECT_TRUE(readout.text().contains(QStringLiteral("   2 spheres   ")));
}

// In every language each menu's items, and the window's own controls with the menu bar, can
// each be reached by a key of their own.
TEST(Translation, MnemonicsAreUniqueInEveryMenuAndInTheWindow) {
    const QLocale languages[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::German, QLocale::Germany),
                                 QLocale(QLocale::French, QLocale::France),
                                 QLocale(QLocale::Spanish, QLocale::Spain)};
    for (const QLocale& locale : languages) {
        SCOPED_TRACE(locale.name().toStdString());
        const WindowInLanguage shown(locale);
        ASSERT_NE(shown.window(), nullptr) << shown.error().toStdString();
        QStringList found;
        for (QMenu* menu : shown.window()->findChildren<QMenu*>()) {
            QStringList items;
            for (QAction* action : menu->actions()) {
                items << action->text();
            }
            found << clashes(menu->objectName(), items);
        }
        QStringList windowWide;
        for (QAction* action : qobject_cast<QMainWindow*>(shown.window())->menuBar()->actions()) {
            windowWide << action->text();
        }
        for (auto* button : shown.window()->findChildren<QAbstractButton*>()) {
            windowWide << button->text();
        }
        for (auto* label : shown.window()->findChildren<QLabel*>()) {
            windowWide << label->text();
        }
        for (auto* box : shown.window()->findChildren<QGroupBox*>()) {
            windowWide << box->title();
        }
        found << clashes(QStringLiteral("window"), windowWide);
        // A tip's "(Alt+X)" names a key that some control or menu really has.
        QSet<QChar> keys;
        for (const QString& text : windowWide) {
            keys.insert(mnemonicOf(text));
        }
        static const QRegularExpression altKey(QStringLiteral("Alt\\+(\\w)"));
        for (auto* widget : shown.window()->findChildren<QWidget*>()) {
            for (const QRegularExpressionMatch& m : altKey.globalMatch(widget->toolTip())) {
                if (!keys.contains(m.captured(1).at(0).toLower())) {
                    found << QStringLiteral("%1's tip names %2")
                                 .arg(widget->objectName(), m.captured(0));
                }
            }
        }
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        // The File menu's Record Video, relabelled by the code while recording, keeps its key.
        EXPECT_FALSE(mnemonicOf(shown.find<QAction>("actionRecordVideo")->text()).isNull());
    }
}

} // namespace

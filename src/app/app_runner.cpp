#include "app_runner.h"

#include "BrellumArena.h"
#include "accessibility.h"
#include "command_line.h"
#include "control_panel.h"
#include "crash_recovery.h"
#include "field_panel.h"
#include "gl_headers.h"
#include "plots_panel.h"
#include "resource_folder.h"
#include "run_file_commands.h"
#include "scene_commands.h"
#include "sphere_editing.h"
#include "timeline.h"
#include "translations.h"
#include "video_recording.h"
#include "window_commands.h"
#include "window_layout.h"
#include "window_system.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QUiLoader>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates the arena for its class name in the .ui; everything else is Qt's own.
class BrellumUiLoader : public QUiLoader {
  public:
    explicit BrellumUiLoader(const QString& resourceFolder) : resourceFolder_(resourceFolder) {}

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
        if (className == QLatin1String("BrellumArena")) {
            auto* arena = new BrellumArena(parent, resourceFolder_);
            arena->setObjectName(name);
            return arena;
        }
        return QUiLoader::createWidget(className, parent, name);
    }

  private:
    QString resourceFolder_;
};

} // namespace

void initialiseProgram() {
    // Mesa's software rasteriser bins every frame's triangles into blocks it mallocs while the
    // frame is drawn and frees at the buffer swap. With glibc's default thresholds the heap is
    // grown by tens of megabytes and trimmed back every frame (thousands of page faults each
    // frame, the textured look at a fifth of its speed). The program keeps its heap instead:
    // freed memory is trimmed only past 256 MiB, and only blocks of 32 MiB or more get their
    // own mapping. This also fixes the thresholds that glibc would otherwise move with every
    // large free, so the speed no longer depends on what ran before.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

void provideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const QByteArray folder = "/tmp/runtime-" + QByteArray::number(getuid());
    if (mkdir(folder.constData(), 0700) == 0 || errno == EEXIST) {
        struct stat info {};
        if (stat(folder.constData(), &info) == 0 && info.st_uid == getuid() &&
            (info.st_mode & 0777) == 0700) {
            qputenv("XDG_RUNTIME_DIR", folder);
        }
    }
}

QWidget* loadBrellumWindow(const QString& resourceFolder, QString& error) {
    const QString path = resourceFolder + QStringLiteral("/BrellumWindow.ui");
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        error = QCoreApplication::translate("Brellum", "cannot read the window description %1")
                    .arg(path);
        return nullptr;
    }
    installAccessibility();
    BrellumUiLoader loader(resourceFolder);
    // The .ui's texts go through the translators installed at this point.
    loader.setTranslationEnabled(true);
    QWidget* window = loader.load(&file);
    if (window == nullptr) {
        error = QCoreApplication::translate("Brellum", "cannot load %1: %2")
                    .arg(path, loader.errorString());
        return nullptr;
    }
    BrellumArena* arena = arenaOf(window);
    if (arena == nullptr) {
        error = QCoreApplication::translate("Brellum", "%1 has no BrellumArena named 'arena'")
                    .arg(path);
    } else if (!arena->startupError().isEmpty()) {
        error = arena->startupError();
    } else {
        error = checkControls(window, path);
    }
    if (!error.isEmpty()) {
        delete window;
        return nullptr;
    }
    window->installEventFilter(arena);
    bindReadouts(window);
    new WindowCommands(window, arena);
    auto* scenes = new SceneCommands(window, arena);
    new CrashRecovery(window, arena, scenes);
    new RunFileCommands(window, arena, scenes);
    new VideoRecording(window, arena);
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        new SphereEditing(mainWindow, arena);
        new FieldPanel(mainWindow, arena);
        new PlotsPanel(mainWindow, arena);
        new Timeline(window, arena);
    }
    fitControlsWidth(window);
    return window;
}

BrellumArena* arenaOf(QWidget* window) {
    return window->findChild<BrellumArena*>(QStringLiteral("arena"));
}

int runBrellum(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    initialiseProgram();
    const QString resourceFolder = defaultResourceFolder();
    BrellumCommandLine line;
    {
        // The answers to the command line and the reasons for not starting are in the user's
        // language too; that takes an application object before the window's.
        QCoreApplication early(argc, argv);
        installTranslations(early, resourceFolder);
        line = parseBrellumCommandLine(arguments);
        if (line.outcome == BrellumCommandLine::Outcome::answered) {
            std::fputs(qPrintable(line.message), stdout);
            return 0;
        }
        if (line.outcome == BrellumCommandLine::Outcome::refused) {
            std::fprintf(stderr, "brellum: %s\n", qPrintable(line.message));
            return 2;
        }
        QByteArray why;
        if (!prepareWindowSystem(why)) {
            const QString refusal =
                QCoreApplication::translate("Brellum", "cannot open a window: %1")
                    .arg(QString::fromLocal8Bit(why));
            std::fprintf(stderr, "brellum: %s\n", qPrintable(refusal));
            return 1;
        }
    }
    provideRuntimeFolder();
    // Past a file-size limit a save should fail and say so, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    // Before the window is loaded: its texts are translated as it is built.
    installTranslations(app, resourceFolder);

    QString error;
    QWidget* window = loadBrellumWindow(resourceFolder, error);
    if (window == nullptr) {
        std::fprintf(stderr, "brellum: %s\n", qPrintable(error));
        return 1;
    }
    if (!line.scenePath.isEmpty()) {
        const QString sceneError = window->findChild<SceneCommands*>()->openScene(line.scenePath);
        if (!sceneError.isEmpty()) {
            std::fprintf(stderr, "brellum: %s\n", qPrintable(sceneError));
            delete window;
            return 1;
        }
    }
    restoreWindowLayout(window);
    window->show();
    arenaOf(window)->awakeFromNib();
    if (line.scenePath.isEmpty()) {
        // A scene asked for by name comes first; a kept run then waits for the next start.
        auto* recovery = window->findChild<CrashRecovery*>();
        recovery->offerRestore(
            [recovery](const QDateTime& savedAt) { return recovery->askUser(savedAt); });
    }
    const int status = app.exec();
    saveWindowLayout(window);
    delete window;
    return status;
}

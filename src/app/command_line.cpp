#include "command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>

BrellumCommandLine parseBrellumCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Brellum: up to 300 charged spheres in a box, simulated and drawn in 3D."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("scene"),
        QStringLiteral("A saved scene to open instead of the fresh start."),
        QStringLiteral("[scene]"));

    BrellumCommandLine line;
    if (!parser.parse(arguments)) {
        line.outcome = BrellumCommandLine::Outcome::refused;
        line.message = parser.errorText() + QStringLiteral(" (try --help)");
    } else if (parser.isSet(help)) {
        line.outcome = BrellumCommandLine::Outcome::answered;
        // The parser names the program from the running application; there is none yet.
        line.message = parser.helpText().replace(QRegularExpression(QStringLiteral("^Usage: \\S*")),
                                                 QStringLiteral("Usage: brellum"));
    } else if (parser.isSet(version)) {
        line.outcome = BrellumCommandLine::Outcome::answered;
        line.message = QStringLiteral("brellum " BRELLUM_VERSION "\n");
    } else if (parser.positionalArguments().size() > 1) {
        line.outcome = BrellumCommandLine::Outcome::refused;
        line.message = QStringLiteral("unexpected argument '%1': one scene at most (try --help)")
                           .arg(parser.positionalArguments().at(1));
    } else if (!parser.positionalArguments().isEmpty()) {
        line.scenePath = parser.positionalArguments().first();
    }
    return line;
}

/*
 * Turns the window program's arguments into a BrellumCommandLine, using QCommandLineParser without
 * any display. The checks run in a fixed order: a parse error first, then --help, then --version,
 * then the count of scenes. So "brellum --help a b" is answered with the help and not refused.
 * With no options and at most one positional argument, the outcome stays "run", and the scene path
 * is the argument or empty.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The context matches the one given to each QT_TRANSLATE_NOOP marker, so the marked strings are
// looked up in the translations under the name they were extracted with.
QString trLine(const char* text) {
    return QCoreApplication::translate("BrellumCommandLine", text);
}

} // namespace

BrellumCommandLine parseBrellumCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(trLine(QT_TRANSLATE_NOOP(
        "BrellumCommandLine",
        "Brellum: up to 300 charged spheres in a box, simulated and drawn in 3D.")));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        trLine(QT_TRANSLATE_NOOP("BrellumCommandLine", "Show this help and exit.")));
    const QCommandLineOption version(
        QStringLiteral("version"),
        trLine(QT_TRANSLATE_NOOP("BrellumCommandLine", "Show the version and exit.")));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("scene"),
        trLine(QT_TRANSLATE_NOOP("BrellumCommandLine",
                                 "A saved scene to open instead of the fresh start.")),
        trLine(QT_TRANSLATE_NOOP("BrellumCommandLine", "[scene]")));

    BrellumCommandLine line;
    // An unknown option such as "--foo" fails here, and the parser's own error text becomes the
    // one-line message.
    if (!parser.parse(arguments)) {
        line.outcome = BrellumCommandLine::Outcome::refused;
        line.message = trLine(QT_TRANSLATE_NOOP("BrellumCommandLine", "%1 (try --help)"))
                           .arg(parser.errorText());
    } else if (parser.isSet(help)) {
        line.outcome = BrellumCommandLine::Outcome::answered;
        // The parser names the program from the running application's first argument, or
        // with a placeholder when there is none; the help names it as it is installed.
        QString text = parser.helpText();
        const QString named = QCoreApplication::instance() != nullptr
                                  ? QCoreApplication::arguments().constFirst()
                                  : QStringLiteral("<executable_name>");
        // Only a match before the first newline is replaced, which is the usage line. A help text
        // with no newline gets indexOf -1, so nothing is replaced. For example, "Usage:
        // /usr/bin/brellum [options] [scene]" becomes "Usage: brellum [options] [scene]".
        const qsizetype at = text.indexOf(named);
        if (!named.isEmpty() && at >= 0 && at < text.indexOf(QLatin1Char('\n'))) {
            text.replace(at, named.size(), QStringLiteral("brellum"));
        }
        line.message = text;
    } else if (parser.isSet(version)) {
        line.outcome = BrellumCommandLine::Outcome::answered;
        // BRELLUM_VERSION is pasted beside the literals, so it has to be a string literal itself.
        line.message = QStringLiteral("brellum " BRELLUM_VERSION "\n");
    } else if (parser.positionalArguments().size() > 1) {
        line.outcome = BrellumCommandLine::Outcome::refused;
        line.message =
            trLine(QT_TRANSLATE_NOOP("BrellumCommandLine",
                                     "unexpected argument '%1': one scene at most (try --help)"))
                .arg(parser.positionalArguments().at(1));
    } else if (!parser.positionalArguments().isEmpty()) {
        line.scenePath = parser.positionalArguments().first();
    }
    return line;
}

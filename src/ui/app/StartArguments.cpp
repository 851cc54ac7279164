#include "ui/app/StartArguments.h"

#include "ui/app/Application.h"
#include "ui/app/StandardStreams.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace an1x::ui {
namespace {

constexpr int kExitUsage = 2;

using Kind = StartRequest::Kind;

StartRequest UsageError(const QString& problem) {
    return {Kind::UsageError,
            {},
            QStringLiteral("an1x-splicor: %1\nTry \"an1x-splicor --help\".").arg(problem)};
}

// A relative path names a file in the folder the program was started in.
QString Absolute(const QString& path) {
    return path.isEmpty() ? path : QDir::current().absoluteFilePath(path);
}

// Qt's usage line names the program as it was started, on Windows by its
// whole path; the program's name says it, wherever it was installed.
QString HelpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const QStringList arguments = QCoreApplication::arguments();
    if (const QString started = QStringLiteral("Usage: ") + arguments.value(0);
        !arguments.isEmpty() && text.startsWith(started))
        text.replace(0, started.size(), QStringLiteral("Usage: an1x-splicor"));
    return text;
}

} // namespace

StartRequest ReadStartArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Breeds new AN1x synthesizer sounds from two banks.\n"
                       "FIRST and SECOND (.an1 or .syx files) are loaded into the first and\n"
                       "second list, as their \"...\" buttons load them."));
    parser.addPositionalArgument(QStringLiteral("FIRST"),
                                 QStringLiteral("the bank to load into the first list"),
                                 QStringLiteral("[FIRST"));
    parser.addPositionalArgument(QStringLiteral("SECOND"),
                                 QStringLiteral("the bank to load into the second list"),
                                 QStringLiteral("[SECOND]]"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    // Only Qt itself can tell its own options; it exits once it has.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments);
    if (parser.isSet(help))
        return {Kind::Help, {}, HelpText(parser)};
    if (parser.isSet(version))
        return {Kind::Version,
                {},
                QStringLiteral("an1x-splicor %1\n").arg(QApplication::applicationVersion())};
    // More banks than lists, as a file manager may give: the window opens
    // the first two and says which it left out.
    StartRequest request;
    for (const QString& bank : parser.positionalArguments())
        request.banks.append(Absolute(bank));
    return request;
}

int TellStartRequest(const StartRequest& request) {
    const bool failed = request.kind == Kind::UsageError;
    QString text = request.text;
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    if (!WriteToStandardStream(text, failed)) {
#ifdef Q_OS_WIN
        // Started with nowhere to write to, as from its icon: a box says it.
        const std::wstring wide = request.text.toStdWString();
        MessageBoxW(nullptr, wide.c_str(),
                    QString::fromLatin1(kApplicationTitle).toStdWString().c_str(),
                    MB_OK | MB_SETFOREGROUND | (failed ? MB_ICONWARNING : MB_ICONINFORMATION));
#endif
    }
    return failed ? kExitUsage : 0;
}

} // namespace an1x::ui

#include "ui/app/StartArguments.h"

#include "ui/app/Application.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>

namespace an1x::ui {
namespace {

constexpr int kExitUsage = 2;

using Kind = StartRequest::Kind;

StartRequest UsageError(const QString& problem) {
    return {Kind::kUsageError,
            {},
            QStringLiteral("an1x-splicor: %1\nTry \"an1x-splicor --help\".").arg(problem)};
}

// A relative path names a file in the folder the program was started in.
QString Absolute(const QString& path) {
    return path.isEmpty() ? path : QDir::current().absoluteFilePath(path);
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
        return {Kind::kHelp, {}, parser.helpText()};
    if (parser.isSet(version))
        return {Kind::kVersion,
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
    const bool failed = request.kind == Kind::kUsageError;
#ifdef Q_OS_WIN
    // A program for the desktop has no console there to write to.
    if (failed)
        QMessageBox::warning(nullptr, QString::fromLatin1(kApplicationTitle), request.text);
    else
        QMessageBox::information(nullptr, QString::fromLatin1(kApplicationTitle), request.text);
#else
    const QByteArray text = request.text.toLocal8Bit();
    std::fputs(text.constData(), failed ? stderr : stdout);
    if (!text.endsWith('\n'))
        std::fputc('\n', failed ? stderr : stdout);
#endif
    return failed ? kExitUsage : 0;
}

} // namespace an1x::ui

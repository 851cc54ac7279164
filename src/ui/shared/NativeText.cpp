/*
 * Converts 8-bit text and file paths to and from QString, the encoding chosen per platform at
 * compile time.
 */
#include "ui/shared/NativeText.h"

#include "sound/ShowLines.h"

#include <QFile>

namespace an1x::ui {

QString FromBankText(const std::string& bytes) {
    // Passing the length keeps a zero byte inside a name from ending the text early.
    const auto size = static_cast<qsizetype>(bytes.size());
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(bytes.data(), size);
#else
    return QString::fromLatin1(bytes.data(), size);
#endif
}

QString ShownBankText(const std::string& bytes) {
    return FromBankText(sound::PrintableText(bytes));
}

std::filesystem::path ToFileSystemPath(const QString& path) {
#ifdef Q_OS_WIN
    // Goes through wide characters, as a narrow string would lose those outside the code page.
    return std::filesystem::path(path.toStdWString());
#else
    // The file system's own encoding, as Qt's file classes use it.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString FromFileSystemPath(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

} // namespace an1x::ui

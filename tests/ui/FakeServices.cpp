#include "FakeServices.h"

#include "ui/LastDirSetting.h"

namespace an1x::ui::test {
namespace {

QString NextAnswer(QStringList& answers) {
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

} // namespace

QString FakeServices::GetOpenFileName(QWidget*, const QString& initialFolder) {
    openFolders.append(initialFolder);
    return NextAnswer(openAnswers);
}

QString FakeServices::GetSaveFileName(QWidget*, const QString& initialFolder) {
    saveFolders.append(initialFolder);
    return NextAnswer(saveAnswers);
}

void FakeServices::ShowMessage(QWidget*, const QString& text) {
    messages.append(text);
}

QString FakeServices::ReadLastDir() {
    ++reads;
    if (readError)
        throw SettingsError(readError->toStdString());
    return storedLastDir;
}

void FakeServices::WriteLastDir(const QString& folder) {
    ++writes;
    if (writeError)
        throw SettingsError(writeError->toStdString());
    storedLastDir = folder;
}

} // namespace an1x::ui::test

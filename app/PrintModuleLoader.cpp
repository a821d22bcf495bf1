#include "PrintModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <map>

namespace vekcalc {

namespace {

std::optional<QString> FileOverride;

// Beside the program when it runs from its build folder, else where it is installed.
QString ModuleFile() {
    if (FileOverride) return *FileOverride;
    const QString Beside = QCoreApplication::applicationDirPath() + "/" VEKCALC_PRINT_MODULE_NAME;
    if (QFileInfo::exists(Beside)) return Beside;
    return QStringLiteral(VEKCALC_PRINT_MODULE_DIR "/" VEKCALC_PRINT_MODULE_NAME);
}

} // namespace

const TPrintModule* LoadPrintModule(QString& Error) {
    // Each file is loaded once and stays loaded: the dialogs and printers it makes live in it.
    static std::map<QString, const TPrintModule*> Loaded;
    const QString File = ModuleFile();
    if (const auto Found = Loaded.find(File); Found != Loaded.end()) return Found->second;
    QLibrary Library(File);
    const auto Entry = reinterpret_cast<TPrintModuleEntry>(Library.resolve(PrintModuleEntry));
    if (!Entry) {
        Error = Library.errorString();
        return nullptr;
    }
    return Loaded[File] = Entry();
}

void OverridePrintModuleFile(std::optional<QString> File) {
    FileOverride = std::move(File);
}

} // namespace vekcalc

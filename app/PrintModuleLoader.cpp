#include "PrintModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <map>

namespace vekcalc {

namespace {

std::optional<QString> FileOverride;

} // namespace

QString PrintModuleFile() {
    if (FileOverride) return *FileOverride;
    // Canonical, as the program's own folder is; empty where the build folder does not exist.
    const QString BuildFolder =
        QFileInfo(QStringLiteral(VEKCALC_BUILD_PROGRAM_DIR)).canonicalFilePath();
    if (!BuildFolder.isEmpty() && QCoreApplication::applicationDirPath() == BuildFolder)
        return BuildFolder + QStringLiteral("/" VEKCALC_PRINT_MODULE_NAME);
    return QStringLiteral(VEKCALC_PRINT_MODULE_FILE);
}

const TPrintModule* LoadPrintModule(QString& Error) {
    // Each file is loaded once and stays loaded: the dialogs and printers it makes live in it.
    static std::map<QString, const TPrintModule*> Loaded;
    const QString File = PrintModuleFile();
    if (const auto Found = Loaded.find(File); Found != Loaded.end()) return Found->second;
    // Loaded by exactly this path: no other names or folders are tried, and the reason for a
    // failure is the one for this file.
    void* Module = ::dlopen(QFile::encodeName(File).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!Module) {
        Error = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    const auto Entry = reinterpret_cast<TPrintModuleEntry>(::dlsym(Module, PrintModuleEntry));
    if (!Entry) {
        ::dlclose(Module);
        Error = QStringLiteral("%1: not the printing module of this version (it has no %2)")
                    .arg(File, QString::fromLatin1(PrintModuleEntry));
        return nullptr;
    }
    return Loaded[File] = Entry();
}

void OverridePrintModuleFile(std::optional<QString> File) {
    FileOverride = std::move(File);
}

} // namespace vekcalc

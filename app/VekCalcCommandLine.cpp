#include "VekCalcCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <string_view>

namespace vekcalc {

void SetProgramIdentity() {
    QCoreApplication::setApplicationName("VekCalc");
    QCoreApplication::setApplicationVersion(ProgramVersion);
    QGuiApplication::setDesktopFileName("vekcalc");
}

bool AsksForInformationOnly(int Argc, const char* const* Argv) {
    for (int I = 1; I < Argc; ++I) {
        const std::string_view Arg = Argv[I];
        // What follows "--" is no option.
        if (Arg == "--") return false;
        if (Arg == "-h" || Arg == "-?" || Arg == "--help" || Arg == "--help-all" || Arg == "-v" ||
            Arg == "--version")
            return true;
    }
    return false;
}

TVekCommandLine ParseCommandLine(const QCoreApplication& App) {
    const QCommandLineOption NewInstanceOption(
        "new-instance", "Open a window of its own even when VekCalc already runs. The results "
                        "of both windows are kept in the history.");
    QCommandLineParser Parser;
    Parser.setApplicationDescription("VekCalc, a scientific calculator with a paper trail, memory "
                                     "and a history of results.\nA second start shows the "
                                     "window that is already open.");
    Parser.addHelpOption();
    Parser.addVersionOption();
    Parser.addOption(NewInstanceOption);
    Parser.process(App);
    TVekCommandLine Result;
    Result.NewInstance = Parser.isSet(NewInstanceOption);
    return Result;
}

} // namespace vekcalc

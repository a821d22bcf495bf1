/*
 * Gives the program its name, version and desktop entry, spots arguments that ask only for help or
 * the version, and parses the rest with Qt's parser. The help text's description ends with a
 * keyboard listing built from the key map and the keypad table. AsksForInformationOnly reads raw
 * arguments, so it can run before any application object exists; ParseCommandLine needs one.
 */
#include "VekCalcCommandLine.h"

#include "VekCalcKeyMap.h"
#include "VekCalcs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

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
        // Only whole arguments match: "--help=x" or a combined "-hv" does not count.
        if (Arg == "-h" || Arg == "-?" || Arg == "--help" || Arg == "--help-all" || Arg == "-v" ||
            Arg == "--version")
            return true;
    }
    return false;
}

namespace {

// Each button's keys with its hint, in the keyboard map's order. The buttons without a hint
// (digits, brackets, equals) are typed as their faces show and share one line.
QString KeyboardListing() {
    QString Listing = "\n\nKeys (letters in upper or lower case alike):\n";
    QStringList Listed;
    QStringList FaceKeys;
    for (const TVekKeyBinding& Row : KeyMap()) {
        // A button bound to several rows is listed once, at its first row, since KeysOfButton
        // already gathers all its keys.
        if (Listed.contains(Row.Button)) continue;
        Listed << Row.Button;
        const QString Keys = KeysOfButton(Row.Button);
        // Finds the button's definition by name; a button missing from the keypad table is marked
        // listed but never printed.
        for (const TVekKeyDef& Def : TVekCalcForm::KeypadTable()) {
            if (std::string_view(Def.Name) != Row.Button) continue;
            if (*Def.Hint)
                Listing += QString("  %1  %2\n").arg(Keys.leftJustified(18), QString(Def.Hint));
            else
                FaceKeys << Keys;
        }
    }
    // Keys "1" and "2" without hints give the line "  1, 2".
    Listing += "  " + FaceKeys.join(", ") + "\n      the digit, bracket and equals keys\n";
    return Listing + "The read-me lists these and the keys that press no button.";
}

} // namespace

TVekCommandLine ParseCommandLine(const QCoreApplication& App) {
    const QCommandLineOption NewInstanceOption(
        "new-instance", "Open a window of its own even when VekCalc already runs. The results "
                        "of both windows are kept in the history.");
    QCommandLineParser Parser;
    Parser.setApplicationDescription("VekCalc, a scientific calculator with a paper trail, memory "
                                     "and a history of results.\nA second start shows the "
                                     "window that is already open." +
                                     KeyboardListing());
    Parser.addHelpOption();
    Parser.addVersionOption();
    Parser.addOption(NewInstanceOption);
    // Ends the process on --help, --version or an unknown option, so Result is built only for an
    // accepted command line.
    Parser.process(App);
    TVekCommandLine Result;
    Result.NewInstance = Parser.isSet(NewInstanceOption);
    return Result;
}

} // namespace vekcalc

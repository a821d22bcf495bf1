// The program's command line: --new-instance, and the --help and --version that every program
// answers without opening a window.
#pragma once

#include "VekVersion.h"

#include <QString>

class QCoreApplication;

namespace vekcalc {

struct TVekCommandLine {
    // A window of its own, even when the program already runs.
    bool NewInstance = false;
};

// Sets the name, version and desktop entry the program is known by; callable before the
// application object exists.
void SetProgramIdentity();

// True when the arguments ask only for help or the version: those are answered by a console
// application, so they work where no display is reachable.
bool AsksForInformationOnly(int Argc, const char* const* Argv);

// Reads the arguments of App. --help and --version print to standard output and end the
// process with status 0; an unknown option prints the error and ends it with status 1.
TVekCommandLine ParseCommandLine(const QCoreApplication& App);

} // namespace vekcalc

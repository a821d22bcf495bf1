// Where the information windows find what they show and link to: the configuration folder, and
// the read-me files and programs that sit beside the calculator (or, installed, in the usual
// places of the prefix).
#pragma once

#include <QString>

namespace vekcalc {

struct TInfoPlaces {
    // The folder of the settings files, as chosen at start-up.
    QString ConfigFolder;
    // The calculator's own folder, ending in '/'.
    QString ProgramFolder;
};

// The read-me file Name beside the program, else in the installed documentation folder; empty
// when neither exists.
QString LocalDocument(const TInfoPlaces& Places, const QString& Name);
// The program Name beside the calculator when it is there and can run; empty otherwise.
QString LocalProgram(const TInfoPlaces& Places, const QString& Name);

} // namespace vekcalc

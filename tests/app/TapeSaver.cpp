// One window's side of a shared kept tape, as its own process: records a line and saves, Count
// times, and after each save checks that the file still holds every line it recorded. Run two
// at once to see that neither drops what the other wrote.
//   tape-saver <file> <name> <count>
#include "PaperTrailKeeper.h"
#include "TextFiles.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tape-saver <file> <name> <count>\n");
        return 2;
    }
    vekcalc::TPaperTrailKeeper Keeper;
    Keeper.SetFile(argv[1]);
    const QString Name = QString::fromLocal8Bit(argv[2]);
    const int Count = std::atoi(argv[3]);
    std::set<QString> Mine;
    for (int I = 0; I < Count; ++I) {
        const QString Line = Name + ' ' + QString::number(I);
        Keeper.Record(Line);
        Mine.insert(Line);
        // A turn the other process held the lock too long for is taken again.
        int Tries = 0;
        while (!Keeper.Save())
            if (++Tries == 100) {
                std::fprintf(stderr, "save %d failed: %s\n", I, Keeper.LastError().c_str());
                return 1;
            }
        const platform::TextFileContents Contents = platform::ReadTextFile(argv[1]);
        std::set<QString> Kept;
        for (const vekcalc::TKeptPaperLine& KeptLine :
             vekcalc::ReadKeptPaperText(Contents.Text).Lines)
            Kept.insert(KeptLine.Text);
        for (const QString& Own : Mine)
            if (!Kept.contains(Own)) {
                std::fprintf(stderr, "after save %d the file lacks \"%s\"\n", I,
                             Own.toUtf8().constData());
                return 1;
            }
    }
    return 0;
}

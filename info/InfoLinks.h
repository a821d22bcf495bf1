// The links of the information windows. Each opens something that exists on this machine: a
// read-me file, a folder, or one of the programs built with the calculator. A link whose target
// is missing is shown disabled, with a hint that says what is missing, rather than failing when
// clicked.
#pragma once

#include "InfoPlaces.h"
#include "LumoUrlLabel.h"

#include <QStringList>

namespace vekcalc {

// A link that runs a program instead of handing a document to the desktop: either started on its
// own (the component gallery), or run to its end with its output shown in a window (a program's
// --help).
class TInfoProgramLink : public lumo::TVekUrlLabel {
    Q_OBJECT

public:
    enum class TRunMode { rmStart, rmShowOutput };

    explicit TInfoProgramLink(QWidget* Parent = nullptr) : TVekUrlLabel(Parent) {}

    QStringList Arguments() const { return FArguments; }
    void SetArguments(const QStringList& Value) { FArguments = Value; }
    TRunMode RunMode() const { return FRunMode; }
    void SetRunMode(TRunMode Value) { FRunMode = Value; }

    // Runs URL (the program's path) with Arguments; false when it could not start.
    bool OpenURL() override;

private:
    QStringList FArguments;
    TRunMode FRunMode = TRunMode::rmStart;
};

// A link captioned Caption at Left,Top of Page that opens the read-me file Name.
lumo::TVekUrlLabel* NewDocumentLink(QWidget* Page, const QString& Caption, int Left, int Top,
                                    const TInfoPlaces& Places, const QString& Name);
// A link that opens Folder in the desktop's file manager.
lumo::TVekUrlLabel* NewFolderLink(QWidget* Page, const QString& Caption, int Left, int Top,
                                  const QString& Folder);
// A link that runs the program Name from beside the calculator, as Mode says.
TInfoProgramLink* NewProgramLink(QWidget* Page, const QString& Caption, int Left, int Top,
                                 const TInfoPlaces& Places, const QString& Name,
                                 const QStringList& Arguments, TInfoProgramLink::TRunMode Mode);

// Shows Text in a modal window titled Title, in a fixed-pitch font so columns line up.
void ShowTextWindow(QWidget* Owner, const QString& Title, const QString& Text);

} // namespace vekcalc

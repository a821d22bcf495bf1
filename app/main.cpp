// VekCalc: the desktop calculator.
#include "GracefulQuit.h"
#include "LumoConvert.h"
#include "LumoMessages.h"
#include "VekCalcData.h"
#include "VekCalcs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QApplication::setApplicationName("VekCalc");
    QApplication::setDesktopFileName("vekcalc");
    // Closing to the tray hides the last window; only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    lumo::InitRegionalSeparators();
    platform::QuitOnTerminationSignals(&App);

    vekcalc::TVekCalcDM DataModule;
    int Result = 0;
    {
        vekcalc::TVekCalcForm Form(DataModule);
        Form.show();
        Result = QApplication::exec();
        // Leaving this block destroys the window, which hands every setting to the store.
    }
    // Settings that cannot be written are never lost silently.
    QString Problems;
    if (!DataModule.HistoryError.empty())
        Problems += "The result history could not be saved to " +
                    QString::fromStdString(DataModule.RegCtrl.IniFile) + ": " +
                    QString::fromStdString(DataModule.HistoryError) + "\n";
    if (!DataModule.FlushSettings())
        Problems += "The settings could not be saved to " +
                    QString::fromStdString(DataModule.StoreCtrl.IniFile()) + ": " +
                    QString::fromStdString(DataModule.StoreCtrl.LastError()) + "\n";
    if (!Problems.isEmpty() && !DataModule.ConfigFolderError.empty())
        Problems += QString::fromStdString(DataModule.ConfigFolderError) + "\n";
    if (!Problems.isEmpty()) {
        std::fputs(Problems.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // The window is gone and the message is on standard error: a logout or a service
        // manager ending the program now must not wait for somebody to close the box.
        platform::ExitOnTerminationSignals();
        lumo::ShowErrorMessage(Problems.trimmed());
        if (Result == 0) Result = 1;
    }
    return Result;
}

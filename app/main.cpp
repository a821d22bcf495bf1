// VekCalc: the desktop calculator.
#include "GracefulQuit.h"
#include "LumoConvert.h"
#include "LumoMessages.h"
#include "SingleInstance.h"
#include "VekCalcCommandLine.h"
#include "VekCalcData.h"
#include "VekCalcs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    vekcalc::SetProgramIdentity();
    if (vekcalc::AsksForInformationOnly(argc, argv)) {
        QCoreApplication Console(argc, argv);
        vekcalc::ParseCommandLine(Console);
        return 0;
    }
    QApplication App(argc, argv);
    const vekcalc::TVekCommandLine Options = vekcalc::ParseCommandLine(App);
    // Closing to the tray hides the last window; only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    lumo::InitRegionalSeparators();
    platform::QuitOnTerminationSignals(&App);

    vekcalc::TVekCalcDM DataModule;
    // One window per user and configuration folder: a second start shows the first window.
    // The data module only chose the folder so far; it writes nothing unless a window ran.
    platform::SingleInstance Instance(QString::fromStdString(vekcalc::ConfigFolder));
    if (Instance.Claim(Options.NewInstance) == platform::SingleInstance::Role::HandedOver) return 0;

    int Result = 0;
    {
        vekcalc::TVekCalcForm Form(DataModule);
        QObject::connect(&Instance, &platform::SingleInstance::ActivationRequested, &Form, [&Form] {
            Form.ShowFromTray();
            qCInfo(platform::InstanceLog)
                << "window shown:" << (Form.isVisible() && !Form.isMinimized());
        });
        Form.show();
        Result = QApplication::exec();
        // Leaving this block destroys the window, which hands every setting to the store.
    }
    // A launch from now on would find no window to show: it opens its own.
    Instance.Release();
    // Settings that cannot be written are never lost silently.
    QString Problems;
    if (!DataModule.HistoryError.empty())
        Problems += "The result history could not be saved to " +
                    QString::fromStdString(DataModule.RegCtrl.IniFile) + ": " +
                    QString::fromStdString(DataModule.HistoryError) + "\n";
    if (!DataModule.PaperTrailError.empty())
        Problems += "The paper trail could not be saved to " +
                    QString::fromStdString(DataModule.PaperTrailFile) + ": " +
                    QString::fromStdString(DataModule.PaperTrailError) + "\n";
    if (!DataModule.FlushSettings())
        Problems += "The settings could not be saved to " +
                    QString::fromStdString(DataModule.SettingsFile) + ": " +
                    QString::fromStdString(DataModule.SettingsError()) + "\n";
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

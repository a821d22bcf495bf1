// Ends the Qt event loop when the session asks the program to stop (SIGTERM, SIGHUP, SIGINT),
// so the program shuts down the ordinary way and writes its settings instead of dying with them.
#pragma once

class QObject;

namespace platform {

// Installs the handlers; the quit is delivered to the event loop through a pipe, since a signal
// handler may do almost nothing itself.
void QuitOnTerminationSignals(QObject* Owner);
// From now on the same signals end the process at once, for when there is nothing left to save
// (a modal box on the way out would otherwise hold the program up).
void ExitOnTerminationSignals();

} // namespace platform

// Ends the Qt event loop when the session asks the program to stop (SIGTERM, SIGHUP, SIGINT),
// so the program shuts down the ordinary way and writes its settings instead of dying with them.
#pragma once

class QObject;

namespace platform {

// Installs the handlers; the quit is delivered to the event loop through a pipe, since a signal
// handler may do almost nothing itself.
void QuitOnTerminationSignals(QObject* Owner);

} // namespace platform

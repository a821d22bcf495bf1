// Lines typed at a terminal, with a prompt, line editing and history.
#pragma once

#include "KeyRunner.h"

namespace vekcalc {

// Reads lines from the terminal on standard input until Ctrl+D.
TLineReader TerminalLineReader();

} // namespace vekcalc

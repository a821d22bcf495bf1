#include "TerminalLines.h"

#include <cstdio>
#include <cstdlib>
#include <editline/readline.h>
#include <memory>
#include <unistd.h>

namespace vekcalc {

TLineReader TerminalLineReader() {
    // The prompt is no result: when the results go to a file, it goes to the terminal instead.
    if (!isatty(STDOUT_FILENO)) rl_outstream = stderr;
    return [](std::string& Line) {
        const std::unique_ptr<char, decltype(&std::free)> Typed(readline("> "), &std::free);
        if (!Typed) {
            // Ctrl+D: end the prompt's line, so the shell's prompt starts on its own.
            std::fputc('\n', rl_outstream ? rl_outstream : stdout);
            return false;
        }
        Line = Typed.get();
        if (Line.find_first_not_of(" \t") != std::string::npos) add_history(Typed.get());
        return true;
    };
}

} // namespace vekcalc

// vekcalc-keys: the calculator's engine for terminals and scripts.
#include "KeyRunner.h"
#include "LumoConvert.h"
#include "TerminalLines.h"

#include <clocale>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    lumo::InitRegionalSeparators();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> Args(argv + 1, argv + argc);
    const vekcalc::TLineReader Terminal =
        isatty(STDIN_FILENO) ? vekcalc::TerminalLineReader() : vekcalc::TLineReader();
    return vekcalc::RunKeys(Args, std::cin, std::cout, std::cerr, Terminal);
}

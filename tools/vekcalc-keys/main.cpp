// vekcalc-keys: the calculator's engine for terminals and scripts.
#include "KeyRunner.h"
#include "LumoConvert.h"
#include "TerminalLines.h"

#include <clocale>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

int main(int argc, char** argv) {
    // A buffer of a megabyte or more (a long line, the number typed from it) goes back to the
    // system when freed, so a long token holds its own size, not also every size it grew
    // through: the allocator would otherwise raise this threshold as such buffers are freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    std::setlocale(LC_ALL, "");
    lumo::InitRegionalSeparators();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> Args(argv + 1, argv + argc);
    const vekcalc::TLineReader Terminal =
        isatty(STDIN_FILENO) ? vekcalc::TerminalLineReader() : vekcalc::TLineReader();
    return vekcalc::RunKeys(Args, std::cin, std::cout, std::cerr, Terminal);
}

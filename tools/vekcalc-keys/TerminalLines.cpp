#include "TerminalLines.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <unistd.h>

namespace vekcalc {

namespace {

// Line editing comes from libedit, loaded only when a session is at a terminal, so a one-shot
// calculation starts without it and its dependencies.
struct TEditLibrary {
    char* (*ReadLine)(const char* Prompt) = nullptr;
    int (*AddHistory)(const char* Line) = nullptr;
    FILE** OutStream = nullptr;
};

bool LoadEditLibrary(TEditLibrary& Lib) {
    void* Handle = dlopen(VEKCALC_LIBEDIT_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!Handle) return false;
    Lib.ReadLine = reinterpret_cast<char* (*)(const char*)>(dlsym(Handle, "readline"));
    Lib.AddHistory = reinterpret_cast<int (*)(const char*)>(dlsym(Handle, "add_history"));
    Lib.OutStream = static_cast<FILE**>(dlsym(Handle, "rl_outstream"));
    return Lib.ReadLine && Lib.AddHistory && Lib.OutStream;
}

// Without the library the prompt still shows; the terminal's own line editing remains.
bool ReadPlainLine(FILE* PromptStream, std::string& Line) {
    std::fputs("> ", PromptStream);
    std::fflush(PromptStream);
    Line.clear();
    int Char = 0;
    while ((Char = std::getchar()) != EOF && Char != '\n')
        Line += static_cast<char>(Char);
    if (Char == EOF && Line.empty()) {
        std::fputc('\n', PromptStream);
        return false;
    }
    return true;
}

} // namespace

TLineReader TerminalLineReader() {
    // The prompt is no result: when the results go to a file, it goes to the terminal instead.
    FILE* const PromptStream = isatty(STDOUT_FILENO) ? stdout : stderr;
    TEditLibrary Lib;
    if (!LoadEditLibrary(Lib))
        return [PromptStream](std::string& Line) { return ReadPlainLine(PromptStream, Line); };
    *Lib.OutStream = PromptStream;
    return [Lib, PromptStream](std::string& Line) {
        const std::unique_ptr<char, decltype(&std::free)> Typed(Lib.ReadLine("> "), &std::free);
        if (!Typed) {
            // Ctrl+D: end the prompt's line, so the shell's prompt starts on its own.
            std::fputc('\n', PromptStream);
            return false;
        }
        Line = Typed.get();
        if (Line.find_first_not_of(" \t") != std::string::npos) Lib.AddHistory(Typed.get());
        return true;
    };
}

} // namespace vekcalc

#include "KeyRunner.h"

#include "KeyScript.h"
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "RunnerOptions.h"

#include "VekVersion.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

namespace vekcalc {

namespace {

// What the engine shows after a step failed; the reason is its last error.
constexpr std::string_view ErrorDisplay = "Error!";

bool IsBlank(char C) {
    return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f';
}

// Calls Visit with each blank-separated token of Line, without copying the line into a list of
// tokens: a line may be many megabytes long. Stops when Visit returns false.
template <class F> bool ForEachToken(std::string_view Line, F&& Visit) {
    std::size_t I = 0;
    while (I < Line.size()) {
        while (I < Line.size() && IsBlank(Line[I]))
            ++I;
        const std::size_t Start = I;
        while (I < Line.size() && !IsBlank(Line[I]))
            ++I;
        if (I > Start && !Visit(Line.substr(Start, I - Start))) return false;
    }
    return true;
}

bool IsContinuation(char C) {
    return (static_cast<unsigned char>(C) & 0xC0U) == 0x80U;
}

// The refusal of a token, naming the character where splitting it into keys stopped. A long
// token (a line may be megabytes of one word) is shown by its start and its length.
std::string RefusalMessage(std::string_view Token, std::size_t BadOffset) {
    constexpr std::size_t ShownBytes = 32;
    std::string Message = "unknown key '";
    if (Token.size() <= ShownBytes) {
        Message += TerminalSafe(Token) + "'";
    } else {
        std::size_t Cut = ShownBytes;
        while (Cut > 0 && IsContinuation(Token[Cut]))
            --Cut;
        Message += TerminalSafe(Token.substr(0, Cut)) + "...' (" + std::to_string(Token.size()) +
                   " bytes)";
    }
    if (Token.size() > 1 && BadOffset < Token.size()) {
        std::size_t Length = 1;
        while (BadOffset + Length < Token.size() && IsContinuation(Token[BadOffset + Length]))
            ++Length;
        Message += ": no key at '" + TerminalSafe(Token.substr(BadOffset, Length)) + "'";
    }
    return Message;
}

class TKeyRunner {
public:
    TKeyRunner(const TRunnerOptions& Options, const TNumberChars& Chars, std::ostream& Out,
               std::ostream& Err)
        : FEngine(lumo::CreateCalcEngine()), FOutput(Options.Output), FChars(Chars), FOut(Out),
          FErr(Err) {
        // The record a user sees: every reported line, which errors and AC do not erase. Each
        // line leaves the engine as it is written, so a session of any length runs in bounded
        // memory; only the JSON object, whose trail comes after its display, holds the lines
        // of one result.
        FEngine->SetOnPaperTrail([this](lumo::IVekCalcEngine* Sender) {
            if (FOutput == TOutputMode::Trail)
                FOut << Sender->GetLastPaperTrailLine() << '\n';
            else if (FOutput == TOutputMode::Json)
                FTrail.push_back(Sender->GetLastPaperTrailLine());
            Sender->ClearPaperTrail();
        });
        FEngine->SetOnError([this](lumo::IVekCalcEngine*) { FErrorSinceResult = true; });
        ApplyRunnerOptions(Options, *FEngine);
    }

    // Checks every token of a line without feeding any; on refusal Message says why.
    bool Check(std::string_view Line, std::string& Message) const {
        TTokenScan Scan;
        return ForEachToken(Line, [&](std::string_view Token) {
            if (ForEachKey(
                    Token, FChars, [](TKeyAction&&) {}, Scan))
                return true;
            Message = RefusalMessage(Token, Scan.BadOffset);
            return false;
        });
    }

    // What the keys of a calculation held.
    struct TFed {
        bool Keyed = false;    // at least one key
        bool Finished = false; // the last key was "=" or "calc"
    };

    // Feeds the keys of a checked line, each as it is split off.
    void Feed(std::string_view Line, TFed& Fed) {
        TTokenScan Scan;
        ForEachToken(Line, [&](std::string_view Token) {
            ForEachKey(
                Token, FChars, [this](TKeyAction&& Action) { Press(Action); }, Scan);
            if (Scan.HasKeys) {
                Fed.Keyed = true;
                Fed.Finished = Scan.EndsWithEquals;
            }
            return true;
        });
    }

    // Presses "=" after keys that did not finish their calculation, unless Equals is off, and
    // prints the result: a result, not the last number typed.
    void Conclude(const TFed& Fed, bool Equals) {
        if (Equals && Fed.Keyed && !Fed.Finished)
            Press([](lumo::IVekCalcEngine& E) { E.Equals(); });
        PrintResult(Fed.Keyed, Equals);
    }

    void Press(const TKeyAction& Action) {
        try {
            Action(*FEngine);
        } catch (const lumo::EMathError& E) {
            // Faults the engine does not guard: shown as the program shows them, then on.
            FOut.flush();
            FErr << E.what() << '\n';
            Fail(1);
        }
    }

    void Refuse(const std::string& Message) {
        FErr << "vekcalc-keys: " << Message << '\n';
        Fail(2);
    }

    // Prints the result; a failed calculation also gives its reason on standard error. A step
    // that failed fails the whole calculation, even where later keys started a new one on the
    // cleared engine ("1E5000*2=" shows 2 in the end): its result would be a wrong answer. Keys
    // fed without "=" are a running keypad, whose display is what it shows.
    void PrintResult(bool Keyed, bool Calculation) {
        const bool Failed = Keyed && ((Calculation && FErrorSinceResult) ||
                                      FEngine->GetDisplayText() == ErrorDisplay);
        FErrorSinceResult = false;
        const std::string Result = Failed ? std::string(ErrorDisplay) : FEngine->GetDisplayText();
        switch (FOutput) {
        case TOutputMode::Display:
        case TOutputMode::Trail: // the trail's lines went out as they were written
            FOut << Result << '\n';
            break;
        case TOutputMode::Json:
            PrintJson();
            break;
        }
        FOut.flush();
        // Each result prints the lines written since the one before, so a session's output
        // holds the whole roll once.
        FTrail.clear();
        if (Failed) {
            FErr << "vekcalc-keys: " << TerminalSafe(FEngine->GetLastError()) << '\n';
            Fail(1);
        }
    }

    // A refused line still answers with a line, so output lines pair with input lines.
    void PrintNothing() {
        FOut << '\n';
        FOut.flush();
    }

    bool OutputFailed() const { return !FOut; }
    int Status() const { return FStatus; }

private:
    void Fail(int Status) {
        if (Status == 2 || FStatus == 0) FStatus = Status;
    }

    void PrintJson() {
        FOut << "{\"display\":" << JsonQuote(FEngine->GetDisplayText())
             << ",\"memory\":" << JsonQuote(FEngine->GetMemoryText())
             << ",\"lastError\":" << JsonQuote(FEngine->GetLastError())
             << ",\"angle\":" << JsonQuote(FEngine->GetAngleModeText())
             << ",\"inverse\":" << (FEngine->GetInverse() ? "true" : "false")
             << ",\"hyperbolic\":" << (FEngine->GetHyperbolic() ? "true" : "false")
             << ",\"trail\":[";
        for (std::size_t I = 0; I < FTrail.size(); ++I)
            FOut << (I ? "," : "") << JsonQuote(FTrail[I]);
        FOut << "]}\n";
    }

    lumo::IVekCalcEnginePtr FEngine;
    TOutputMode FOutput;
    const TNumberChars& FChars;
    std::ostream& FOut;
    std::ostream& FErr;
    std::vector<std::string> FTrail;
    bool FErrorSinceResult = false;
    int FStatus = 0;
};

// A blank line aside, the words that end a terminal session.
bool IsQuit(std::string_view Line) {
    const auto First = Line.find_first_not_of(" \t\r");
    if (First == std::string_view::npos) return false;
    const auto Last = Line.find_last_not_of(" \t\r");
    const std::string_view Word = Line.substr(First, Last - First + 1);
    return Word == "quit" || Word == "exit";
}

int WriteFailed(std::ostream& Err) {
    const int Code = errno;
    Err << "vekcalc-keys: cannot write the output" << (Code ? ": " : "")
        << (Code ? std::strerror(Code) : "") << '\n';
    return 1;
}

} // namespace

std::string JsonQuote(const std::string& Text) {
    static const char* const Hex = "0123456789abcdef";
    std::string Out = "\"";
    for (const char C : Text) {
        const auto U = static_cast<unsigned char>(C);
        if (C == '"' || C == '\\') {
            Out += '\\';
            Out += C;
        } else if (U < 0x20 || U >= 0x7F) {
            // Texts are 8-bit; a byte above ASCII is taken as the Latin-1 character it names.
            Out += "\\u00";
            Out += Hex[U >> 4];
            Out += Hex[U & 15];
        } else {
            Out += C;
        }
    }
    return Out + '"';
}

int RunKeys(const std::vector<std::string>& Args, std::istream& In, std::ostream& Out,
            std::ostream& Err, const TLineReader& Terminal) {
    TRunnerOptions Options;
    std::string Message;
    if (!ParseRunnerOptions(Args, Options, Message)) {
        Err << "vekcalc-keys: " << TerminalSafe(Message) << '\n';
        return 2;
    }

    // The separators are process-wide; a run that sets them gives them back when it ends.
    struct TSeparatorRestore {
        char Decimal = lumo::DecimalSeparator;
        char Thousand = lumo::ThousandSeparator;
        ~TSeparatorRestore() {
            lumo::DecimalSeparator = Decimal;
            lumo::ThousandSeparator = Thousand;
        }
    } Restore;
    if (Options.DecimalSeparator) lumo::DecimalSeparator = *Options.DecimalSeparator;
    if (Options.ThousandSeparator) lumo::ThousandSeparator = *Options.ThousandSeparator;
    const TNumberChars Chars = TypedNumberChars(Options);

    if (Options.Help || Options.Version) {
        Out << (Options.Help ? RunnerUsage(Chars)
                             : "vekcalc-keys " + std::string(ProgramVersion) + '\n');
        Out.flush();
        return Out ? 0 : WriteFailed(Err);
    }

    TKeyRunner Runner(Options, Chars, Out, Err);
    if (!Options.Keys.empty()) {
        // Keys given as arguments are all checked before the first one is fed.
        for (const auto& Token : Options.Keys) {
            if (!Runner.Check(Token, Message)) {
                Runner.Refuse(Message);
                return Runner.Status();
            }
        }
        TKeyRunner::TFed Fed;
        for (const auto& Token : Options.Keys)
            Runner.Feed(Token, Fed);
        Runner.Conclude(Fed, !Options.NoEquals);
        return Runner.OutputFailed() ? WriteFailed(Err) : Runner.Status();
    }

    // Each line is a calculation of its own, as the engine takes keys after a result: a number
    // starts afresh, while an operator goes on from the result, so "*2" doubles the line before.
    std::string Line;
    while (Terminal ? Terminal(Line) : static_cast<bool>(std::getline(In, Line))) {
        if (Terminal && IsQuit(Line)) break;
        if (!Runner.Check(Line, Message)) {
            Runner.Refuse(Message);
            Runner.PrintNothing();
        } else {
            TKeyRunner::TFed Fed;
            Runner.Feed(Line, Fed);
            Runner.Conclude(Fed, !Options.NoEquals);
        }
        if (Runner.OutputFailed()) return WriteFailed(Err);
    }
    return Runner.Status();
}

} // namespace vekcalc

#include "KeyRunner.h"

#include "KeyScript.h"
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "RunnerOptions.h"

#include <istream>
#include <ostream>

namespace vekcalc {

namespace {

class TKeyRunner {
public:
    TKeyRunner(const TRunnerOptions& Options, std::ostream& Out, std::ostream& Err)
        : FEngine(lumo::CreateCalcEngine()), FOutput(Options.Output), FOut(Out), FErr(Err) {
        // The record a user sees: every reported line, which errors and AC do not erase.
        FEngine->SetOnPaperTrail([this](lumo::IVekCalcEngine* Sender) {
            FTrail.push_back(Sender->GetLastPaperTrailLine());
        });
        ApplyRunnerOptions(Options, *FEngine);
    }

    // Feeds the keys of one line and prints the result; a line with a refused token feeds
    // nothing.
    bool RunLine(const std::vector<std::string>& Tokens) {
        std::vector<TKeyAction> Actions;
        for (const auto& Token : Tokens) {
            if (!ParseKeyToken(Token, Actions)) {
                FErr << "vekcalc-keys: unknown key '" << Token << "'\n";
                FStatus = 2;
                return false;
            }
        }
        for (auto& Action : Actions) {
            try {
                Action(*FEngine);
            } catch (const lumo::EMathError& E) {
                // Faults the engine does not guard: shown as the program shows them, then on.
                FErr << E.what() << '\n';
                if (FStatus == 0) FStatus = 1;
            }
        }
        PrintResult();
        return true;
    }

    int Status() const { return FStatus; }

private:
    void PrintResult() {
        switch (FOutput) {
        case TOutputMode::Display:
            FOut << FEngine->GetDisplayText() << '\n';
            break;
        case TOutputMode::Trail:
            for (const auto& Line : FTrail)
                FOut << Line << '\n';
            FOut << FEngine->GetDisplayText() << '\n';
            break;
        case TOutputMode::Json:
            PrintJson();
            break;
        }
        FOut.flush();
        // Each result prints the lines written since the one before, so a session's output
        // holds the whole roll once.
        FTrail.clear();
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
    std::ostream& FOut;
    std::ostream& FErr;
    std::vector<std::string> FTrail;
    int FStatus = 0;
};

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
            std::ostream& Err) {
    TRunnerOptions Options;
    std::string Message;
    if (!ParseRunnerOptions(Args, Options, Message)) {
        Err << "vekcalc-keys: " << Message << '\n';
        return 2;
    }
    if (Options.Help) {
        Out << RunnerUsage();
        return 0;
    }
    // Keys given as arguments are all checked before the first one is fed.
    std::vector<TKeyAction> Check;
    for (const auto& Token : Options.Keys) {
        if (!ParseKeyToken(Token, Check)) {
            Err << "vekcalc-keys: unknown key '" << Token << "'\n";
            return 2;
        }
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

    TKeyRunner Runner(Options, Out, Err);
    if (!Options.Keys.empty()) {
        Runner.RunLine(Options.Keys);
        return Runner.Status();
    }
    std::string Line;
    while (std::getline(In, Line))
        Runner.RunLine(SplitTokens(Line));
    return Runner.Status();
}

} // namespace vekcalc

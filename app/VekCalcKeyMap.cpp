#include "VekCalcKeyMap.h"

#include <QKeySequence>
#include <QStringList>

#include <optional>
#include <string_view>
#include <vector>

namespace vekcalc {

namespace {

// Letters are free for the functions because the window has no exponent key: "E" is the
// constant e. C and I were taken before the functions had keys (clear, 1/x), so cos is O, inv
// V and rad/deg D. The memory keys hold Ctrl, as the clipboard keys do.
constexpr TVekKeyBinding Bindings[] = {
    {"0", "ZeroBtn"},
    {"1", "OneBtn"},
    {"2", "TwoBtn"},
    {"3", "ThreeBtn"},
    {"4", "FourBtn"},
    {"5", "FiveBtn"},
    {"6", "SixBtn"},
    {"7", "SevenBtn"},
    {"8", "EightBtn"},
    {"9", "NineBtn"},
    {"+", "AddBtn"},
    {"-", "SubtractBtn"},
    {"*", "MultiplyBtn"},
    {"X", "MultiplyBtn"},
    {"/", "DivideBtn"},
    {"^", "PowerBtn"},
    {"%", "PercentBtn"},
    {"(", "LeftBracketBtn"},
    {")", "RightBracketBtn"},
    {"=", "EqualsBtn"},
    {"Enter", "EqualsBtn"},
    {"Backspace", "BackSpaceBtn"},
    {"_", "ChangeSignBtn"},
    {"A", "AllClearBtn"},
    {"C", "ClearBtn"},
    {"Esc", "ClearBtn"},
    {"I", "InverseBtn"},
    {"R", "SqRootBtn"},
    {"Q", "SquareBtn"},
    {"P", "PiBtn"},
    {"E", "EBtn"},
    {"S", "SinBtn"},
    {"O", "CosBtn"},
    {"T", "TanBtn"},
    {"L", "LogBtn"},
    {"N", "LNBtn"},
    {"G", "Log2Btn"},
    {"V", "InvBtn"},
    {"H", "HypBtn"},
    {"D", "RadBtn"},
    {"Ctrl+L", "MemoryClearBtn"},
    {"Ctrl+M", "MemoryAddBtn"},
    {"Ctrl+N", "MemorySubtractBtn"},
    {"Ctrl+R", "MemoryRecall"},
    {"Ctrl+K", "CopyMemoryBtn"},
    {"Ctrl+C", "CopyBtn"},
    {"Ctrl+Ins", "CopyBtn"},
    {"Ctrl+V", "PasteBtn"},
    {"Shift+Ins", "PasteBtn"},
    {"Alt+I", "AboutBtn"},
    {"Alt+O", "OptionsBtn"},
    {"Alt+H", "HistoryBtn"},
};

// The character a key name types, when it names a typed key.
std::optional<QChar> TypedCharacter(std::string_view Key) {
    if (Key.size() == 1) return QLatin1Char(Key[0]);
    if (Key == "Enter") return QLatin1Char('\r');
    if (Key == "Backspace") return QLatin1Char('\b');
    return std::nullopt;
}

// The combination of each row that names one, parsed once.
const std::vector<std::optional<QKeyCombination>>& Combinations() {
    static const std::vector<std::optional<QKeyCombination>> Parsed = [] {
        std::vector<std::optional<QKeyCombination>> List;
        for (const TVekKeyBinding& Row : Bindings) {
            if (TypedCharacter(Row.Key))
                List.emplace_back();
            else
                List.emplace_back(QKeySequence::fromString(Row.Key, QKeySequence::PortableText)[0]);
        }
        return List;
    }();
    return Parsed;
}

} // namespace

std::span<const TVekKeyBinding> KeyMap() {
    return Bindings;
}

const char* ButtonForTypedKey(QChar Typed) {
    const QChar Upper = Typed.unicode() < 128 ? Typed.toUpper() : Typed;
    for (const TVekKeyBinding& Row : Bindings)
        if (TypedCharacter(Row.Key) == Upper) return Row.Button;
    return nullptr;
}

const char* ButtonForKeyCombination(int Key, Qt::KeyboardModifiers Modifiers) {
    const QKeyCombination Pressed(Modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier),
                                  Qt::Key(Key));
    const std::vector<std::optional<QKeyCombination>>& Parsed = Combinations();
    for (std::size_t I = 0; I < Parsed.size(); ++I)
        if (Parsed[I] == Pressed) return Bindings[I].Button;
    return nullptr;
}

QString KeysOfButton(const QString& Button) {
    QStringList Keys;
    for (const TVekKeyBinding& Row : Bindings)
        if (Button == QLatin1String(Row.Button)) Keys << QString::fromLatin1(Row.Key);
    return Keys.join(", ");
}

} // namespace vekcalc

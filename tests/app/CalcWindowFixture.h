// A real data module and calculator window over a scratch configuration folder, so every test
// starts as a fresh user (or as a returning one, after Restart).
#pragma once

#include "DesktopServices.h"
#include "IniText.h"
#include "LumoButtons.h"
#include "LumoConvert.h"
#include "LumoMessages.h"
#include "PaperTrailList.h"
#include "ScopedSeparators.h"
#include "TempEnv.h"
#include "VekCalcButton.h"
#include "VekCalcData.h"
#include "VekCalcDisplay.h"
#include "VekCalcs.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Texts are compared as std::string so that failures print them readably.
using Lines = std::vector<std::string>;

class CalcWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // As the program: only closing the main window ends the run, never hiding it.
        QApplication::setQuitOnLastWindowClosed(false);
        platform::OverrideScreenHeight(1080);
        lumo::SetMessageHookForTesting([this](bool IsError, const QString& Text) {
            Messages.push_back((IsError ? "error: " : "info: ") + Text.toStdString());
        });
        Start();
    }

    void TearDown() override {
        Stop();
        lumo::SetMessageHookForTesting(nullptr);
        platform::OverrideScreenHeight(std::nullopt);
        platform::OverrideDocumentOpener(nullptr);
        platform::OverrideSystemTrayAvailable(std::nullopt);
    }

    void Start() {
        DM = std::make_unique<vekcalc::TVekCalcDM>();
        Form = std::make_unique<vekcalc::TVekCalcForm>(*DM);
        Form->show();
        QApplication::processEvents();
    }

    // Ends the run as the program does: the window goes first, then the data module, which
    // writes the settings file.
    void Stop() {
        Form.reset();
        DM.reset();
    }

    void Restart() {
        Stop();
        Start();
    }

    // Starts again as a user who has never run the program.
    void RestartAsNewUser() {
        Stop();
        std::filesystem::remove(ConfigFile(".cfg"));
        std::filesystem::remove(ConfigFile("-alt.cfg"));
        std::filesystem::remove(ConfigFile("-tape.cfg"));
        Start();
    }

    template <class T = vekcalc::TVekCalcButton> T* Find(const char* Name) const {
        T* Child = Form->findChild<T*>(Name);
        EXPECT_NE(Child, nullptr) << Name;
        return Child;
    }

    void Click(const char* Name) { QTest::mouseClick(Find(Name), Qt::LeftButton); }

    // Types text as keys reaching the window (the back panel has the keyboard focus).
    void Type(const QString& Text) { QTest::keyClicks(KeyTarget(), Text); }
    void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QTest::keyClick(KeyTarget(), K, Modifiers);
    }
    QWidget* KeyTarget() const {
        QWidget* Focus = QApplication::focusWidget();
        return Focus && Focus->window() == Form.get() ? Focus : Form.get();
    }

    // The calculator as a fresh start leaves it, without the start-up lines: the paper cleared
    // (which also clears the calculation) and no history.
    void Reset() {
        Click("ClearPaperBtn");
        Form->History().Clear();
    }

    std::string Display() const {
        return Find<vekcalc::TVekCalcDisplay>("ValueDisplay")->Caption().toStdString();
    }
    std::string Memory() const {
        return Find<vekcalc::TVekCalcDisplay>("MemoryDisplay")->Caption().toStdString();
    }

    vekcalc::TPaperTrailList* Paper() const { return Find<vekcalc::TPaperTrailList>("LB"); }
    // Every line of the paper trail, filler lines included.
    Lines Trail() const {
        Lines Result;
        for (int I = 0; I < Paper()->Count(); ++I)
            Result.push_back(Paper()->Line(I).toStdString());
        return Result;
    }
    // The lines written since the paper was last cleared (the filler lines left out).
    Lines Written() const {
        Lines Result;
        for (const std::string& Line : Trail())
            if (!Line.empty()) Result.push_back(Line);
        return Result;
    }
    Lines History() const {
        Lines Result;
        for (const QString& Entry : Form->History().Entries())
            Result.push_back(Entry.toStdString());
        return Result;
    }

    static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }
    static std::string ClipboardText() { return Clipboard().text().toStdString(); }

    std::string ReadFile(const std::string& Path) const {
        std::ifstream In(Path, std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }
    std::string ConfigFile(const std::string& Suffix) const {
        return Config.Path() + "/VekCalc/" + vekcalc::ConfigUser + Suffix;
    }

    // A value of the settings file as the last run left it.
    std::optional<std::string> Setting(const std::string& Key) const {
        return platform::IniText::Parse(ReadFile(ConfigFile(".cfg"))).Read("Properties", Key);
    }
    // Edits the settings file between runs, as a user with a text editor would.
    void EditSettings(const std::vector<std::pair<std::string, std::string>>& Values) const {
        platform::IniText Ini = platform::IniText::Parse(ReadFile(ConfigFile(".cfg")));
        std::string Error;
        for (const auto& [Key, Value] : Values)
            ASSERT_TRUE(Ini.Write("Properties", Key, Value, Error)) << Error;
        std::filesystem::create_directories(Config.Path() + "/VekCalc");
        std::ofstream(ConfigFile(".cfg"), std::ios::binary) << Ini.Serialise();
    }

    // Runs Action inside the program's event loop. True when it ended the program (the loop
    // quit); false when the program kept running.
    bool EndsTheProgram(const std::function<void()>& Action) {
        QTimer Guard;
        Guard.setSingleShot(true);
        QObject::connect(&Guard, &QTimer::timeout, &Guard, [] { QCoreApplication::exit(99); });
        QTimer::singleShot(0, Form.get(), [&] {
            Action();
            Guard.start(200);
        });
        const int Result = QApplication::exec();
        Guard.stop();
        return Result == 0;
    }

    testsupport::ScopedSeparators Separators;
    testsupport::ScratchFolder Config;
    testsupport::ScopedEnv ConfigHome{"XDG_CONFIG_HOME", Config.Path()};
    std::unique_ptr<vekcalc::TVekCalcDM> DM;
    std::unique_ptr<vekcalc::TVekCalcForm> Form;
    Lines Messages;
};

// A real data module and calculator window over a scratch configuration folder, so every test
// starts as a fresh user (or as a returning one, after Restart).
#pragma once

#include "DesktopServices.h"
#include "LumoButtons.h"
#include "LumoConvert.h"
#include "LumoMessages.h"
#include "TempEnv.h"
#include "VekCalcButton.h"
#include "VekCalcData.h"
#include "VekCalcDisplay.h"
#include "VekCalcs.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

class CalcWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        lumo::DecimalSeparator = '.';
        lumo::ThousandSeparator = ',';
        platform::OverrideScreenHeight(1080);
        lumo::SetMessageHookForTesting([this](bool IsError, const QString& Text) {
            Messages.push_back((IsError ? "error: " : "info: ") + Text);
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

    template <class T = vekcalc::TVekCalcButton> T* Find(const char* Name) const {
        T* Child = Form->findChild<T*>(Name);
        EXPECT_NE(Child, nullptr) << Name;
        return Child;
    }

    void Click(const char* Name) { QTest::mouseClick(Find(Name), Qt::LeftButton); }

    // Types text as keys reaching the window (the back panel has the keyboard focus).
    void Type(const QString& Text) {
        QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
        QTest::keyClicks(Target, Text);
    }
    void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
        QTest::keyClick(Target, K, Modifiers);
    }

    QString Display() const { return Find<vekcalc::TVekCalcDisplay>("ValueDisplay")->Caption(); }
    QString Memory() const { return Find<vekcalc::TVekCalcDisplay>("MemoryDisplay")->Caption(); }

    std::string ReadFile(const std::string& Path) const {
        std::ifstream In(Path);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }
    std::string ConfigFile(const std::string& Suffix) const {
        return Config.Path() + "/VekCalc/" + vekcalc::ConfigUser + Suffix;
    }

    testsupport::ScratchFolder Config;
    testsupport::ScopedEnv ConfigHome{"XDG_CONFIG_HOME", Config.Path()};
    std::unique_ptr<vekcalc::TVekCalcDM> DM;
    std::unique_ptr<vekcalc::TVekCalcForm> Form;
    std::vector<QString> Messages;
};

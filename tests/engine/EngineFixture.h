// A real engine with recording event handlers, driven by the key language of vekcalc-keys.
#pragma once

#include "KeyScript.h"
#include "LumoConstants.h"
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "VekCalcEngine.h"

#include "CaseNames.h"
#include "ScopedSeparators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine = std::make_shared<lumo::TVekCalcEngine>();
        Engine->SetOnPaperTrail([this](lumo::IVekCalcEngine* Sender) {
            Trail.push_back(Sender->GetLastPaperTrailLine());
            Events.push_back("trail");
        });
        Engine->SetOnDisplayChange([this](lumo::IVekCalcEngine*) { Events.push_back("display"); });
        Engine->SetOnError([this](lumo::IVekCalcEngine*) { Events.push_back("error"); });
        Engine->SetOnMemoryChange([this](lumo::IVekCalcEngine*) { Events.push_back("memory"); });
        Engine->SetOnDecimalsChange(
            [this](lumo::IVekCalcEngine*) { Events.push_back("decimals"); });
        Engine->SetOnAngleModeChange([this](lumo::IVekCalcEngine*) { Events.push_back("angle"); });
        Engine->SetOnModifierOn([this](lumo::IVekCalcEngine*) { Events.push_back("modon"); });
        Engine->SetOnModifiersOff([this](lumo::IVekCalcEngine*) { Events.push_back("modoff"); });
    }

    // Feeds a line of keys; the display text afterwards.
    std::string Keys(const std::string& Line) {
        std::vector<vekcalc::TKeyAction> Actions;
        std::string Bad;
        EXPECT_TRUE(vekcalc::ParseKeyLine(Line, Actions, Bad)) << "bad key " << Bad;
        for (auto& A : Actions)
            A(*Engine);
        return Engine->GetDisplayText();
    }

    // How many times an event name was recorded.
    long Count(const std::string& Name) const {
        return std::count(Events.begin(), Events.end(), Name);
    }

    std::shared_ptr<lumo::TVekCalcEngine> Engine;
    std::vector<std::string> Trail; // every line reported, as the window's list keeps them
    std::vector<std::string> Events;

private:
    testsupport::ScopedSeparators FSeparators;
};

using Lines = std::vector<std::string>;

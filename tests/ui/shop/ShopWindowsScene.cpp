/*
 * Builds the scene shared by tests of the shop's windows, and the ways such a test can leave a
 * window. SetUp adds its texts and three hidden pages to the general windows' scene, then puts a
 * screens manager over the pages. A test opens a window, runs a Leave on its path, and asks
 * ActiveAt or the recorded preloads where that led.
 */
#include "ShopWindowsScene.h"

#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/json/Value.h"
#include "support/UiTestHelpers.h"
#include "ui/framework/GameContentScreens.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

json::Value Texts() {
    json::Value windows = json::Value::object();
    const auto group = [](json::Value& into, const std::string& prefix,
                          std::vector<std::string> keys) {
        for (const std::string& key : keys) into[key] = prefix + "." + key;
    };
    group(windows["notEnoughCoins"], "windows.notEnoughCoins", {"title", "description"});
    group(windows["notEnoughDiamonds"], "windows.notEnoughDiamonds",
          {"title", "description", "shopBtn"});
    json::Value& showMeHow = windows["showMeHowNotEnough"];
    group(showMeHow, "windows.showMeHowNotEnough", {"shopBtn", "betBtn", "questBtn", "okBtn"});
    for (const char* kind :
         {"notEnoughCoins", "notEnoughMods", "notEnoughFreeCards", "notEnoughEnergy"}) {
        // The prefix carries the kind, so the title under notEnoughMods becomes
        // "windows.showMeHowNotEnough.notEnoughMods.title".
        group(showMeHow[kind], std::string("windows.showMeHowNotEnough.") + kind,
              {"title", "description"});
    }
    group(windows["tempOfferInfo"], "windows.tempOfferInfo",
          {"title", "descriptionCard", "descriptionMods", "timer"});
    group(windows["saveBurningCard"], "windows.saveBurningCard", {"title", "slot"});
    windows["tapText"] = "windows.tapText";
    json::Value document = json::Value::object();
    document["locale"]["windows"] = std::move(windows);
    document["locale"]["shared"]["age"] = "shared.age";
    return document;
}

}  // namespace

void ShopWindowsTest::SetUp() {
    // The base goes first: the pages below are put on its canvas.
    GeneralWindowsTest::SetUp();
    locale.Load(kestrune::LibrariesData::Parse(json::Dump(Texts())));
    const auto page = [this](const char* name) {
        engine::GameObject* object = MakeRect(canvas, name, {1080.0f, 1920.0f});
        // Pages start hidden, so one found active later was opened during the test.
        object->SetActive(false);
        return object;
    };
    shopPage = page("Shop")->AddComponent<RecordingShopPage>().get();
    betPage = page("Bet")->AddComponent<kestrune::ui::Screen>().get();
    questPage = page("DailyQuest")->AddComponent<kestrune::ui::Screen>().get();
    kestrune::ui::GameContentScreens content;
    content.Shop = shopPage;
    content.Bet = betPage;
    content.DailyQuest = questPage;
    screens = std::make_shared<kestrune::ui::ScreensManager>(content);
    for (kestrune::ui::Screen* screen : {static_cast<kestrune::ui::Screen*>(shopPage), betPage,
                                         questPage}) {
        // Pages get the manager only after it exists, and the manager is built from the pages,
        // hence this second pass.
        screen->Init(screens.get(), nullptr, nullptr, nullptr);
    }
}

void ShopWindowsTest::TearDown() {
    // The manager was built over raw page pointers, so it is released before the base takes the
    // scene down.
    screens.reset();
    GeneralWindowsTest::TearDown();
}

ShopWindowsTest::Leave ShopWindowsTest::ClickOn(const char* name, const char* below) {
    // Both pointers are kept, not copied, so pass string literals or text that outlives the Leave.
    return {name, [below](ShopWindowsTest& t, const std::string& window) {
                EXPECT_TRUE(t.Click(t.Path(window, below))) << below;
            }};
}

const ShopWindowsTest::Leave ShopWindowsTest::kBack{
    "back", [](ShopWindowsTest& t, const std::string&) { t.Back(); }};
const ShopWindowsTest::Leave ShopWindowsTest::kDimLayer{
    "dim layer", [](ShopWindowsTest& t, const std::string&) { t.TapDimLayer(); }};

// A missing object and an inactive one both give false. Only the object's own flag counts, so an
// inactive parent goes unnoticed.
bool ShopWindowsTest::ActiveAt(const std::string& path) const {
    engine::GameObject* object = testsupport::FindByPath(path);
    return object != nullptr && object->activeSelf();
}

}  // namespace uitest

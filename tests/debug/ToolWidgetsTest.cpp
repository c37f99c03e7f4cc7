/*
 * Opens the overlay's small tool widgets one at a time, presses their buttons and checks the
 * effect on the game state behind them: the billing flag, connectivity, the server host, the files
 * on disk and the parallax settings. Each test opens its widget from the shipped template and
 * reads the result both from the widget's parts and from the game's own objects. Whether a widget
 * stays open after a press is part of what is checked. Closing takes effect in a later frame, so a
 * frame is run before the widgets are counted.
 */
#include "HudFixture.h"

#include "content/library/ContentTestDocument.h"
#include "content/library/ControlLibrary.h"
#include "core/config/ConfigurationData.h"
#include "core/logging/Debug.h"
#include "core/utils/InternetChecker.h"
#include "debug/HUDDelegate.h"
#include "debug/hud/HUDNode.h"
#include "debug/nodes/IAPTestModeWidget.h"
#include "debug/nodes/ParallaxWidget.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/net/ConnectivityMonitor.h"
#include "server/requests/BillingTestFlag.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace debugtest {
namespace {

using kestrune::debugging::HUDDelegate;
using vornhald::config::ConfigurationData;
using vornhald::utils::InternetChecker;

// The helpers look up a part of the open widget and use its component unchecked, so a test has to
// open the widget first and name a part that carries that component.
class ToolWidgetsTest : public HudTest {
protected:
    engine::Color Tint(const std::string& path) {
        return Part(path)->GetComponent<engine::Image>()->color();
    }
    engine::InputField* Field(const std::string& path) {
        return Part(path)->GetComponent<engine::InputField>();
    }
    bool Interactable(const std::string& path) {
        return Part(path)->GetComponent<engine::Button>()->IsInteractable();
    }
};

TEST_F(ToolWidgetsTest, TheStoreTestModeSwitchFlipsTheBillingFlagAndPaintsItself) {
    OpenWidget("IAPTestModeWidget");
    EXPECT_FLOAT_EQ(Tint("ConnectBtn").r, 1.0f) << "white while off";
    // In a debug build the flag is on whatever the switch says, so the off state is compared with
    // the build kind rather than with false.
    const bool debugBuild = vornhald::debugging::Debug::isDebugBuild();
    EXPECT_EQ(kestrune::BillingTestFlag::IsTest(), debugBuild) << "a debug build always tests";
    Press("ConnectBtn");
    EXPECT_TRUE(kestrune::debugging::IAPTestModeWidget::IsEnabled());
    EXPECT_TRUE(kestrune::BillingTestFlag::IsTest());
    // The red channel alone tells the two tints apart: white has red 1, green has red 0.
    EXPECT_FLOAT_EQ(Tint("ConnectBtn").r, 0.0f) << "green while on";
    EXPECT_EQ(WidgetCount(), 1) << "stays open";
    Press("ConnectBtn");
    EXPECT_EQ(kestrune::BillingTestFlag::IsTest(), debugBuild);
    Press("CloseBtn");
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 0);
    EXPECT_TRUE(hud->IsPresented()) << "closing the widget leaves the overlay open";
}

// The monitor is forced to connected before the widget opens, so the starting state doesn't depend
// on the network of the machine running the test.
TEST_F(ToolWidgetsTest, TheSimulatedConnectionLossHoldsUntilSwitchedBack) {
    ::net::ConnectivityMonitor::Start({"127.0.0.1", 9, 3600.0, 3.0}).ForceState(true);
    OpenWidget("NetConnectionWidget");
    ASSERT_TRUE(InternetChecker::IsConnectionAvailable());
    EXPECT_FLOAT_EQ(Tint("ConnectBtn").r, 0.0f);
    Press("ConnectBtn");
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());
    EXPECT_FLOAT_EQ(Tint("ConnectBtn").r, 1.0f);
    // The loss has to survive running frames, not just the moment of the press.
    RunFrames(3);
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());
    Press("ConnectBtn");
    EXPECT_TRUE(InternetChecker::IsConnectionAvailable());
}

TEST_F(ToolWidgetsTest, ProductionThenEmergencyResetLeavesNoHostOverrideAndNoData) {
    // The file sits in a subfolder, so the reset has to clear nested content and not just
    // top-level files.
    const auto marker = std::filesystem::path(engine::Paths::persistentDataPath()) / "cache/x.bin";
    std::filesystem::create_directories(marker.parent_path());
    // The temporary stream closes at the end of this statement, so the data is on disk before the
    // widget opens.
    std::ofstream(marker) << "data";
    OpenWidget("LibraryWidget");
    EXPECT_EQ(Field("InitLibrary")->text(), "null");
    EXPECT_FALSE(Interactable("RemoveBtn"));
    EXPECT_FALSE(Interactable("ApplyBtn"));
    Field("Library")->SetText("1.2");
    EXPECT_TRUE(Interactable("ApplyBtn"));

    // Held by reference, so the checks below see each change that the buttons make.
    auto& server = ConfigurationData::Instance().Server();
    Press("ProdBtn");
    EXPECT_EQ(engine::PlayerPrefs::GetString("DEBUG_HOST"), server.ProductionHostUrl());
    EXPECT_EQ(WidgetText("Host"), server.ProductionHostUrl());
    // Replaces the production override with the development one, so the reset below has an
    // override to remove.
    Press("DevBtn");
    EXPECT_EQ(server.DebugHostUrl(), server.DevHostUrl());

    Press("ResetBtn");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DEBUG_HOST"));
    EXPECT_EQ(server.DebugHostUrl(), "");
    EXPECT_EQ(WidgetText("Host"), server.GetHostUrl());
    // is_empty throws on a missing path, so this also requires the data folder itself to survive
    // the reset.
    EXPECT_TRUE(std::filesystem::is_empty(engine::Paths::persistentDataPath()));
    EXPECT_EQ(WidgetCount(), 1) << "stays open";
}

TEST_F(ToolWidgetsTest, ClearingTheCacheClosesTheWidgetAndTheOverlay) {
    OpenWidget("ClearDataWidget");
    Press("ApplyBtn");
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 0);
    // Unlike the store test mode widget, whose close button leaves the overlay up, applying here
    // dismisses both.
    EXPECT_FALSE(hud->IsPresented());
    EXPECT_FALSE(WidgetNode()->isActive);
}

TEST_F(ToolWidgetsTest, ParallaxSettingsAreWrittenBackOnlyAsNumbers) {
    kestrune::ControlLibrary control;
    // Loaded before the widget opens, because the widget fills its fields from these values.
    control.Load(kestrune::testing::ParseContentDocument(
        R"({"control":{"client":{"parallax":{"enable":false,"effectMultiplier":["0.5","0.6"],
            "maxOffset":["10","12"]}}}})"));
    OpenWidget("ParallaxWidget");
    EXPECT_EQ(Field("MultiplierY")->text(), "0.6");
    EXPECT_EQ(Field("MaxX")->text(), "10");
    Part("Enable")->GetComponent<engine::Toggle>()->SetIsOn(true);
    // One field that is not a number refuses the whole form: the toggle set above isn't written
    // either, and the widget stays open for a correction.
    Field("MaxY")->SetText("wide");
    Press("ApplyBtn");
    EXPECT_EQ(control.Client()->parallax->maxOffset[1], "12") << "refused";
    EXPECT_FALSE(control.Client()->parallax->enable);
    EXPECT_EQ(WidgetCount(), 1);
    // The toggle still holds its new state from before the refusal, so this press writes it
    // together with the corrected number.
    Field("MaxY")->SetText("20.5");
    Press("ApplyBtn");
    RunFrames(1);
    EXPECT_TRUE(control.Client()->parallax->enable);
    // The numbers are stored as the text typed, and the untouched "10" comes back unchanged.
    EXPECT_EQ(control.Client()->parallax->maxOffset, (std::vector<std::string>{"10", "20.5"}));
    EXPECT_EQ(control.Client()->parallax->effectMultiplier,
              (std::vector<std::string>{"0.5", "0.6"}));
    EXPECT_EQ(WidgetCount(), 0);
    EXPECT_FALSE(hud->IsPresented());
}

TEST_F(ToolWidgetsTest, ConfirmingAPurchaseNeedsTheOverlaysScopeAndANumber) {
    OpenWidget("IAPConfirmPurchaseWidget");
    EXPECT_EQ(WidgetCount(), 0) << "a widget with services is made only through a scope";

    di::ContainerBuilder builder;
    hud->Construct(builder.Build());
    // OpenWidget has already tapped the node, which turned it on without making a widget. The
    // first tap here turns it off, and the second turns it on again, now with a scope to make the
    // widget from.
    TapNode(*WidgetNode());
    TapNode(*WidgetNode());
    ASSERT_EQ(WidgetCount(), 1);
    EXPECT_FALSE(Interactable("ApplyBtn"));
    Field("Input")->SetText("x1");
    // The button is enabled by the presence of text; whether it is a number is decided on the
    // press.
    EXPECT_TRUE(Interactable("ApplyBtn"));
    Press("ApplyBtn");
    EXPECT_EQ(WidgetCount(), 1) << "no number, nothing happens";
    Field("Input")->SetText("999");
    Press("ApplyBtn");
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 0) << "an id of no bank item confirms nothing and closes";
}

}  // namespace
}  // namespace debugtest

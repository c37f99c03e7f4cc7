/*
 * Checks the overlay itself: when it is on, how its ring of buttons is laid out, how taps open and
 * close widgets, and how levels of nodes are entered and left. Nodes and Refs build matching JSON
 * for the node objects and the references to them, and MakeHud turns both into a live overlay. A
 * node gets its ring button only once the overlay has opened the ring at its level, so most tests
 * call Show, then OpenButtonClick, then TapNode. The static shown flag outlives an overlay, and
 * removed objects need a frame before they are gone.
 */
#include "HudFixture.h"

#include "core/logging/Debug.h"
#include "debug/HUDDelegate.h"
#include "debug/hud/HUDNode.h"
#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace debugtest {
namespace {

using kestrune::debugging::HUDDelegate;
using kestrune::debugging::HUDNode;
using kestrune::debugging::HUDWidget;

// A widget that counts its calls.
class ProbeWidget : public HUDWidget {
public:
    void Initialize() override { ++initialized; }
    void Draw() override { ++draws; }
    void OnDismiss() override { ++dismissedCount; }

    int initialized = 0;
    int draws = 0;
    // Static because it is read after the widget has been destroyed, and therefore reset in SetUp
    // for each test.
    static inline int dismissedCount = 0;
};

constexpr const char* kProbe =
    R"({"name": "Probe", "rect": {"size": [100, 100]}, "components": [{"type": "ProbeWidget"}]})";

// `count` toggle nodes "N0".."Nk" carrying the probe widget.
std::string Nodes(int count, const std::string& extra = "") {
    // The extra text goes in unchanged before the closing bracket, so after other nodes it must
    // bring its own leading comma.
    std::string nodes = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0) nodes += ",";
        nodes += R"({"name": "N)" + std::to_string(i) +
                 R"(", "components": [{"type": "ConsoleNode", "nType": 0, "title": "T)" +
                 std::to_string(i) + R"(", "widgetTemplate": "Probe"}]})";
    }
    return nodes + extra + "]";
}

// Builds the references that go with Nodes, counted from the overlay's root: Refs(2) gives
// ["@Nodes/N0","@Nodes/N1"]. Use the same count in both, or a reference has no object to point to.
std::string Refs(int count, const std::string& extra = "") {
    std::string refs = "[";
    for (int i = 0; i < count; ++i)
        refs += (i > 0 ? ",\"@Nodes/N" : "\"@Nodes/N") + std::to_string(i) + "\"";
    return refs + extra + "]";
}

class HUDDelegateTest : public HudTest {
protected:
    // The base SetUp runs first because it registers the game's components and makes the canvas.
    // The probe type must be registered before a prefab naming it is built, and a test may still
    // replace the "Probe" template before it calls MakeHud.
    void SetUp() override {
        HudTest::SetUp();
        engine::ComponentRegistry::Register<ProbeWidget>("ProbeWidget");
        ProbeWidget::dismissedCount = 0;
        templates["Probe"] = MakePrefab(kProbe, "Probe");
    }

    // The path must exist, as nothing is checked on the way. The Nodes object is switched off, yet
    // its children can still be found by path.
    HUDNode* NodeAt(const std::string& path) {
        return hudObject->transform()->Find("Nodes/" + path)->gameObject()->GetComponent<HUDNode>();
    }

    // A widget is named after its template with "_hud" added, and Find gives the first match. With
    // two probes open this is the older one; with none it is null.
    ProbeWidget* Widget() {
        engine::Transform* found = hudObject->transform()->Find("Widgets/Probe_hud");
        return found == nullptr ? nullptr : found->gameObject()->GetComponent<ProbeWidget>();
    }

    std::string CentreTitle() {
        return hudObject->transform()
            ->Find("Root/Text")
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text();
    }
};

TEST_F(HUDDelegateTest, AReleaseBuildKeepsTheOverlayOffUntilShowAndShowWorksOnce) {
    MakeHud(Nodes(1), Refs(1));
    // A debug build has the overlay on from the start.
    EXPECT_EQ(hudObject->activeSelf(), vornhald::debugging::Debug::isDebugBuild())
        << "no one asked for the overlay yet";
    EXPECT_EQ(HUDDelegate::Instance(), hud);
    HUDDelegate::Show();
    EXPECT_TRUE(hudObject->activeSelf());
    // The second call must change nothing, neither switching the overlay off nor failing.
    HUDDelegate::Show();
    EXPECT_TRUE(hudObject->activeSelf());
    EXPECT_TRUE(HUDDelegate::WasShown());
}

TEST_F(HUDDelegateTest, AnOverlayMadeAfterShowStaysOn) {
    // No overlay exists yet, so the request is kept in static state and the overlay made next has
    // to read it.
    HUDDelegate::Show();
    MakeHud(Nodes(1), Refs(1));
    EXPECT_TRUE(hudObject->activeSelf());
}

TEST_F(HUDDelegateTest, StartWritesTheRelaySessionAndTheRootEntry) {
    // A value other than 0 is stored first, and the read below falls back to -1, so a 0 can only
    // mean that the start wrote it.
    engine::PlayerPrefs::SetInt("RemoteDebugSession", 7);
    MakeHud(Nodes(1), Refs(1));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RemoteDebugSession", -1), 0);
    // Id 0 is the root level. It is a made-up entry with no node behind it, holding the top nodes
    // as its included ones.
    ASSERT_EQ(hud->currentNodeInfo.count(0), 1u);
    EXPECT_EQ(hud->currentNodeInfo[0].title, "Root");
    EXPECT_EQ(hud->currentNodeInfo[0].includedNodes.size(), 1u);
}

TEST_F(HUDDelegateTest, ANodeActiveOnStartHasItsWidgetBeforeTheOverlayIsShown) {
    // The flags match the root nodes by position, so the second one switches on N1. Its widget is
    // made and initialised at the start, without any tap.
    MakeHud(Nodes(2), Refs(2), "[false, true]");
    ASSERT_NE(Widget(), nullptr);
    EXPECT_EQ(Widget()->initialized, 1);
    EXPECT_EQ(Widget()->ParentNode.get(), NodeAt("N1"));
    EXPECT_TRUE(NodeAt("N1")->isActive);
    EXPECT_FALSE(NodeAt("N0")->isActive);
    RunFrames(2);
    // Only a release build can check this, because in a debug build the overlay is on from the
    // start and the widget already draws.
    if (!vornhald::debugging::Debug::isDebugBuild()) {
        EXPECT_EQ(Widget()->draws, 0) << "the overlay is off, and its widgets with it";
    }
    HUDDelegate::Show();
    RunFrames(2);
    EXPECT_GT(Widget()->draws, 0);
}

TEST_F(HUDDelegateTest, RingButtonsScaleDownAboveTenNodes) {
    struct Case {
        int count;
        float scale;
    };
    // Up to ten buttons keep their full size; above that the scale is 10 divided by the count, so
    // 12 buttons stand at about 0.833.
    for (const Case c : {Case{10, 1.0f}, Case{12, 10.0f / 12.0f}}) {
        SCOPED_TRACE(c.count);
        // The pass before this one called Show, and that flag would carry over to the next
        // overlay.
        HUDDelegate::Reset();
        MakeHud(Nodes(c.count), Refs(c.count));
        HUDDelegate::Show();
        hud->OpenButtonClick();
        ASSERT_EQ(hud->RingButtons().size(), static_cast<std::size_t>(c.count));
        for (const auto& button : hud->RingButtons())
            EXPECT_FLOAT_EQ(button->localScale().x, c.scale);
        engine::Object::Destroy(hudObject);
        // Lets the destroyed overlay go before the next pass makes its own.
        RunFrames(1);
    }
}

TEST_F(HUDDelegateTest, TheRingStandsAroundTheCentreClockwiseFromTheTop) {
    MakeHud(Nodes(4), Refs(4));
    HUDDelegate::Show();
    hud->OpenButtonClick();
    // Centre (10, 20), rect 200 x 100, radius 2: 100 across and 50 up.
    const auto& buttons = hud->RingButtons();
    ASSERT_EQ(buttons.size(), 4u);
    // Four nodes stand 90 degrees apart. From the centre the first is 50 up at (10, 70), the
    // second 100 right at (110, 20), then 50 down at (10, -30) and 100 left at (-90, 20). The
    // comparison allows a small error because sine and cosine do not give exact zeros.
    const engine::Vector2 expected[] = {{10, 70}, {110, 20}, {10, -30}, {-90, 20}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(buttons[i]->anchoredPosition().x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(buttons[i]->anchoredPosition().y, expected[i].y, 1e-3) << i;
    }
    EXPECT_EQ(buttons[0]->gameObject()->name(), "N0");
    EXPECT_EQ(buttons[0]->gameObject()->transform()->parent()->gameObject()->name(), "Root");
    EXPECT_EQ(CentreTitle(), "Root");
    EXPECT_EQ(buttons[1]->Find("Title")->gameObject()->GetComponent<engine::Text>()->text(), "T1");
    EXPECT_FALSE(buttons[1]->Find("Icon")->gameObject()->activeSelf()) << "no icon";
}

TEST_F(HUDDelegateTest, TheOpenConditionCountsTapsAgainAfterClosing) {
    MakeHud(Nodes(1), Refs(1));
    HUDDelegate::Show();
    // Three taps are needed to open but a single one closes, and closing starts the count anew.
    // The open button shows the state by its alpha: 0.5 while closed and 1 while open.
    hud->SetOpenCondition(3);
    auto* root = hudObject->transform()->Find("Root")->gameObject();
    auto* openImage =
        hudObject->transform()->Find("OpenBtn")->gameObject()->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(openImage->color().a, 0.5f);
    hud->OpenButtonClick();
    hud->OpenButtonClick();
    EXPECT_FALSE(root->activeSelf());
    hud->OpenButtonClick();
    EXPECT_TRUE(root->activeSelf()) << "opens on the third tap";
    EXPECT_FLOAT_EQ(openImage->color().a, 1.0f);
    hud->OpenButtonClick();
    EXPECT_FALSE(root->activeSelf()) << "closes on the fourth";
    EXPECT_FLOAT_EQ(openImage->color().a, 0.5f);
    hud->OpenButtonClick();
    hud->OpenButtonClick();
    EXPECT_FALSE(root->activeSelf());
    hud->OpenButtonClick();
    EXPECT_TRUE(root->activeSelf()) << "three taps again";
}

TEST_F(HUDDelegateTest, AToggleMakesAndRemovesItsWidgetAndTintsItsButton) {
    MakeHud(Nodes(1), Refs(1));
    HUDDelegate::Show();
    hud->OpenButtonClick();
    HUDNode* node = NodeAt("N0");
    TapNode(*node);
    ASSERT_NE(Widget(), nullptr);
    EXPECT_TRUE(node->isActive);
    // The button's red value tells the state: 0.5 while the widget is open and 1 when it is off.
    auto* tint = node->ringButton->gameObject()->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(tint->color().r, 0.5f);
    RunFrames(2);
    EXPECT_GT(Widget()->draws, 0);
    TapNode(*node);
    // The widget is removed over a frame, so the count and the dismissal are checked after it.
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 0);
    EXPECT_EQ(ProbeWidget::dismissedCount, 1);
    EXPECT_FALSE(node->isActive);
    EXPECT_FLOAT_EQ(tint->color().r, 1.0f);
}

// However its widget goes (its own close button, the node, a tap on the ring button), a toggle
// node reads as off again: its next tap opens the widget.
TEST_F(HUDDelegateTest, AToggleTurnsOffWhenItsWidgetGoesHoweverItWent) {
    MakeHud(Nodes(1), Refs(1));
    HUDDelegate::Show();
    hud->OpenButtonClick();
    HUDNode* node = NodeAt("N0");
    TapNode(*node);
    // Dismissing through the node skips the button's click, so the node has to reset its own state
    // and tint here. If it stayed on, the next tap would switch it off and open nothing.
    node->DismissWidget();
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 0);
    EXPECT_FALSE(node->isActive);
    EXPECT_FLOAT_EQ(node->ringButton->gameObject()->GetComponent<engine::Image>()->color().r, 1.0f);
    TapNode(*node);  // on again at once
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 1);
    node->DismissWidgetFromCode();
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 0);
    EXPECT_FALSE(node->isActive);
}

TEST_F(HUDDelegateTest, TwoNodesWithOneTemplateShareTheNameAndEitherDismissesTheFirst) {
    MakeHud(Nodes(2), Refs(2));
    HUDDelegate::Show();
    hud->OpenButtonClick();
    TapNode(*NodeAt("N0"));
    TapNode(*NodeAt("N1"));
    ASSERT_EQ(WidgetCount(), 2);
    ProbeWidget* first = Widget();
    EXPECT_EQ(first->ParentNode.get(), NodeAt("N0"));
    // A node looks its widget up by name, and both copies are called "Probe_hud". The first match
    // is the one N0 made, so N1's call removes that and leaves its own.
    NodeAt("N1")->DismissWidget();
    RunFrames(1);
    ASSERT_EQ(WidgetCount(), 1);
    EXPECT_EQ(Widget()->ParentNode.get(), NodeAt("N1")) << "the first one found went";
}

TEST_F(HUDDelegateTest, LevelsPushAndPopWithIdsStartingAfterTheirParent) {
    // The group starts with a comma because Nodes puts it after N0 and N1. Its children lie below
    // G in the tree, so their references carry the whole path.
    const std::string group = R"(, {"name": "G", "components": [{"type": "UtilsNode", "nType": 1,
        "title": "Group", "includeNodes": ["@Nodes/G/C0", "@Nodes/G/C1"]}],
        "children": [
          {"name": "C0", "components": [{"type": "ConsoleNode", "title": "c0"}]},
          {"name": "C1", "components": [{"type": "ConsoleNode", "title": "c1", "widgetTemplate": "Probe"}]}]})";
    MakeHud(Nodes(2, group), Refs(2, ", \"@Nodes/G\""));
    HUDDelegate::Show();
    hud->OpenButtonClick();
    // Root has id 0 and the nodes of a level are numbered from their parent's id plus one: N0, N1
    // and G get 1, 2 and 3. Inside G, which is 3, the children get 4 and 5.
    EXPECT_EQ(NodeAt("N0")->Id, 1);
    EXPECT_EQ(NodeAt("G")->Id, 3);
    RunFrames(1);

    hud->RootNodeClick();
    EXPECT_EQ(hud->RingButtons().size(), 3u) << "the top level has nowhere to go back to";

    TapNode(*NodeAt("G"));
    EXPECT_EQ(hud->currentNodeID, 3);
    EXPECT_EQ(CentreTitle(), "Group");
    EXPECT_EQ(NodeAt("G/C0")->Id, 4);
    EXPECT_EQ(NodeAt("G/C1")->Id, 5);
    RunFrames(1);
    ASSERT_EQ(hud->RingButtons().size(), 2u);

    // Going back drops the entry of the level that was left and numbers the upper level again from
    // 1. Without that, the ids would grow with each visit, and G would not be 3 the second time.
    hud->RootNodeClick();
    EXPECT_EQ(hud->currentNodeID, 0);
    EXPECT_EQ(CentreTitle(), "Root");
    EXPECT_EQ(NodeAt("N0")->Id, 1) << "ids start again after the level's own";
    EXPECT_EQ(NodeAt("G")->Id, 3);
    EXPECT_EQ(hud->currentNodeInfo.count(3), 0u);
    RunFrames(1);
    EXPECT_EQ(hud->RingButtons().size(), 3u);

    TapNode(*NodeAt("G"));
    EXPECT_EQ(NodeAt("G/C0")->Id, 4);

    // The node's ring button is gone after going back: dismissing from code does nothing.
    TapNode(*NodeAt("G/C1"));
    hud->RootNodeClick();
    RunFrames(1);
    NodeAt("G/C1")->DismissWidgetFromCode();
    RunFrames(1);
    // The widget made inside the group outlives its level: going back removes the ring buttons but
    // not the open widgets.
    EXPECT_EQ(WidgetCount(), 1);
}

TEST_F(HUDDelegateTest, AButtonNodeWithoutChildrenMakesAPlainCopyOfItsWidget) {
    const std::string button = R"([{"name": "B", "components": [{"type": "IDFANode", "nType": 1,
        "title": "b", "widgetTemplate": "Probe"}]}])";
    MakeHud(button, R"(["@Nodes/B"])");
    HUDDelegate::Show();
    hud->OpenButtonClick();
    TapNode(*NodeAt("B"));
    ASSERT_NE(Widget(), nullptr);
    EXPECT_EQ(Widget()->ParentNode.get(), NodeAt("B"));
    EXPECT_EQ(Widget()->initialized, 1);
    // A button node has no on and off, so it stays inactive even while its widget is open.
    EXPECT_FALSE(NodeAt("B")->isActive);
}

TEST_F(HUDDelegateTest, ForceNodeClickTapsEveryNodeOfThatTitleAtAnyDepth) {
    const std::string group = R"(, {"name": "G", "components": [{"type": "UtilsNode", "nType": 1,
        "title": "Group", "includeNodes": ["@Nodes/G/C0"]}],
        "children": [{"name": "C0", "components": [{"type": "IDFANode", "nType": 1, "title": "T0",
                      "widgetTemplate": "Probe"}]}]})";
    MakeHud(Nodes(1, group), Refs(1, ", \"@Nodes/G\""));
    // Neither Show nor OpenButtonClick came before, so this click works without ring buttons. It
    // finds two nodes titled T0: the toggle N0 at the top and C0 inside the group.
    hud->ForceNodeClick("T0");
    EXPECT_EQ(WidgetCount(), 2) << "a click makes the widget of a toggle as well";
}

TEST_F(HUDDelegateTest, AContainerWidgetNeedsTheOverlaysScope) {
    // Replaces the plain probe from SetUp with one that has an Injector entry, and does so before
    // the overlay is made. The fixture's overlay has no scope to fill it from, so no widget may be
    // left after the tap.
    templates["Probe"] = MakePrefab(
        R"({"name": "Probe", "rect": {"size": [100, 100]},
            "components": [{"type": "ProbeWidget", "Injector": 1}]})",
        "Probe");
    MakeHud(Nodes(1), Refs(1));
    HUDDelegate::Show();
    hud->OpenButtonClick();
    TapNode(*NodeAt("N0"));
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 0) << "no scope to fill it from";
}

}  // namespace
}  // namespace debugtest

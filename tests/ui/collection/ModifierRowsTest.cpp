// The modifier list views that stand beside the modification window's own cells: the plain
// modifier and part rows, the inventory cell with an info button and the insert window.

#include "ui/ShippedUi.h"

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Value.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/collection/ModificationInventoryItem.h"
#include "ui/collection/ModifierItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

// A tap area with the button parts every button of the game carries, `x` from the row's centre.
std::string Button(const std::string& name, int x = 0) {
    // The tap is meant for the button's own Image, so the Graphic child has raycastTarget off and
    // does not take it. Names go into the JSON unescaped and must hold no quotes or backslashes.
    return R"({"name": ")" + name + R"(", "rect": {"size": [100, 60], "anchoredPosition": [)" +
           std::to_string(x) + R"(, 0]},
        "components": [{"type": "Image"}, {"type": "Button"}, {"type": "DummyBtn"}],
        "children": [{"name": "Graphic", "rect": {"size": [100, 60]},
                      "components": [{"type": "Image", "raycastTarget": false}]}]})";
}

std::string Label(const std::string& name) {
    return R"({"name": ")" + name + R"(", "rect": {"size": [100, 40]},
        "components": [{"type": "Text"}]})";
}

// Builds its rows from small JSON templates written in the tests, so each test shows which
// children a view is bound to. A value such as "@Name" ties the view's field to the child of that
// name.
class ModifierRowsTest : public ShippedUiTest {
protected:
    engine::GameObject* Make(const std::string& text) {
        auto prefab = engine::Object::Make<engine::Prefab>(
            json::Parse(text), "Row",
            [](std::string_view, const std::type_info&) -> std::shared_ptr<engine::Object> {
                // No asset is resolved, so a template here cannot depend on a sprite or another
                // loaded object.
                return nullptr;
            });
        // Held as long as the fixture, so that the prefab outlives the row made from it.
        prefabs.push_back(prefab);
        // Named as the template, as the UI factory names its objects, so paths find it.
        engine::GameObject* row = engine::Instantiate(*prefab, canvas->transform()).get();
        row->SetName("Row");
        return row;
    }

    static std::string TextOf(engine::GameObject* row, const std::string& path) {
        return row->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    }

    std::vector<std::shared_ptr<engine::Prefab>> prefabs;
};

TEST_F(ModifierRowsTest, AModifierRowShowsItsIdItsCountAboveOneAndReportsTapsOnlyWithACallback) {
    engine::GameObject* row = Make(R"({"name": "Row", "rect": {"size": [300, 100]},
        "components": [{"type": "ModifierItem", "_name": "@Name", "_count": "@Count",
                        "_button": "@Button"}],
        "children": [)" + Label("Name") +
                                   "," + Label("Count") + "," + Button("Button") + "]}");
    auto* item = row->GetComponent<kestrune::ui::ModifierItem>();
    std::vector<int> taps;
    item->SetModifier(12, 3, [&taps](int id) { taps.push_back(id); });
    // The title is made from the id, not from the count or the template's text.
    EXPECT_EQ(TextOf(row, "Name"), "Name 12");
    EXPECT_TRUE(row->transform()->Find("Count")->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(row, "Count"), "3");
    ASSERT_TRUE(Click("Canvas/Row/Button"));
    EXPECT_EQ(taps, (std::vector<int>{12}));

    // Fills the same row a second time: a count of 1 hides the label that 3 had shown, and a null
    // callback switches the button off and must also replace the earlier callback.
    item->SetModifier(5, 1, nullptr);
    EXPECT_FALSE(row->transform()->Find("Count")->gameObject()->activeSelf());
    EXPECT_FALSE(row->transform()
                     ->Find("Button")
                     ->gameObject()
                     ->GetComponent<engine::Button>()
                     ->interactable());
    // The click's own result is left unchecked, as the button is off; what matters is that the
    // list still holds just the first tap.
    Click("Canvas/Row/Button");
    EXPECT_EQ(taps, (std::vector<int>{12}));
}

TEST_F(ModifierRowsTest, APartRowShowsItsShareOfTheMaximum) {
    engine::GameObject* row = Make(R"({"name": "Row", "rect": {"size": [300, 100]},
        "components": [{"type": "PartItem", "_name": "@Name", "_progressbar": "@Bar",
                        "_progressText": "@Progress"}],
        "children": [)" + Label("Name") +
                                   "," + Label("Progress") +
                                   R"(, {"name": "Bar", "rect": {"size": [200, 20]},
                                       "components": [{"type": "Slider"}]}]})");
    auto* part = row->GetComponent<kestrune::ui::PartItem>();
    // 3 of 12 fills the bar to 3 / 12 = 0.25.
    part->SetPart(4, 3, 12);
    EXPECT_EQ(TextOf(row, "Name"), "Name 4");
    EXPECT_EQ(TextOf(row, "Progress"), "3/12");
    EXPECT_FLOAT_EQ(
        row->transform()->Find("Bar")->gameObject()->GetComponent<engine::Slider>()->value(),
        0.25f);
    // With a maximum of zero the share cannot come from a plain division, as 0 / 0 in floats is
    // not a number. The text still shows both values and the bar is empty.
    part->SetPart(4, 0, 0);
    EXPECT_EQ(TextOf(row, "Progress"), "0/0");
    EXPECT_FLOAT_EQ(
        row->transform()->Find("Bar")->gameObject()->GetComponent<engine::Slider>()->value(), 0.0f);
}

TEST_F(ModifierRowsTest, TheInventoryCellWithInfoCountsOnItsOwnAndReportsBothButtons) {
    // Info sits 120 from the centre and both buttons are 100 wide, so they cover -50 to 50 and 70
    // to 170 and a click on one cannot hit the other.
    engine::GameObject* row = Make(R"({"name": "Row", "rect": {"size": [300, 100]},
        "components": [{"type": "ModificationInventoryItem", "_itemRectTransform": "@",
                        "_title": "@Title", "_count": "@Count", "_icon": "@Icon",
                        "_border": "@Border", "_button": "@Button", "_infoButton": "@Info"}],
        "children": [)" + Label("Title") +
                                   "," + Label("Count") + R"(,
            {"name": "Icon", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]},
            {"name": "Border", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]},
            )" + Button("Button") + "," +
                                   Button("Info", 120) + "]}");
    auto* cell = row->GetComponent<kestrune::ui::ModificationInventoryItem>();
    kestrune::ModifiersData::Modifier modifier;
    modifier.Id = 7;
    modifier.Count = 4;
    std::vector<std::string> heard;
    // Both callbacks are given the modifier itself; the prefix in the list tells which button was
    // pressed.
    cell->Init(
        *uiFactory, modifier,
        [&heard](const auto& m) { heard.push_back("item:" + std::to_string(m.Id)); },
        [&heard](const auto& m) { heard.push_back("info:" + std::to_string(m.Id)); });
    EXPECT_EQ(cell->ModifierId(), 7);
    EXPECT_EQ(cell->TempCount(), 4);
    EXPECT_EQ(TextOf(row, "Count"), "4");
    // The argument is a change, not a new count: 4 - 1 = 3. The label follows at once.
    cell->UpdateDataCount(-1);
    EXPECT_EQ(cell->TempCount(), 3);
    EXPECT_EQ(TextOf(row, "Count"), "3");
    ASSERT_TRUE(Click("Canvas/Row/Button"));
    ASSERT_TRUE(Click("Canvas/Row/Info"));
    EXPECT_EQ(heard, (std::vector<std::string>{"item:7", "info:7"}));
    // GetBtn hands out the main button, not the info one.
    EXPECT_EQ(
        cell->GetBtn(),
        row->transform()->Find("Button")->gameObject()->GetComponent<kestrune::ui::DummyBtn>());

    // Dispose disconnects both buttons while the row stays under the canvas, so later clicks must
    // leave the list at its two entries.
    cell->Dispose();
    Click("Canvas/Row/Button");
    Click("Canvas/Row/Info");
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace uitest

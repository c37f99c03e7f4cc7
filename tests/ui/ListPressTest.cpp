// The scrolled lists of the quests and events screens as the build ships them, on the game's
// canvas at the reference resolution and on a tall and a wide phone: a press anywhere over a
// list's viewport, also where no row stands (the gap between two rows, below the last one),
// reaches the list's scroll view, so that a drag begun there scrolls the list.

#include "ShippedUi.h"
#include "support/UiTestHelpers.h"

#include "app/UiScaler.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputScriptPlayer.h"
#include "platform/engine/ui/ScrollRect.h"
#include "scopes/GameComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

struct List {
    const char* screen;
    // The scroll view, and the siblings of its tab hidden while it shows.
    const char* scroll;
    std::vector<const char*> hidden;
};

const List kLists[] = {
    {"prefabs/screens/Events.prefab.json", "BetsContent/List", {"MyCardsContent", "NewsContent"}},
    {"prefabs/screens/Events.prefab.json", "MyCardsContent/List", {"BetsContent", "NewsContent"}},
    {"prefabs/screens/Events.prefab.json", "NewsContent/List", {"BetsContent", "MyCardsContent"}},
    {"prefabs/screens/DailyQuest.prefab.json", "Quests", {}},
};

class ListPressTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        kestrune::GameComponents::RegisterAll();
        bundle = LoadStagedGameUi();
        ASSERT_NE(bundle, nullptr) << "the staged game UI bundle or its font does not load";
    }

    engine::GameObject* OpenScreen(Resolution resolution) {
        engine::GameObject* canvas = MakeCanvas("Canvas");
        ScaleLikeTheGame(*canvas, resolution);
        return canvas;
    }

    std::shared_ptr<engine::AssetBundle> bundle;
};

TEST_F(ListPressTest, APressAnywhereOverAListReachesItsScrollView) {
    for (const Resolution resolution : kResolutions) {
        for (const List& list : kLists) {
            SCOPED_TRACE(::testing::Message() << list.screen << " " << list.scroll << " at "
                                              << resolution.width << "x" << resolution.height);
            engine::GameObject* canvas = OpenScreen(resolution);
            const auto prefab = bundle->LoadAsset<engine::Prefab>(list.screen);
            ASSERT_NE(prefab, nullptr);
            const std::shared_ptr<engine::GameObject> shown =
                engine::Instantiate(*prefab, canvas->transform());
            shown->SetActive(true);
            for (const char* hidden : list.hidden) {
                engine::Transform* tab = shown->transform()->Find(hidden);
                ASSERT_NE(tab, nullptr) << hidden;
                tab->gameObject()->SetActive(false);
            }
            RunFor(0.5f);
            engine::Transform* scroll = shown->transform()->Find(list.scroll);
            ASSERT_NE(scroll, nullptr);
            ASSERT_NE(scroll->gameObject()->GetComponent<engine::ScrollRect>(), nullptr);
            // The template's lists hold no rows: every point of the viewport is one where no
            // row stands.
            const engine::Rect area =
                engine::InputScriptPlayer::ScreenRectOf(*scroll->gameObject());
            for (int i = 1; i < 6; ++i) {
                for (int j = 1; j < 6; ++j) {
                    const engine::Vector2 point(area.xMin() + area.width * i / 6.0f,
                                                area.yMin() + area.height * j / 6.0f);
                    const engine::RaycastResult hit =
                        engine::EventSystem::current()->RaycastFirst(point);
                    EXPECT_EQ(engine::EventSystem::GetEventHandler<engine::IBeginDragHandler>(
                                  hit.gameObject.get()),
                              scroll->gameObject())
                        << "a press at (" << point.x << ", " << point.y << ") reaches "
                        << (hit.gameObject ? hit.gameObject->name() : std::string("nothing"));
                }
            }
            engine::Object::DestroyImmediate(canvas);
        }
    }
}

}  // namespace
}  // namespace uitest

/*
 * Turns the difference between two level records into reward rows, and binds and wires the page
 * both level-up windows share. A window looks up both records through Level, then passes them to
 * Add with its row parent and templates; Add creates the rows in a fixed order, chest last, and
 * reports the chest's box. The functions that build rows keep no state: templates and listener
 * handles live in the window's Page. Content errors leave as exceptions, which the calling window
 * has to catch.
 */
#include "ui/rewards/LevelRewardRows.h"

#include "content/library/UserLevelLibrary.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/Window.h"
#include "ui/rewards/RewardLevelUpItem.h"

#include <stdexcept>
#include <string>

namespace kestrune::ui {
namespace {

// Without a row template nothing is added and no error is raised, so Add still goes through its
// steps and returns the right box.
void AddRow(engine::Transform* parent, const std::shared_ptr<engine::Prefab>& rowTemplate,
            std::shared_ptr<engine::Sprite> icon, const std::string& text) {
    if (!rowTemplate) return;
    std::shared_ptr<engine::GameObject> object = engine::Instantiate(*rowTemplate, parent);
    auto* row = object->GetComponent<RewardLevelUpItem>();
    if (row == nullptr) return;
    row->SetIcon(std::move(icon));
    row->SetDescription(text);
}

}  // namespace

void LevelRewardRows::Templates::Bind(engine::Binder& binder) {
    binder.Asset("_rewardItemTemplate", rewardItemTemplate);
    binder.Asset("_energyIcon", energyIcon);
    binder.Asset("_timeIcon", timeIcon);
    // The dotted names address sprites nested in one template field. All these strings must match
    // the template's spelling exactly, "_chestSpite" included.
    binder.Asset("_chestSpite.Bronze1", chestSpite.Bronze1);
    binder.Asset("_chestSpite.Silver1", chestSpite.Silver1);
    binder.Asset("_chestSpite.Gold1", chestSpite.Gold1);
}

void LevelRewardRows::Page::Bind(engine::Binder& binder) {
    binder.Reference("_title", title);
    binder.Reference("_description", description);
    binder.Reference("_closeBtn", closeBtn);
    binder.Reference("_okBtn", okBtn);
    binder.Reference("_titleLevelUp", titleLevelUp);
    binder.Reference("_rewardContent", rewardContent);
    rows.Bind(binder);
}

void LevelRewardRows::Page::AttachHide(Window& window) {
    // The lambda keeps a reference to the window, which must therefore outlive the listener. The
    // handles are stored because DetachHide needs them to remove exactly these two listeners.
    closeBtnHandle = closeBtn->AddListener([&window] { window.Hide(nullptr); });
    okBtnHandle = okBtn->AddListener([&window] { window.Hide(nullptr); });
}

void LevelRewardRows::Page::DetachHide() {
    closeBtn->RemoveListener(closeBtnHandle);
    okBtn->RemoveListener(okBtnHandle);
}

// An absent library is reported just like an absent record. The reference points at the library's
// own item, so it is good only as long as the library keeps that item.
const UserLevelLibItem& LevelRewardRows::Level(std::int32_t id) {
    UserLevelLibrary* library = UserLevelLibrary::Instance();
    const UserLevelLibItem* item = library != nullptr ? library->GetItem(id) : nullptr;
    if (item == nullptr) throw std::runtime_error("no user level " + std::to_string(id));
    return *item;
}

ChestBoxType LevelRewardRows::Add(engine::Transform* parent, const Templates& templates,
                                  const UserLevelLibItem& current, const UserLevelLibItem& next,
                                  bool hasDrops) {
    const std::shared_ptr<engine::Prefab>& rowTemplate = templates.rewardItemTemplate;
    // Shows the change of the cap: from 50 to 55 the text is "MAX +5". An equal cap adds no row.
    if (next.maxEnergy != current.maxEnergy) {
        AddRow(parent, rowTemplate, templates.energyIcon,
               "MAX +" + std::to_string(next.maxEnergy - current.maxEnergy));
    }
    // Shows the new record's whole value and not the difference: with the same 55 the text is
    // "+55". It does not depend on the cap having changed.
    if (next.maxEnergy > 0) {
        AddRow(parent, rowTemplate, templates.energyIcon, "+" + std::to_string(next.maxEnergy));
    }
    // The old period minus the new one, after a fixed minus sign: from 300 to 240 the text is
    // "-60".
    if (current.energyAutoIncrementPeriod != next.energyAutoIncrementPeriod) {
        AddRow(parent, rowTemplate, templates.timeIcon,
               "-" + std::to_string(current.energyAutoIncrementPeriod -
                                    next.energyAutoIncrementPeriod));
    }
    ChestBoxType box = ChestBoxType::None;
    if (hasDrops) {
        // The sprite is looked up before the row is created, so an unknown chest throws without
        // leaving an empty chest row. The count on a chest row is always "1".
        std::shared_ptr<engine::Sprite> chest =
            GetChestSprite(templates.chestSpite, next.artName, box);
        AddRow(parent, rowTemplate, std::move(chest), "1");
    }
    return box;
}

std::shared_ptr<engine::Sprite> LevelRewardRows::GetChestSprite(const Chest& chests,
                                                                std::int32_t chestId,
                                                                ChestBoxType& box) {
    // Each known id sets the box and returns the sprite together, so the two cannot disagree. The
    // default case throws with the box untouched. Id 2, for example, gives Silver and the Silver1
    // sprite.
    switch (chestId) {
        case 1: box = ChestBoxType::Brown; return chests.Bronze1;
        case 2: box = ChestBoxType::Silver; return chests.Silver1;
        case 3: box = ChestBoxType::Gold; return chests.Gold1;
        default: throw std::invalid_argument("unknown chestId " + std::to_string(chestId));
    }
}

}  // namespace kestrune::ui

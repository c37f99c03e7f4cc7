/*
 * Works out the drop for sharing a card and, where a UI factory is given, sends its icon and
 * amount to the share button. The drops go back to the caller at once, while the icon reaches the
 * button through a callback.
 */
#include "ui/collection/CardShareReward.h"

#include "content/drops/BundleCurrencyDropItem.h"
#include "content/drops/Drops.h"
#include "content/library/HackDropsLibrary.h"
#include "content/ui/UiFactory.h"
#include "player/ShareController.h"
#include "ui/buttons/ShareBtn.h"

#include <utility>

namespace kestrune::ui {

std::shared_ptr<Drops> CardShareReward::Load(ShareController* shareController,
                                             const std::string& characterId, UiFactory* uiFactory,
                                             const engine::Ref<ShareBtn>& shareBtn) {
    if (shareController == nullptr || !shareController->CanCharacterGetDrop(characterId)) {
        return nullptr;
    }
    HackDropsLibrary* library = HackDropsLibrary::Instance();
    const HackDropsLibItem* item =
        library != nullptr ? library->GetItem(HackDropsLibrary::ShareOne) : nullptr;
    if (item == nullptr) return nullptr;
    auto drops = std::make_shared<Drops>();
    drops->AddToDrops(item->drop);
    // The first currency wins when the row holds both; the second is a fallback.
    std::shared_ptr<BundleCurrencyDropItem> currency = drops->GetCurrency1();
    if (!currency) currency = drops->GetCurrency2();
    if (!currency) return nullptr;
    if (uiFactory == nullptr) return drops;
    // A Count of "5" becomes "+5". Text and button reference are captured by value because the
    // callback may outlive this call, and the button is tested again before use.
    const std::string count = "+" + currency->Count;
    currency->GetSmallPreview(*uiFactory,
                              [shareBtn, count](std::shared_ptr<engine::Sprite> sprite) {
                                  if (ShareBtn* live = shareBtn.get())
                                      live->LoadDrop(std::move(sprite), count);
                              });
    return drops;
}

}  // namespace kestrune::ui

#pragma once

#include "platform/engine/core/Ref.h"

#include <memory>
#include <string>

namespace kestrune {
class Drops;
class ShareController;
}  // namespace kestrune

namespace kestrune::ui {

class ShareBtn;
class UiFactory;

// The reward of sharing one card while the card can still earn it: the single-card share row
// of the hack-drops library, shown on the share button as its first currency ("+5"). Null,
// and nothing shown, when the card cannot earn it, the row is missing or it holds neither
// currency.
class CardShareReward {
public:
    static std::shared_ptr<Drops> Load(ShareController* shareController,
                                       const std::string& characterId, UiFactory* uiFactory,
                                       const engine::Ref<ShareBtn>& shareBtn);
};

}  // namespace kestrune::ui

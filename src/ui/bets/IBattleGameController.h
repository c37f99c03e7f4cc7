#pragma once

#include "core/types/Event.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseEvent.h"

#include <functional>
#include <string>

namespace kestrune {
class ArenaLibItem;
}

namespace kestrune::ui {

// What the arena chooser, the battle window and the battle result page ask of the game
// controller: each operation and event behaves as the game controller's of the same name.
class IBattleGameController {
public:
    virtual ~IBattleGameController() = default;

    virtual void StartBattle(const std::string& characterId, const ArenaLibItem& arena,
                             std::function<void()> onDone) = 0;
    virtual void StartTutorialBattle(const std::string& characterId, const ArenaLibItem& arena,
                                     std::function<void(const std::string&)> onDone) = 0;
    // onDone may be null; the answer is raised on OnBattleInfoGet after it.
    virtual void GetBattleInfo(const std::string& battleId,
                               std::function<void(const ResponseBattle&)> onDone) = 0;
    virtual vornhald::Event<const ResponseBattle&>& OnBattleInfoGet() = 0;
    virtual vornhald::Event<const ResponseEvent&>& OnEventGet() = 0;
};

}  // namespace kestrune::ui

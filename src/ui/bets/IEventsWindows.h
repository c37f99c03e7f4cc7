#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kestrune {
class NewsLibItem;
struct ResponseChar;
struct ResponseEvent;
}  // namespace kestrune

namespace kestrune::ui {

// The windows that the event rows and the events page's tabs open, with the windows manager's
// openers.
class IEventsWindows {
public:
    using Action = std::function<void()>;

    virtual ~IEventsWindows() = default;

    // The bet result window ("BetWResult"); openFrom "bet_result" or "battle_result".
    virtual void ShowBetResult(const kestrune::ResponseEvent& data,
                               const std::string& openFrom) = 0;
    // The mutation info window ("CharacterMutationInfo").
    virtual void ShowCharacterMutationInfo(const kestrune::ResponseChar& from,
                                           const kestrune::ResponseChar& to, Action onClose) = 0;
    // The revert info window ("CharacterRevertInfo").
    virtual void ShowCharacterRevertInfo(const kestrune::ResponseChar& from,
                                         const kestrune::ResponseChar& to, Action onClose) = 0;
    // The player level-up info window ("LevelUpInfo").
    virtual void ShowUserLevelUpInfo(const kestrune::ResponseEvent& responseEvent,
                                     Action onClose) = 0;
    // The card level-up info window ("CharacterLevelUpInfo").
    virtual void ShowCharacterLevelUpInfo(const kestrune::ResponseChar& responseChar,
                                          Action onClose) = 0;
    // The player level-up window; an absent event is logged ("ResponseEvent is null") and
    // opens nothing.
    virtual void ShowUserLevelUp(const std::optional<kestrune::ResponseEvent>& responseEvent,
                                 Action onDone) = 0;
    // The news window; only with isNeedRequestComplete does it report the news as read to the
    // server.
    virtual void ShowNewsWindow(std::shared_ptr<const kestrune::NewsLibItem> news,
                                bool isNeedRequestComplete, Action callback) = 0;
};

}  // namespace kestrune::ui

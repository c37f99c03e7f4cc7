/*
 * Gives a JSON document of interface texts a typed shape: one record with a string member for each
 * text. The nested structs mirror the nesting of the document, and the JSON_FIELDS lists after the
 * class tie member names to document keys, from the innermost groups outwards to the record
 * itself. The structs have no methods and hold nothing but strings and further groups, so a reader
 * simply follows members down to a text. Structs and lists must change together: a new text needs
 * a member and an entry in its struct's list, and a new group also needs a list of its own.
 */
#pragma once

#include <string>

#include "core/library/BaseLibData.h"
#include "platform/json/Fields.h"

namespace kestrune {

// The texts of the game's screens, windows and panels: one record of the "locale" library, a
// tree of groups (one per screen, window or shared area) whose leaves are texts, read by key
// path, e.g. `Locale()->windows.characterBurnInfo.description`. Groups are values embedded in
// their parent, so a reader may pass a whole group on; a key the document omits leaves an
// empty group or an empty text.
//
// Texts are data. Their readers replace the named tokens literally (LocaleText) and never use a
// text as a format string: "{time}" in windows.characterBurnInfo.description, "{level}" and
// "{CardName}" in windows.characterLevelUpInfo.description, "{count}" in
// screen.collection.allFightBtn, "{day}" in screen.dailyQuest.day. The share messages
// windows.shareConfrontation.share.message and windows.shareOneCharacter.share.message hold
// variants separated by "|".
//
// Three keys break the pattern of their neighbours: the members of windows.rateUs end in 4,
// windows.shareOneCharacter holds a ShareOne group, and
// windows.showMeHowNotEnough.notEnoughEnergy a ShowMeHowNotEnoughNoEnergy group.
class LocaleLibData : public vornhald::library::BaseLibData {
public:
    // Read from the key `shared`; type names do not occur in the document. This holds throughout
    // the class: a struct can be renamed together with its uses in code, but renaming a member
    // changes the key that is looked up, and the text then stays empty until the document is
    // changed to match. The compiler cannot notice such a mismatch.
    struct SharedLocale {
        // Texts for the units of time, not durations. They are strings, so a reader brings its own
        // number and does its own formatting.
        struct Time {
            std::string seconds;
            std::string minutes;
            std::string hours;
            std::string days;
        };
        // General button texts. Nothing in this record links them to the other groups: if some
        // window's okBtn is empty, it stays empty, and a reader that wants to fall back on `ok`
        // from here has to do so itself.
        struct Buttons {
            std::string share;
            std::string ok;
            std::string cancel;
        };
        Time time;
        Buttons buttons;
        // Like the units above, `lvl` and `age` are texts stored as strings; no level or age value
        // is kept in this record.
        std::string lvl;
        std::string age;
    };
    // Not the same type as Windows::RateUs further down. This one is reached as `rate`, the other
    // as `windows.rateUs`, and they share no members: the title is `rate.title` here and
    // `windows.rateUs.title4` there. Inside Windows the plain name RateUs means the nested struct,
    // so code outside should write the full qualified name.
    struct RateUs {
        struct ToSupport {
            std::string title;
            std::string description;
            std::string contactUsBtn;
            std::string notNowBtn;
            std::string mailPrefix;
        };
        struct Reward {
            std::string title;
            std::string description;
            // Spelled out as Button, while its neighbours end in Btn. The key has to match letter
            // for letter, so shortening the member to the common form would leave this text empty.
            std::string pickUpButton;
        };
        std::string title;
        std::string description;
        std::string longDescription;
        // The key is `support`, without the "To" of its type, so the path to its title is
        // `rate.support.title`.
        ToSupport support;
        Reward reward;
        std::string likeBtnText;
        std::string dislikeBtnText;
        std::string yesBtnText;
        std::string noBtnText;
        // The button texts come in pairs, like with dislike and yes with no, but this text has no
        // dislike counterpart. Code that picks a text by the player's answer cannot treat the two
        // sides alike here.
        std::string likeText;
    };
    // Plain texts, although some names are also groups elsewhere: `bottomPanel.shop` is a string,
    // while `screen.shop` is a whole group. The same goes for `collection` and `events`.
    struct BottomPanel {
        std::string shop;
        std::string collection;
        std::string battle;
        std::string events;
        std::string achievements;
    };
    // A group with a single text is still a struct, because the document nests it: the path is
    // `banner.subtext`. Turning it into a plain string on the record would expect text where the
    // document has an object. Other one-text groups, such as Windows::Loader and
    // Dungeons::WinWindow, follow the same rule.
    struct Banner {
        std::string subtext;
    };
    struct Screens {
        struct Collection {
            // One of three structs called Item; CharacterLog and Events have their own, with
            // different members. They are unrelated types, kept apart by their enclosing struct,
            // so they must be qualified outside it.
            struct Item {
                // One member per state instead of a map, so a text cannot be looked up by the name
                // of a state. Code has to choose the member itself, and a sixth state would need a
                // member here, an entry in the JSON_FIELDS list and a new case in that code.
                struct Status {
                    std::string evolving;
                    std::string search;
                    std::string combat;
                    std::string resting;
                    std::string burn;
                };
                struct Add {
                    std::string description;
                };
                // Two separate strings, either of which can be empty by itself if the document
                // omits it; a reader should not take one as a sign that the other is present.
                struct Empty {
                    std::string topText;
                    std::string bottomText;
                };
                std::string fightBtn;
                std::string upgradeBtn;
                std::string mutationBtn;
                Status status;
                Add add;
                Empty empty;
                std::string newLabel;
                std::string levelUp;
                std::string cantFightBubble;
                std::string infoBtn;
                std::string arenaBtn;
                std::string watchBtn;
                std::string maxLevel;
            };
            struct Burn {
                std::string title;
                std::string description;
            };
            // Sits beside Item, not inside it: the path is
            // `screen.collection.inventoryItem.titleNew`, whereas the similar `newLabel` belongs
            // to `screen.collection.item`.
            struct InventoryItem {
                std::string titleNew;
            };
            // Plural by name, but both members are single strings, not lists. A JSON array under
            // these keys would not fit the type, so several messages would have to share one text.
            struct WhiningMessage {
                std::string firstStreakMessages;
                std::string secondStreakMessages;
            };
            struct SortingPanel {
                std::string dateBtn;
                std::string levelBtn;
                std::string rarityBtn;
            };
            std::string charactersTab;
            std::string inventoryTab;
            std::string title;
            Item item;
            Burn burn;
            InventoryItem inventoryItem;
            WhiningMessage whiningMessage;
            SortingPanel sortingPanel;
            // Belongs to the collection as a whole, one level above `item.fightBtn`. The two are
            // easy to swap, and the count token is documented for this one, so showing it
            // unprocessed would put the raw token on screen.
            std::string allFightBtn;
        };
        // Easily confused with Windows::CharInfo and Windows::CharacterInfoMiniTutorial, which are
        // separate groups with separate texts: `screen.characterInfo`, `windows.charInfo` and
        // `windows.characterInfoMiniTutorial`.
        struct CharacterInfo {
            std::string win;
            std::string lose;
            std::string modifyBtn;
            std::string slotLockDescription;
        };
        struct CharacterLog {
            struct Item {
                std::string revertBtn;
            };
            std::string slotsTitle;
            Item item;
        };
        struct Bet {
            // An alert that is stored with its screen. Its path is `screen.bet.noBattlesAlert`,
            // unlike alerts such as `windows.noAdsAlert`, so looking for it under `windows` finds
            // nothing.
            struct NoBattlesAlert {
                std::string title;
                std::string description;
            };
            std::string timerTitle;
            std::string betBtn;
            std::string multiply;
            std::string multiplyMax;
            std::string searchTimerDescription;
            NoBattlesAlert noBattlesAlert;
        };
        struct Events {
            struct Item {
                std::string resultBtn;
                std::string timeAgo;
            };
            std::string title;
            Item item;
            std::string betsTab;
            std::string myCardsTab;
            std::string newsTab;
        };
        struct Tutorial1 {
            std::string title;
            std::string selectBtn;
        };
        // A type of its own and not a reuse of Tutorial1, since it carries a description in
        // addition to the two shared names. A function written for one does not accept the other.
        struct Tutorial2 {
            std::string title;
            std::string selectBtn;
            std::string description;
        };
        // Each member is a text, including `timer` and `specialOffersTime`; prices, amounts and
        // remaining times have to come from elsewhere.
        struct Shop {
            std::string specialOffersTitle;
            std::string specialOffersTime;
            std::string chestTitle;
            std::string freeOffersTitle;
            std::string bestChoiceTitle;
            std::string diamondsTitle;
            std::string coinsTitle;
            std::string energyTitle;
            std::string modifiersTitle;
            // A member may share its name with the C function free, because it lives in the scope
            // of the struct. Reached as `screen.shop.free`, it cannot clash with that function.
            std::string free;
            std::string collected;
            std::string timer;
        };
        struct DailyQuest {
            std::string title;
            std::string timer;
            // Distinct from `dayDescription` below. This is the one documented with the day token,
            // so it needs its replacement before display.
            std::string day;
            std::string claimBtn;
            std::string todoBtn;
            std::string dayDescription;
        };
        // Groups are embedded by value, which requires a complete type. That is why the structs
        // are defined ahead of the members that use them; moving a struct below its member, or
        // only forward declaring it, would not compile.
        Collection collection;
        CharacterInfo characterInfo;
        CharacterLog characterLog;
        Bet bet;
        Events events;
        Tutorial1 tutorial1;
        Tutorial2 tutorial2;
        Shop shop;
        DailyQuest dailyQuest;
    };
    struct Windows {
        struct Modification {
            std::string selectedTitle;
            std::string inventoryTitle;
            std::string modifyBtn;
            std::string bubbleDescription;
            std::string currentModsTitle;
        };
        // Texts for several situations share this flat group: waiting, speeding up, getting the
        // result now, continuing, retrying. The record does not say which belong together or when,
        // so the choice lies with the reader, and an omitted key shows up only in the situation
        // that uses it.
        struct CharacterMutationProgress {
            std::string title;
            std::string slotsTitle;
            std::string progressDescription;
            std::string speedupBtn;
            std::string revertBtn;
            std::string getNowBtn;
            std::string getNowDescription;
            std::string waitDescription;
            std::string collectionBtn;
            std::string continueBtn;
            std::string retryBtn;
        };
        struct CharacterMutationCancel {
            std::string title;
        };
        // The wording of the keys varies: "rollback" here, "revert" in
        // `characterMutationProgress.revertBtn`, `characterRevertInfo` and
        // `screen.characterLog.item.revertBtn`. Search for both words when changing these texts.
        struct CharacterRollbackConfirm {
            std::string title;
            std::string description;
            std::string slotsTitle;
        };
        struct CharacterMutationInfo {
            std::string title;
            std::string description;
            std::string titleMutation;
            std::string okBtn;
        };
        // There is no plain `title` here, just `titleRarity`. Generic code that expects a title in
        // every window group would not compile for this struct, nor for Modification, Battle,
        // AdminReward or News.
        struct ModifierInfo {
            std::string useBtn;
            std::string shopBtn;
            std::string titleRarity;
        };
        struct Battle {
            std::string tapToResults;
            std::string matchmakingTitle;
            std::string battleTitle;
            std::string resultTitle;
        };
        // Two independent pairs, one for the battle and one for the bet, so a reader can choose
        // from each separately. A lost battle with a won bet, for example, would combine
        // battleTitleLose with betTitleWin; a single win flag is not enough to pick both.
        struct BetResult {
            std::string title;
            std::string battleTitleWin;
            std::string battleTitleLose;
            std::string betTitleWin;
            std::string betTitleLose;
            std::string rewardsTitle;
        };
        struct Welcome {
            // The button text is called `btn` here, as it is in UserLevelup and BetError, while
            // many other groups use okBtn. Copying code from another window needs that name
            // adjusted.
            struct Alert {
                std::string title;
                std::string description;
                std::string btn;
            };
            std::string title;
            std::string subtitle;
            std::string privacy;
            std::string confirmBtn;
            Alert alert;
        };
        struct CharacterDestroy {
            std::string title;
            std::string description;
            std::string destroyBtn;
        };
        struct CharacterAdd {
            std::string title;
            std::string description;
        };
        // Burning has texts in several places: this group, CharacterBurnInfo, SaveBurningCard, and
        // on the collection screen both `burn` and `item.status.burn`. They are separate strings,
        // so a change of wording has to be made in each.
        struct CharacterBurn {
            std::string title;
            std::string description;
        };
        struct CharacterBurnInfo {
            std::string title;
            std::string description;
        };
        struct OfflineRewards {
            std::string title;
            std::string description;
        };
        struct EnergyBuy {
            std::string title;
            std::string description;
        };
        // Has a closeBtn, which EnergyBuy above lacks. Otherwise the two look alike, and a reader
        // of EnergyBuy must take its button text from another group.
        struct EnergyRestore {
            std::string title;
            std::string description;
            std::string closeBtn;
        };
        struct ModifierDestroy {
            std::string title;
            std::string description;
            std::string destroyBtn;
        };
        // Note the lower-case u in "Levelup", here and in UserLevelupInfo, against the capital in
        // CharacterLevelUpInfo. JSON keys are case-sensitive, so `userLevelup` and `userLevelUp`
        // are different keys.
        struct UserLevelup {
            std::string title;
            std::string description;
            std::string btn;
        };
        struct UserLevelupInfo {
            std::string title;
            std::string description;
            std::string titleReward;
            std::string okBtn;
        };
        struct BetError {
            std::string title;
            std::string description;
            std::string btn;
        };
        // Not to be confused with Chest further down: `windows.chestBuy` and `windows.chest` share
        // nothing but a title.
        struct ChestBuy {
            std::string title;
            std::string description;
            std::string shopBtn;
            std::string closeBtn;
        };
        struct GameExit {
            std::string title;
            std::string description;
            std::string continueBtn;
            std::string exitBtn;
        };
        struct Chest {
            std::string title;
            std::string skip;
            std::string currency1;
            std::string currency2;
            std::string energy;
            std::string userXp;
            std::string card;
            // Singular "Reward" here, plural in `allRewardsTapText` two lines below. Both
            // spellings are part of the keys and must stay as they are in the document.
            std::string titleAllReward;
            std::string rewardTapText;
            std::string allRewardsTapText;
        };
        // BuyCancelAlert, RestorePurchase and NoAdsAlert have identical members but are three
        // distinct types. A function that takes one will not accept another; shared code has to be
        // a template or take the three strings.
        struct BuyCancelAlert {
            std::string title;
            std::string description;
            std::string okBtn;
        };
        struct RestorePurchase {
            std::string title;
            std::string description;
            std::string okBtn;
        };
        struct NoAdsAlert {
            std::string title;
            std::string description;
            std::string okBtn;
        };
        // Same members as SessionErrorAlert, but kept under its own key, so the two failures can
        // be worded differently. Filling in one in the document does nothing for the other.
        struct DeadServerAlert {
            std::string title;
            std::string description;
            std::string exitBtn;
        };
        struct SessionErrorAlert {
            std::string title;
            std::string description;
            std::string exitBtn;
        };
        struct CharacterLevelUpInfo {
            std::string title;
            std::string description;
            std::string okBtn;
        };
        struct CharacterRevertInfo {
            std::string title;
            std::string description;
            std::string okBtn;
        };
        struct Language {
            std::string title;
        };
        struct LanguageConfirm {
            std::string title;
            std::string description;
        };
        // Titles and button texts only; whether music, sound, parallax or vibration is switched on
        // is not part of this record, and `languageTitle` is not the chosen language.
        struct Profile {
            std::string title;
            std::string settingsTitle;
            std::string languageTitle;
            std::string supportTitle;
            std::string musicTitle;
            std::string soundTitle;
            std::string parallaxTitle;
            std::string vibrationTitle;
            std::string personalDataBtn;
            std::string supportBtn;
            std::string rateUsBtn;
            std::string discordBtn;
        };
        // Carries a shopBtn, while NotEnoughCoins has none. Code that handles both shortages
        // through one path must allow for that difference.
        struct NotEnoughDiamonds {
            std::string title;
            std::string description;
            std::string shopBtn;
        };
        struct NotEnoughCoins {
            std::string title;
            std::string description;
        };
        struct CharInfo {
            std::string title;
            std::string titleModifiers;
        };
        struct ShareConfrontation {
            // Repeated under ShareOne with the same two members. The nested types are unrelated to
            // C++, so a helper for both should take the title and message strings, not one of the
            // structs. Whoever uses `message` must first pick one variant.
            struct Share {
                std::string title;
                std::string message;
            };
            std::string title;
            Share share;
        };
        struct ShareOne {
            struct Share {
                std::string title;
                std::string message;
            };
            std::string title;
            Share share;
        };
        struct CharacterLogConfirm {
            std::string title;
            std::string description;
            std::string okBtn;
            std::string cancelBtn;
        };
        struct Disconnection {
            std::string title;
            std::string description;
            std::string exitBtn;
            std::string refreshBtn;
        };
        struct RateUs {
            std::string title4;
            std::string description4;
            std::string rateBtn4;
            std::string feedbackBtn4;
        };
        struct SelectArena {
            std::string title;
        };
        struct ArenaInfo {
            std::string title;
            std::string arenaDesc;
            std::string likeDesc;
            std::string winDesc;
        };
        // Holds both the labels and the longer texts: termOfUseBtn goes with termOfUseText,
        // privacyPolicyBtn with privacyPolicyText. The singular "term" belongs to the keys.
        // `windows.welcome.privacy` is a separate text and does not follow changes made here.
        struct PrivacyPolicy {
            std::string title;
            std::string description;
            std::string termOfUseBtn;
            std::string termOfUseText;
            std::string privacyPolicyBtn;
            std::string privacyPolicyText;
            std::string confirmBtn;
            std::string okBtn;
        };
        struct AdminReward {
            std::string openBtn;
        };
        struct PendingBilling {
            std::string title;
            std::string description;
            std::string cancelBtn;
            std::string refreshBtn;
        };
        struct SaveBurningCard {
            std::string title;
            // A text, like its neighbours, not a slot number or index.
            std::string slot;
        };
        struct SlotBuy {
            std::string title;
            std::string description;
            std::string okBtn;
            std::string cancelBtn;
        };
        // The four button texts are stored once, on this level, while the nested groups hold just
        // a title and a description. A reader therefore needs this struct as well as the group for
        // its case: passing on `notEnoughCoins` alone loses the buttons.
        struct ShowMeHowNotEnough {
            struct ShowMeHowNotEnoughCoins {
                std::string title;
                std::string description;
            };
            struct ShowMeHowNotEnoughModifiers {
                std::string title;
                std::string description;
            };
            struct ShowMeHowNotEnoughFreeCards {
                std::string title;
                std::string description;
            };
            struct ShowMeHowNotEnoughNoEnergy {
                std::string title;
                std::string description;
            };
            std::string shopBtn;
            std::string questBtn;
            std::string betBtn;
            std::string okBtn;
            ShowMeHowNotEnoughCoins notEnoughCoins;
            // The key shortens the type's name to "Mods", so the path is
            // `windows.showMeHowNotEnough.notEnoughMods.title`.
            ShowMeHowNotEnoughModifiers notEnoughMods;
            ShowMeHowNotEnoughFreeCards notEnoughFreeCards;
            ShowMeHowNotEnoughNoEnergy notEnoughEnergy;
        };
        struct CharacterInfoMiniTutorial {
            std::string title;
            std::string charToDesc;
            std::string modifiersDesc;
            std::string charFromDesc;
        };
        struct BetInfoMiniTutorial {
            std::string title;
            std::string likeDesc;
            std::string resourceDesc;
            std::string chestDesc;
        };
        // Nearly the same as BetInfoMiniTutorial, but with `chestsDesc` in the plural where that
        // one has `chestDesc`, and `taskDesc` in place of `likeDesc`. Copying names between the
        // two will not compile.
        struct DailyQuestInfoMiniTutorial {
            std::string title;
            std::string taskDesc;
            std::string resourceDesc;
            std::string chestsDesc;
        };
        struct TempOfferInfo {
            std::string title;
            std::string descriptionCard;
            std::string descriptionMods;
            std::string timer;
        };
        struct Loader {
            std::string title;
        };
        struct News {
            std::string okBtn;
        };
        // A text directly on `windows`, outside the window groups; the path is `windows.tapText`.
        // Chest has tap texts of its own.
        std::string tapText;
        Modification modification;
        CharacterMutationProgress characterMutationProgress;
        CharacterMutationCancel characterMutationCancel;
        CharacterRollbackConfirm characterRollbackConfirm;
        CharacterMutationInfo characterMutationInfo;
        ModifierInfo modifierInfo;
        Battle battle;
        BetResult betResult;
        Welcome welcome;
        CharacterDestroy characterDestroy;
        CharacterAdd characterAdd;
        CharacterBurn characterBurn;
        CharacterBurnInfo characterBurnInfo;
        OfflineRewards offlineRewards;
        EnergyBuy energyBuy;
        EnergyRestore energyRestore;
        ModifierDestroy modifierDestroy;
        UserLevelup userLevelup;
        UserLevelupInfo userLevelupInfo;
        BetError betError;
        ChestBuy chestBuy;
        GameExit gameExit;
        Chest chest;
        BuyCancelAlert buyCancelAlert;
        RestorePurchase restorePurchase;
        NoAdsAlert noAdsAlert;
        DeadServerAlert deadServerAlert;
        SessionErrorAlert sessionErrorAlert;
        CharacterLevelUpInfo characterLevelUpInfo;
        CharacterRevertInfo characterRevertInfo;
        Language language;
        LanguageConfirm languageConfirm;
        Profile profile;
        NotEnoughDiamonds notEnoughDiamonds;
        NotEnoughCoins notEnoughCoins;
        CharInfo charInfo;
        ShareConfrontation shareConfrontation;
        ShareOne shareOneCharacter;
        CharacterLogConfirm characterLogConfirm;
        Disconnection disconnection;
        RateUs rateUs;
        SelectArena selectArena;
        ArenaInfo arenaInfo;
        PrivacyPolicy privacyPolicy;
        AdminReward adminReward;
        PendingBilling pendingBilling;
        SaveBurningCard saveBurningCard;
        SlotBuy slotBuy;
        ShowMeHowNotEnough showMeHowNotEnough;
        CharacterInfoMiniTutorial characterInfoMiniTutorial;
        BetInfoMiniTutorial betInfoMiniTutorial;
        DailyQuestInfoMiniTutorial dailyQuestInfoMiniTutorial;
        TempOfferInfo tempOfferInfo;
        Loader loader;
        News news;
    };
    // Stands beside `screen` and `windows` at the top level, so these windows are reached as
    // `dungeons.winWindow` and not through `windows`. Its Battle is a different type from
    // Windows::Battle, with no member in common.
    struct Dungeons {
        // Three similar names for three different texts: itemTimeEnd, itemTimeLeft and
        // itemTimeEndAt. As they have the same type, swapping them compiles without complaint and
        // shows only on screen.
        struct LeaguesWindow {
            std::string title;
            std::string itemTimeEnd;
            std::string itemTimeLeft;
            std::string itemTimeEndAt;
        };
        // Has a bubbleText where the other dungeon windows have a title. The numbered members are
        // fixed, not a list: a fifth element would be an extra member plus an entry in the
        // JSON_FIELDS list, and the code that shows them must name each one.
        struct InfoWindow {
            std::string bubbleText;
            std::string element1Text;
            std::string element2Text;
            std::string element3Text;
            std::string element4Text;
        };
        struct CancelWindow {
            std::string title;
            std::string description;
            std::string okBtn;
        };
        struct WinWindow {
            std::string title;
        };
        // Richer than WinWindow, which has a title alone, so win and lose cannot share one
        // function over a common type.
        struct LoseWindow {
            std::string title;
            std::string description;
            std::string replayBtn;
        };
        struct RecoveryWindow {
            std::string title;
            std::string description;
            std::string okBtn;
        };
        struct ReplayConfirmWindow {
            std::string title;
            std::string description;
            std::string okBtn;
        };
        // The blocks are numbered from 1 to 3 as separate members. An omitted block is an empty
        // string, which a reader cannot tell apart from a block deliberately left blank in the
        // document.
        struct TutorInfoWindow {
            std::string title;
            std::string block1;
            std::string block2;
            std::string block3;
            std::string okBtn;
        };
        struct Battle {
            std::string fightBtn;
            std::string itemResting;
        };
        std::string eventBtn;
        LeaguesWindow leaguesWindow;
        InfoWindow infoWindow;
        CancelWindow cancelWindow;
        WinWindow winWindow;
        LoseWindow loseWindow;
        RecoveryWindow recoveryWindow;
        ReplayConfirmWindow replayConfirmWindow;
        TutorInfoWindow tutorInfoWindow;
        Battle battle;
    };
    // The seven top-level keys of the record. They own their strings, so a reference to a group or
    // text is valid only as long as the record lives; copying a group copies every string inside
    // it, which makes a const reference the cheaper way to hand on something as large as
    // `windows`.
    SharedLocale shared;
    RateUs rate;
    BottomPanel bottomPanel;
    Banner banner;
    // Singular, unlike its type Screens and unlike `windows` next to it. The path starts with
    // `screen`, as in `screen.shop.title`.
    Screens screen;
    Windows windows;
    Dungeons dungeons;
};

// Lists the members to be read for each struct, with nested groups ahead of the group that holds
// them. A member left out of its list still compiles but is not filled from the document, so
// compare list and struct after a change. The lists stand outside the class, which works because
// the nested types are public. The last entry uses the derived form and names BaseLibData, so that
// the base part of the record is handled along with the seven groups.
JSON_FIELDS(LocaleLibData::SharedLocale::Time, seconds, minutes, hours, days)
JSON_FIELDS(LocaleLibData::SharedLocale::Buttons, share, ok, cancel)
JSON_FIELDS(LocaleLibData::SharedLocale, time, buttons, lvl, age)
JSON_FIELDS(LocaleLibData::RateUs::ToSupport, title, description, contactUsBtn, notNowBtn,
            mailPrefix)
JSON_FIELDS(LocaleLibData::RateUs::Reward, title, description, pickUpButton)
JSON_FIELDS(LocaleLibData::RateUs, title, description, longDescription, support, reward,
            likeBtnText, dislikeBtnText, yesBtnText, noBtnText, likeText)
JSON_FIELDS(LocaleLibData::BottomPanel, shop, collection, battle, events, achievements)
JSON_FIELDS(LocaleLibData::Banner, subtext)
JSON_FIELDS(LocaleLibData::Screens::Collection::Item::Status, evolving, search, combat, resting,
            burn)
JSON_FIELDS(LocaleLibData::Screens::Collection::Item::Add, description)
JSON_FIELDS(LocaleLibData::Screens::Collection::Item::Empty, topText, bottomText)
JSON_FIELDS(LocaleLibData::Screens::Collection::Item, fightBtn, upgradeBtn, mutationBtn, status,
            add, empty, newLabel, levelUp, cantFightBubble, infoBtn, arenaBtn, watchBtn, maxLevel)
JSON_FIELDS(LocaleLibData::Screens::Collection::Burn, title, description)
JSON_FIELDS(LocaleLibData::Screens::Collection::InventoryItem, titleNew)
JSON_FIELDS(LocaleLibData::Screens::Collection::WhiningMessage, firstStreakMessages,
            secondStreakMessages)
JSON_FIELDS(LocaleLibData::Screens::Collection::SortingPanel, dateBtn, levelBtn, rarityBtn)
JSON_FIELDS(LocaleLibData::Screens::Collection, charactersTab, inventoryTab, title, item, burn,
            inventoryItem, whiningMessage, sortingPanel, allFightBtn)
JSON_FIELDS(LocaleLibData::Screens::CharacterInfo, win, lose, modifyBtn, slotLockDescription)
JSON_FIELDS(LocaleLibData::Screens::CharacterLog::Item, revertBtn)
JSON_FIELDS(LocaleLibData::Screens::CharacterLog, slotsTitle, item)
JSON_FIELDS(LocaleLibData::Screens::Bet::NoBattlesAlert, title, description)
JSON_FIELDS(LocaleLibData::Screens::Bet, timerTitle, betBtn, multiply, multiplyMax,
            searchTimerDescription, noBattlesAlert)
JSON_FIELDS(LocaleLibData::Screens::Events::Item, resultBtn, timeAgo)
JSON_FIELDS(LocaleLibData::Screens::Events, title, item, betsTab, myCardsTab, newsTab)
JSON_FIELDS(LocaleLibData::Screens::Tutorial1, title, selectBtn)
JSON_FIELDS(LocaleLibData::Screens::Tutorial2, title, selectBtn, description)
JSON_FIELDS(LocaleLibData::Screens::Shop, specialOffersTitle, specialOffersTime, chestTitle,
            freeOffersTitle, bestChoiceTitle, diamondsTitle, coinsTitle, energyTitle,
            modifiersTitle, free, collected, timer)
JSON_FIELDS(LocaleLibData::Screens::DailyQuest, title, timer, day, claimBtn, todoBtn,
            dayDescription)
JSON_FIELDS(LocaleLibData::Screens, collection, characterInfo, characterLog, bet, events, tutorial1,
            tutorial2, shop, dailyQuest)
JSON_FIELDS(LocaleLibData::Windows::Modification, selectedTitle, inventoryTitle, modifyBtn,
            bubbleDescription, currentModsTitle)
JSON_FIELDS(LocaleLibData::Windows::CharacterMutationProgress, title, slotsTitle,
            progressDescription, speedupBtn, revertBtn, getNowBtn, getNowDescription,
            waitDescription, collectionBtn, continueBtn, retryBtn)
JSON_FIELDS(LocaleLibData::Windows::CharacterMutationCancel, title)
JSON_FIELDS(LocaleLibData::Windows::CharacterRollbackConfirm, title, description, slotsTitle)
JSON_FIELDS(LocaleLibData::Windows::CharacterMutationInfo, title, description, titleMutation, okBtn)
JSON_FIELDS(LocaleLibData::Windows::ModifierInfo, useBtn, shopBtn, titleRarity)
JSON_FIELDS(LocaleLibData::Windows::Battle, tapToResults, matchmakingTitle, battleTitle,
            resultTitle)
JSON_FIELDS(LocaleLibData::Windows::BetResult, title, battleTitleWin, battleTitleLose, betTitleWin,
            betTitleLose, rewardsTitle)
JSON_FIELDS(LocaleLibData::Windows::Welcome::Alert, title, description, btn)
JSON_FIELDS(LocaleLibData::Windows::Welcome, title, subtitle, privacy, confirmBtn, alert)
JSON_FIELDS(LocaleLibData::Windows::CharacterDestroy, title, description, destroyBtn)
JSON_FIELDS(LocaleLibData::Windows::CharacterAdd, title, description)
JSON_FIELDS(LocaleLibData::Windows::CharacterBurn, title, description)
JSON_FIELDS(LocaleLibData::Windows::CharacterBurnInfo, title, description)
JSON_FIELDS(LocaleLibData::Windows::OfflineRewards, title, description)
JSON_FIELDS(LocaleLibData::Windows::EnergyBuy, title, description)
JSON_FIELDS(LocaleLibData::Windows::EnergyRestore, title, description, closeBtn)
JSON_FIELDS(LocaleLibData::Windows::ModifierDestroy, title, description, destroyBtn)
JSON_FIELDS(LocaleLibData::Windows::UserLevelup, title, description, btn)
JSON_FIELDS(LocaleLibData::Windows::UserLevelupInfo, title, description, titleReward, okBtn)
JSON_FIELDS(LocaleLibData::Windows::BetError, title, description, btn)
JSON_FIELDS(LocaleLibData::Windows::ChestBuy, title, description, shopBtn, closeBtn)
JSON_FIELDS(LocaleLibData::Windows::GameExit, title, description, continueBtn, exitBtn)
JSON_FIELDS(LocaleLibData::Windows::Chest, title, skip, currency1, currency2, energy, userXp, card,
            titleAllReward, rewardTapText, allRewardsTapText)
JSON_FIELDS(LocaleLibData::Windows::BuyCancelAlert, title, description, okBtn)
JSON_FIELDS(LocaleLibData::Windows::RestorePurchase, title, description, okBtn)
JSON_FIELDS(LocaleLibData::Windows::NoAdsAlert, title, description, okBtn)
JSON_FIELDS(LocaleLibData::Windows::DeadServerAlert, title, description, exitBtn)
JSON_FIELDS(LocaleLibData::Windows::SessionErrorAlert, title, description, exitBtn)
JSON_FIELDS(LocaleLibData::Windows::CharacterLevelUpInfo, title, description, okBtn)
JSON_FIELDS(LocaleLibData::Windows::CharacterRevertInfo, title, description, okBtn)
JSON_FIELDS(LocaleLibData::Windows::Language, title)
JSON_FIELDS(LocaleLibData::Windows::LanguageConfirm, title, description)
JSON_FIELDS(LocaleLibData::Windows::Profile, title, settingsTitle, languageTitle, supportTitle,
            musicTitle, soundTitle, parallaxTitle, vibrationTitle, personalDataBtn, supportBtn,
            rateUsBtn, discordBtn)
JSON_FIELDS(LocaleLibData::Windows::NotEnoughDiamonds, title, description, shopBtn)
JSON_FIELDS(LocaleLibData::Windows::NotEnoughCoins, title, description)
JSON_FIELDS(LocaleLibData::Windows::CharInfo, title, titleModifiers)
JSON_FIELDS(LocaleLibData::Windows::ShareConfrontation::Share, title, message)
JSON_FIELDS(LocaleLibData::Windows::ShareConfrontation, title, share)
JSON_FIELDS(LocaleLibData::Windows::ShareOne::Share, title, message)
JSON_FIELDS(LocaleLibData::Windows::ShareOne, title, share)
JSON_FIELDS(LocaleLibData::Windows::CharacterLogConfirm, title, description, okBtn, cancelBtn)
JSON_FIELDS(LocaleLibData::Windows::Disconnection, title, description, exitBtn, refreshBtn)
JSON_FIELDS(LocaleLibData::Windows::RateUs, title4, description4, rateBtn4, feedbackBtn4)
JSON_FIELDS(LocaleLibData::Windows::SelectArena, title)
JSON_FIELDS(LocaleLibData::Windows::ArenaInfo, title, arenaDesc, likeDesc, winDesc)
JSON_FIELDS(LocaleLibData::Windows::PrivacyPolicy, title, description, termOfUseBtn, termOfUseText,
            privacyPolicyBtn, privacyPolicyText, confirmBtn, okBtn)
JSON_FIELDS(LocaleLibData::Windows::AdminReward, openBtn)
JSON_FIELDS(LocaleLibData::Windows::PendingBilling, title, description, cancelBtn, refreshBtn)
JSON_FIELDS(LocaleLibData::Windows::SaveBurningCard, title, slot)
JSON_FIELDS(LocaleLibData::Windows::SlotBuy, title, description, okBtn, cancelBtn)
JSON_FIELDS(LocaleLibData::Windows::ShowMeHowNotEnough::ShowMeHowNotEnoughCoins, title, description)
JSON_FIELDS(LocaleLibData::Windows::ShowMeHowNotEnough::ShowMeHowNotEnoughModifiers, title,
            description)
JSON_FIELDS(LocaleLibData::Windows::ShowMeHowNotEnough::ShowMeHowNotEnoughFreeCards, title,
            description)
JSON_FIELDS(LocaleLibData::Windows::ShowMeHowNotEnough::ShowMeHowNotEnoughNoEnergy, title,
            description)
JSON_FIELDS(LocaleLibData::Windows::ShowMeHowNotEnough, shopBtn, questBtn, betBtn, okBtn,
            notEnoughCoins, notEnoughMods, notEnoughFreeCards, notEnoughEnergy)
JSON_FIELDS(LocaleLibData::Windows::CharacterInfoMiniTutorial, title, charToDesc, modifiersDesc,
            charFromDesc)
JSON_FIELDS(LocaleLibData::Windows::BetInfoMiniTutorial, title, likeDesc, resourceDesc, chestDesc)
JSON_FIELDS(LocaleLibData::Windows::DailyQuestInfoMiniTutorial, title, taskDesc, resourceDesc,
            chestsDesc)
JSON_FIELDS(LocaleLibData::Windows::TempOfferInfo, title, descriptionCard, descriptionMods, timer)
JSON_FIELDS(LocaleLibData::Windows::Loader, title)
JSON_FIELDS(LocaleLibData::Windows::News, okBtn)
JSON_FIELDS(LocaleLibData::Windows, tapText, modification, characterMutationProgress,
            characterMutationCancel, characterRollbackConfirm, characterMutationInfo, modifierInfo,
            battle, betResult, welcome, characterDestroy, characterAdd, characterBurn,
            characterBurnInfo, offlineRewards, energyBuy, energyRestore, modifierDestroy,
            userLevelup, userLevelupInfo, betError, chestBuy, gameExit, chest, buyCancelAlert,
            restorePurchase, noAdsAlert, deadServerAlert, sessionErrorAlert, characterLevelUpInfo,
            characterRevertInfo, language, languageConfirm, profile, notEnoughDiamonds,
            notEnoughCoins, charInfo, shareConfrontation, shareOneCharacter, characterLogConfirm,
            disconnection, rateUs, selectArena, arenaInfo, privacyPolicy, adminReward,
            pendingBilling, saveBurningCard, slotBuy, showMeHowNotEnough, characterInfoMiniTutorial,
            betInfoMiniTutorial, dailyQuestInfoMiniTutorial, tempOfferInfo, loader, news)
JSON_FIELDS(LocaleLibData::Dungeons::LeaguesWindow, title, itemTimeEnd, itemTimeLeft, itemTimeEndAt)
JSON_FIELDS(LocaleLibData::Dungeons::InfoWindow, bubbleText, element1Text, element2Text,
            element3Text, element4Text)
JSON_FIELDS(LocaleLibData::Dungeons::CancelWindow, title, description, okBtn)
JSON_FIELDS(LocaleLibData::Dungeons::WinWindow, title)
JSON_FIELDS(LocaleLibData::Dungeons::LoseWindow, title, description, replayBtn)
JSON_FIELDS(LocaleLibData::Dungeons::RecoveryWindow, title, description, okBtn)
JSON_FIELDS(LocaleLibData::Dungeons::ReplayConfirmWindow, title, description, okBtn)
JSON_FIELDS(LocaleLibData::Dungeons::TutorInfoWindow, title, block1, block2, block3, okBtn)
JSON_FIELDS(LocaleLibData::Dungeons::Battle, fightBtn, itemResting)
JSON_FIELDS(LocaleLibData::Dungeons, eventBtn, leaguesWindow, infoWindow, cancelWindow, winWindow,
            loseWindow, recoveryWindow, replayConfirmWindow, tutorInfoWindow, battle)
JSON_FIELDS_DERIVED(LocaleLibData, vornhald::library::BaseLibData, shared, rate, bottomPanel,
                    banner, screen, windows, dungeons)

}  // namespace kestrune

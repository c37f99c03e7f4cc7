/*
 * Shares one card or a battle pair through the share controller and checks what the windows, the
 * saved picture and the recorded requests show. The controller opens a share window through
 * ManagerShareWindows; after a delay that window asks TestShareSheet for a screenshot, which the
 * share camera renders, and the loader then shows the picture. The sheet's callback is parked in
 * sheetReturn, so a test decides when the user comes back and with which app. Frames and time
 * therefore have to run before sheetReturn can be called. The last test needs no scene and checks
 * how a share message is put together.
 */
#include "SmallWindowsScene.h"

#include "app/ShareUtils.h"
#include "content/drops/Currency2DropItem.h"
#include "content/drops/Drops.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "player/CharactersData.h"
#include "player/IShareRequests.h"
#include "player/IShareSheet.h"
#include "player/IShareWindows.h"
#include "player/ShareController.h"
#include "server/responses/ResponseChar.h"
#include "ui/framework/WindowsManager.h"
#include "ui/windows/ShareConfrontationCharacters.h"
#include "ui/windows/ShareLoader.h"
#include "ui/windows/ShareMessage.h"
#include "ui/windows/ShareOneCharacter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using engine::Color;
using kestrune::ui::ShareLoader;
using kestrune::ui::WindowsManager;

// The windows manager as the share controller sees it.
class ManagerShareWindows : public kestrune::IShareWindows {
public:
    // The manager is held by reference and not owned, so it has to outlive this adapter.
    explicit ManagerShareWindows(WindowsManager& manager) : manager_(manager) {}
    // Windows find the controller through the manager's services. The pointer is raw, so it is
    // valid just as long as the controller lives.
    void SetShareController(kestrune::ShareController* controller) override {
        manager_.Services().shareController = controller;
    }
    void ShowShareOneCharacter(const std::string& image, std::shared_ptr<kestrune::Drops> drops,
                               engine::Transform* parent, kestrune::ShareController& controller,
                               std::function<void(const std::string&)> onShared) override {
        manager_.ShowShareOneCharacter(image, std::move(drops), parent, controller,
                                       std::move(onShared));
    }
    void ShowShareConfrontationCharacters(
        const std::string& leftImage, const std::string& rightImage,
        std::shared_ptr<kestrune::Drops> drops, engine::Transform* parent,
        kestrune::ShareController& controller,
        std::function<void(const std::string&)> onShared) override {
        manager_.ShowShareConfrontationCharacters(leftImage, rightImage, std::move(drops), parent,
                                                  controller, std::move(onShared));
    }
    void ShowShareLoader(std::shared_ptr<kestrune::Drops> drops,
                         std::shared_ptr<engine::Texture2D> picture) override {
        manager_.ShowShareLoader(std::move(drops), std::move(picture));
    }

private:
    WindowsManager& manager_;
};

// The scene's share content, drawn by the share camera through the real screenshot share; the
// system sheet is the test's: it returns when the test says so.
class TestShareSheet : public kestrune::IShareSheet {
public:
    // Both pointers are borrowed from the fixture, which keeps the canvas and the camera alive
    // during a test.
    TestShareSheet(engine::Transform* parent, engine::Camera* camera)
        : parent_(parent), camera_(camera) {}
    engine::Transform* ShareParent() const override { return parent_; }
    // The switch is recorded and nothing is turned on or off, so a test reads the order of the
    // calls: true at the start of a share, false at its end.
    void SetShareContentActive(bool active) override { activations.push_back(active); }
    void NativeShareWithScreenshot(
        const std::string& title, const std::string& message,
        std::function<void(std::shared_ptr<engine::Texture2D>)> onTextureCreate,
        std::function<void(const std::string&)> onDone) override {
        titles.push_back(title);
        messages.push_back(message);
        // Parked instead of passed on: ShareUtils below gets nullptr as its own done callback, so
        // a share ends when the test calls this and not when the screenshot is ready.
        sheetReturn = std::move(onDone);
        kestrune::ShareUtils::NativeShareWithScreenshot(title, message, camera_,
                                                        std::move(onTextureCreate), nullptr);
    }

    std::vector<bool> activations;
    std::vector<std::string> titles;
    std::vector<std::string> messages;
    // Empty until a share has reached the sheet. Calling an empty std::function throws, so tests
    // first make sure that a share has started.
    std::function<void(const std::string&)> sheetReturn;

private:
    engine::Transform* parent_;
    engine::Camera* camera_;
};

// Writes each request down as text in call order, with its argument: drop id 9 becomes
// "user.hackDrops 9". One comparison of the list then checks which requests went out, their order
// and that there were no others.
class RecordingShareRequests : public kestrune::IShareRequests {
public:
    void QuestWeekShareRequest() override { calls.push_back("questWeek.share"); }
    void UserHackDropsRequest(std::int32_t dropId) override {
        calls.push_back("user.hackDrops " + std::to_string(dropId));
    }
    std::vector<std::string> calls;
};

// Flat colours let a test recognise a picture in the render from single pixels.
const Color kCard = Color::red();
const Color kLeft = Color::green();
const Color kRight = Color::blue();

// Builds the share scene beside the windows of the base fixture: a second canvas with its own
// camera, and a controller wired to the recording sheet and requests.
class ShareWindowsTest : public SmallWindowsTest {
public:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        cameraObject = engine::GameObject::Create("ShareCamera");
        camera = cameraObject->AddComponent<engine::Camera>().get();
        // Pixels that nothing covers stay black, which lets a test tell the layout's own
        // background from an empty render.
        camera->SetBackgroundColor(Color::black());
        shareCanvas = MakeCanvas("ShareCanvas");
        auto* canvasComponent = shareCanvas->GetComponent<engine::Canvas>();
        canvasComponent->SetWorldCamera(camera);
        // In this mode the canvas is drawn by its world camera, so the windows placed under it end
        // up in that camera's picture.
        canvasComponent->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);

        windows = std::make_shared<ManagerShareWindows>(*manager);
        sheet = std::make_shared<TestShareSheet>(shareCanvas->transform(), camera);
        requests = std::make_shared<RecordingShareRequests>();
        share = std::make_shared<kestrune::ShareController>(player, windows, sheet, requests,
                                                            nullptr, nullptr);
        // The picture is put in place beforehand, so the card needs no download. 4 x 6 has the
        // same 2:3 proportions as the 600 x 900 card, so the flat colour can fill it without bars.
        Seed("chars/hero.jpg", 4, 6, kCard);
        card.Id = "card-1";
        card.LibId = 10;
    }
    void TearDown() override {
        // Released in the reverse order of SetUp and before the base fixture takes its own parts
        // down, since the controller's windows adapter refers to the manager.
        share.reset();
        cameraObject.reset();
        SmallWindowsTest::TearDown();
    }

    std::shared_ptr<kestrune::Drops> Diamonds(int count) {
        auto drops = std::make_shared<kestrune::Drops>();
        drops->Currency1 = std::make_shared<kestrune::Currency1DropItem>(count);
        return drops;
    }
    // The share window shown under the share canvas, or null.
    engine::GameObject* ShownShare(const std::string& name) const {
        engine::Transform* found = shareCanvas->transform()->Find(name);
        // An object that is still found but no longer alive counts as not shown.
        return found != nullptr && found->gameObject()->IsAlive() ? found->gameObject() : nullptr;
    }
    // Completions are counted rather than flagged, so a callback that came twice would show as 2.
    void ShareCard(std::shared_ptr<kestrune::Drops> drops) {
        share->ShareCharacterDone(card, "chars/hero.jpg", std::move(drops), "collection",
                                  [this] { ++done; });
    }
    // Compares each colour channel and ignores alpha. The tolerance of 0.02 is about 5 steps of
    // 255, room for rounding in rendering and encoding.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f &&
               std::abs(a.b - b.b) < 0.02f;
    }

    std::shared_ptr<engine::GameObject> cameraObject;
    // Points into cameraObject, which owns it, so it is invalid once that is reset.
    engine::Camera* camera = nullptr;
    engine::GameObject* shareCanvas = nullptr;
    std::shared_ptr<ManagerShareWindows> windows;
    std::shared_ptr<TestShareSheet> sheet;
    std::shared_ptr<RecordingShareRequests> requests;
    std::shared_ptr<kestrune::ShareController> share;
    kestrune::CharactersData::Character card;
    int done = 0;
};

TEST_F(ShareWindowsTest, TheOneCardShareRendersTheCardWhereTheLayoutPutsItAndSharesItsMessage) {
    ShareCard(Diamonds(5));
    RunFrames(3);
    ASSERT_NE(ShownShare("ShareOne"), nullptr);
    EXPECT_EQ(TextAt("ShareCanvas/ShareOne/Title"), "windows.shareOneCharacter.title");
    EXPECT_EQ(sheet->activations, (std::vector<bool>{true}));
    // No dim layer for a share picture.
    EXPECT_FALSE(content->hider->Image()->enabled());
    // The share waits half a second after the picture came in.
    RunFor(0.4);
    EXPECT_TRUE(sheet->messages.empty());
    // 0.4 s is short of the half second and 0.4 + 0.15 = 0.55 s is just past it, so the two checks
    // bracket the delay from both sides.
    RunFor(0.15);
    ASSERT_EQ(sheet->messages.size(), 1u);
    EXPECT_EQ(sheet->titles[0], "windows.shareOneCharacter.share.title");
    // The text here is the localisation key itself. It holds no "|", so there is one alternative
    // and the message does not depend on the random choice.
    EXPECT_EQ(sheet->messages[0],
              "windows.shareOneCharacter.share.message\nhttps://battle.example");

    // The picture has to be rendered and written before the file is opened.
    RunFrames(3);
    std::ifstream file(persistentPath() / kestrune::ShareUtils::FileName, std::ios::binary);
    // The empty braces become the end-of-stream iterator, so the whole file is read; the binary
    // flag keeps its bytes unchanged.
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    engine::Texture2D picture(0, 0);
    ASSERT_TRUE(picture.LoadImage(bytes));
    // The pixel positions below hold for this size alone: a centre of 531, 708 belongs to a
    // picture of 1062 x 1416.
    ASSERT_EQ(picture.width(), kestrune::ShareUtils::_shareWidth);
    // The card (600 x 900, 40 below the centre of 531, 708) shows its picture; around it the
    // layout's background, not the camera's black.
    const int cx = 531;
    const int cy = 708 - 40;
    // The card covers x from 231 to 831 and y from 218 to 1118, with y growing upwards. Besides
    // its centre, the points lie 10 pixels inside the top left corner, 241, 1108, and the bottom
    // right one, 821, 228, so a card that is shifted or too small fails.
    for (const auto& [x, y] : {std::pair{cx, cy}, std::pair{cx - 290, cy + 440},
                               std::pair{cx + 290, cy - 440}}) {
        EXPECT_TRUE(Near(picture.GetPixel(x, y), kCard)) << x << "," << y;
    }
    // 10 pixels beyond the left edge, 10 above the top edge, and near the picture's own corner. A
    // card drawn too large would reach the first two.
    for (const auto& [x, y] : {std::pair{cx - 310, cy}, std::pair{cx, cy + 460},
                               std::pair{10, 10}}) {
        const Color pixel = picture.GetPixel(x, y);
        EXPECT_FALSE(Near(pixel, kCard)) << x << "," << y;
        EXPECT_FALSE(Near(pixel, Color::black())) << x << "," << y;
    }

    // The loader shows the same picture and the reward.
    RunFor(0.3);
    ShareLoader* loader = ShownWindow<ShareLoader>("ShareLoader");
    ASSERT_NE(loader, nullptr);
    auto* shown = testsupport::FindByPath(Path("ShareLoader", "Picture"))
                      ->GetComponent<engine::Image>();
    ASSERT_NE(shown->sprite(), nullptr);
    // Read at the same position as in the file: the loader gets the full render, not the card's
    // source picture.
    EXPECT_TRUE(Near(shown->sprite()->texture()->GetPixel(cx, cy), kCard));
    EXPECT_EQ(TextAt(Path("ShareLoader", "Title")), "windows.loader.title");
    EXPECT_EQ(TextAt(Path("ShareLoader", "UiDrop/Count")), "+5");
    EXPECT_TRUE(testsupport::FindByPath(Path("ShareLoader", "UiDrop"))->activeSelf());

    // The sheet returns with a chosen app: the share window goes at once and reports it; the
    // loader stays one more second.
    sheet->sheetReturn("com.chat");
    EXPECT_EQ(sheet->activations, (std::vector<bool>{true, false}));
    EXPECT_EQ(done, 1);
    // Both requests wait for the sheet to return with an app. A one-card share asks for drop 9, a
    // battle share for drop 10.
    EXPECT_EQ(requests->calls,
              (std::vector<std::string>{"questWeek.share", "user.hackDrops 9"}));
    RunFrames(1);
    EXPECT_EQ(ShownShare("ShareOne"), nullptr);
    RunFor(0.9);
    EXPECT_NE(Shown("ShareLoader"), nullptr);
    // 0.9 s was still inside the extra second; 1.3 s leaves time for the hide animation too.
    RunFor(0.4);
    EXPECT_EQ(Shown("ShareLoader"), nullptr);
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
}

// A reward of coins alone shows as coins: the drops' crystals are there too, at 0.
TEST_F(ShareWindowsTest, TheLoaderShowsACoinsReward) {
    auto coins = std::make_shared<kestrune::Drops>();
    coins->Currency2 = std::make_shared<kestrune::Currency2DropItem>(200);
    ShareCard(coins);
    RunFrames(3);
    RunFor(0.55);
    ASSERT_EQ(sheet->messages.size(), 1u);
    RunFor(0.3);
    ASSERT_NE(Shown("ShareLoader"), nullptr);
    // The count comes from the currency that has one. Taking the crystals without looking at their
    // amount would show "+0".
    EXPECT_EQ(TextAt(Path("ShareLoader", "UiDrop/Count")), "+200");
    EXPECT_TRUE(testsupport::FindByPath(Path("ShareLoader", "UiDrop"))->activeSelf());
}

TEST_F(ShareWindowsTest, ACancelledShareReportsNoAppAndEarnsNothing) {
    ShareCard(nullptr);
    RunFrames(3);
    RunFor(0.6);
    ASSERT_TRUE(sheet->sheetReturn);
    // The loader has just come in: the sheet returns during its show animation.
    RunFrames(3);
    // Without a reward the loader shows only the picture.
    ASSERT_NE(Shown("ShareLoader"), nullptr);
    EXPECT_FALSE(testsupport::FindByPath(Path("ShareLoader", "Title"))->activeSelf());
    EXPECT_FALSE(testsupport::FindByPath(Path("ShareLoader", "UiDrop"))->activeSelf());

    // An empty app name stands for a cancelled share: the completion still comes, once, but no
    // request goes out.
    sheet->sheetReturn("");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(requests->calls.empty());
    // It hides all the same once it has shown.
    RunFor(0.9);
    EXPECT_NE(Shown("ShareLoader"), nullptr);
    // 1.5 s after the return in all, enough for the show animation to finish, the extra second to
    // pass and the loader to hide.
    RunFor(0.6);
    EXPECT_EQ(ShownShare("ShareOne"), nullptr);
    EXPECT_EQ(Shown("ShareLoader"), nullptr);
}

TEST_F(ShareWindowsTest, AShareWindowClosedBeforeTheSheetReturnsPassesNothingOn) {
    struct Case {
        const char* name;
        double closeAfter;  // seconds after the window loaded
        bool shareStarts;
    };
    // The share starts half a second after the picture came in. Closing at 0.2 s falls before
    // that, so the sheet must not open; at 0.7 s it is already open and one message has been
    // recorded.
    for (const Case& c : {Case{"during the delay", 0.2, false}, Case{"sheet open", 0.7, true}}) {
        SCOPED_TRACE(c.name);
        // Both rounds use the same fixture, so what the last one recorded is cleared. The request
        // list is left alone because it has to stay empty through both.
        sheet->messages.clear();
        sheet->sheetReturn = nullptr;
        done = 0;
        ShareCard(Diamonds(5));
        RunFrames(3);
        RunFor(c.closeAfter);
        // As the back key does while it is the top window.
        ShownShare("ShareOne")->GetComponent<kestrune::ui::ShareOneCharacter>()->GoBack();
        // Runs well past the half second, to 1.2 s in the first case, so a delayed share that
        // outlived its window would show up in the messages.
        RunFor(1.0);
        EXPECT_EQ(ShownShare("ShareOne"), nullptr);
        EXPECT_EQ(sheet->messages.size(), c.shareStarts ? 1u : 0u);
        // There is a callback just in the case where the sheet opened. Coming back with an app
        // after the window has closed must neither complete the share nor earn the reward.
        if (sheet->sheetReturn) sheet->sheetReturn("com.chat");
        RunFor(1.5);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(requests->calls.empty());
        // The loader goes all the same.
        EXPECT_EQ(Shown("ShareLoader"), nullptr);
        EXPECT_EQ(manager->CurrentWindow(), nullptr);
    }
}

TEST_F(ShareWindowsTest, ABattleShareStartsFromTheRightPictureAndDrawsBoth) {
    // 2 x 3 matches the proportions of the 480 x 720 card. Nothing is seeded for the left picture,
    // so a window that waited for both would never start the share.
    Seed("chars/right.jpg", 2, 3, kRight);
    kestrune::ResponseChar left;
    left.id = "left";
    left.currentGeneration.image = "chars/left.jpg";
    kestrune::ResponseChar right;
    right.id = "right";
    right.currentGeneration.image = "chars/right.jpg";

    // The left picture never arrives (its download fails); the right one is in the cache.
    share->ShareBattleDone("battle-1", left, right, nullptr, "battle", [this] { ++done; });
    RunFrames(3);
    ASSERT_NE(ShownShare("ShareConfrontation"), nullptr);
    EXPECT_EQ(TextAt("ShareCanvas/ShareConfrontation/Title"), "windows.shareConfrontation.title");
    // The same half-second delay as for one card, here counted from the arrival of the right
    // picture.
    RunFor(0.55);
    ASSERT_EQ(sheet->messages.size(), 1u);
    EXPECT_EQ(sheet->titles[0], "windows.shareConfrontation.share.title");
    EXPECT_EQ(sheet->messages[0], "windows.shareConfrontation.share.message\nhttps://one.example");
    RunFrames(3);
    ShareLoader* loader = ShownWindow<ShareLoader>("ShareLoader");
    ASSERT_NE(loader, nullptr);
    const auto texture = testsupport::FindByPath(Path("ShareLoader", "Picture"))
                             ->GetComponent<engine::Image>()
                             ->sprite()
                             ->texture();
    // The right card (480 x 720, 260 right of the centre) shows its picture, the left not.
    EXPECT_TRUE(Near(texture->GetPixel(531 + 260, 708 - 40), kRight));
    // The cards are centred at x 791 and 271 and are 480 wide, so they cover 551 to 1031 and 31 to
    // 511 without overlapping. Neither sample can hit the other card.
    EXPECT_FALSE(Near(texture->GetPixel(531 - 260, 708 - 40), kRight));

    sheet->sheetReturn("com.mail");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(requests->calls,
              (std::vector<std::string>{"questWeek.share", "user.hackDrops 10"}));
}

TEST_F(ShareWindowsTest, HidingTheShareLoaderWithoutOneDoesNothing) {
    // No share has started, so there is no loader to find, and the call has to cope with that.
    EXPECT_NO_THROW(manager->HideShareLoader());
    RunFrames(2);
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
}

TEST(ShareMessage, TheMessageIsOneAlternativeThenTheLink) {
    using kestrune::ui::ShareMessage;
    EXPECT_EQ(ShareMessage::Build("Look at my card", "https://x"), "Look at my card\nhttps://x");
    // Each bar splits and empty parts are kept, so three bars give four alternatives. Dropping the
    // empty ones would change how often each text is chosen.
    EXPECT_EQ(ShareMessage::Alternatives("a||b|"), (std::vector<std::string>{"a", "", "b", ""}));
    // Empty text still gives one alternative, so Build has something to choose from.
    EXPECT_EQ(ShareMessage::Alternatives(""), (std::vector<std::string>{""}));
    std::vector<std::string> seen;
    // The choice is random, so it is drawn many times. With even odds, 200 draws miss one of the
    // two texts with a chance of 2 in 2^200, too small to make the test unsteady.
    for (int i = 0; i < 200; ++i) {
        const std::string message = ShareMessage::Build("one|two", "L");
        ASSERT_TRUE(message == "one\nL" || message == "two\nL") << message;
        if (std::find(seen.begin(), seen.end(), message) == seen.end()) seen.push_back(message);
    }
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace uitest

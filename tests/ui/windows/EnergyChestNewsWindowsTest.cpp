/*
 * Checks the energy purchase, the energy restore notice, the chest shortcut and the news window.
 * Most tests run one window through a table of ways to leave it and compare the callbacks, the
 * money and the logged pop-up events after each. The fixture supplies a shop page and a recorder
 * for the "not enough" windows, so a test sees where a window sends the player without the real
 * screens. Each pass has to close its window and settle before the next one opens.
 */
#include "SmallWindowsScene.h"

#include "content/library/NewsLibItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "player/EnergyController.h"
#include "player/MoneyController.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/Screen.h"
#include "ui/framework/ScreensManager.h"
#include "ui/rewards/UiPrice.h"
#include "ui/windows/EnergyBuyWindow.h"
#include "ui/windows/INotEnoughWindows.h"
#include "ui/windows/NewsWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::EnergyBuyWindow;

// How a window is left: a path to click below the window, the back key or the dim layer.
struct Leave {
    // Shown by SCOPED_TRACE, to tell which way out failed.
    const char* name;
    // Takes the fixture as an argument because these values are made outside any test and can hold
    // no fixture of their own.
    std::function<void(GeneralWindowsTest&, const std::string& window)> act;
};

// The lambda copies the pointer, not the text, so `below` has to be a string that lives long
// enough, such as the literals passed here.
Leave ClickOn(const char* name, const char* below) {
    return {name, [below](GeneralWindowsTest& t, const std::string& window) {
                EXPECT_TRUE(t.Click(t.Path(window, below)));
            }};
}
const Leave kBack{"back", [](GeneralWindowsTest& t, const std::string&) { t.Back(); }};
const Leave kDimLayer{"dim layer",
                      [](GeneralWindowsTest& t, const std::string&) { t.TapDimLayer(); }};

// A real screen for the screens manager that also records each preload request, so the tests can
// see what the shop was asked to show.
class ShopPage : public kestrune::ui::Screen, public kestrune::ui::IShopScreen {
public:
    void Preload(kestrune::PaymantPlace place,
                 kestrune::ui::ShopAssortmentType assortmentType) override {
        preloads.emplace_back(place, assortmentType);
    }
    std::vector<std::pair<kestrune::PaymantPlace, kestrune::ui::ShopAssortmentType>> preloads;
};

// Notes which currency was short and opens nothing. The callback it receives is never run.
class RecordingNotEnough : public kestrune::ui::INotEnoughWindows {
public:
    void ShowNotEnoughDiamonds(kestrune::ui::ScreensManager*,
                               kestrune::ui::Window::Action) override {
        shown.push_back("diamonds");
    }
    void ShowNotEnoughCoins(kestrune::ui::ScreensManager*, kestrune::ui::Window::Action) override {
        shown.push_back("coins");
    }
    std::vector<std::string> shown;
};

// Builds a screens manager with the shop as its one assigned screen, and collects what the energy
// window reports.
class EnergyChestNewsWindowsTest : public SmallWindowsTest {
public:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        engine::GameObject* page = MakeRect(canvas, "Shop", {1080.0f, 1920.0f});
        page->SetActive(false);
        shopPage = page->AddComponent<ShopPage>().get();
        kestrune::ui::GameContentScreens content;
        // The page has to exist before the manager is built from this content, and the manager
        // before the page's Init, which takes it as an argument.
        content.Shop = shopPage;
        screens = std::make_shared<kestrune::ui::ScreensManager>(content);
        shopPage->Init(screens.get(), nullptr, nullptr, nullptr);
        manager->Services().notEnoughWindows = &notEnough;
    }
    void TearDown() override {
        // Clears the pointer to the recorder and releases the screens before the base TearDown
        // runs, the reverse of SetUp.
        manager->Services().notEnoughWindows = nullptr;
        screens.reset();
        SmallWindowsTest::TearDown();
    }

    // Opens the energy purchase; its reports go to `reports` as "bought,ads".
    void OpenEnergyBuy() {
        manager->ShowEnergyBuy(energy, screens.get(), [this](bool bought, bool ads) {
            // Written as text so that a whole list of reports can be compared in one check.
            reports.push_back(std::string(bought ? "true" : "false") + "," +
                              (ads ? "true" : "false"));
        });
        Settle();
    }
    // Gives null when the window is not shown, which the tests use to see whether it is still
    // open.
    EnergyBuyWindow* EnergyBuy() const { return ShownWindow<EnergyBuyWindow>("EnergyBuy"); }
    std::string PriceShown() { return TextAt(Path("EnergyBuy", "BuyBtn/Graphic/UiPrice/Count")); }

    ShopPage* shopPage = nullptr;
    std::shared_ptr<kestrune::ui::ScreensManager> screens;
    RecordingNotEnough notEnough;
    std::vector<std::string> reports;
};

// With 3 of 10 energy, 7 points are missing, and 7 times 2 makes 14. The last case has 13
// diamonds, one too few, so the button is locked.
TEST_F(EnergyChestNewsWindowsTest, TheEnergyPurchaseAsksThePricePerMissingPoint) {
    struct Case {
        int energy;
        int diamonds;
        const char* price;
        bool canPay;
    };
    // 3 of 10 at 2 a point; at full energy the price is 0.
    for (const Case& c : {Case{3, 100, "14", true}, Case{10, 0, "0", true},
                          Case{3, 13, "14", false}}) {
        SCOPED_TRACE(c.energy);
        SCOPED_TRACE(c.diamonds);
        SetEnergy(c.energy);
        SetDiamonds(c.diamonds);
        OpenEnergyBuy();
        ASSERT_NE(EnergyBuy(), nullptr);
        EXPECT_EQ(TextAt(Path("EnergyBuy", "Title")), "windows.energyBuy.title");
        EXPECT_EQ(TextAt(Path("EnergyBuy", "Description")), "windows.energyBuy.description");
        EXPECT_EQ(TextAt(Path("EnergyBuy", "CancelBtn")), "shared.buttons.cancel");
        EXPECT_EQ(TextAt(Path("EnergyBuy", "CountContent/CurrentCount")),
                  std::to_string(c.energy));
        EXPECT_EQ(TextAt(Path("EnergyBuy", "CountContent/MaxCount")), "10");
        EXPECT_EQ(PriceShown(), c.price);
        // The price the window works with has to agree with the one it prints.
        EXPECT_EQ(EnergyBuy()->CurrentPrice().Currency1.value, std::stoi(c.price));
        EXPECT_FALSE(testsupport::FindByPath(Path("EnergyBuy", "AdvBtn"))->activeSelf());
        auto* buy = testsupport::FindByPath(Path("EnergyBuy", "BuyBtn"))
                        ->GetComponent<kestrune::ui::PriceBtn>();
        // A price of 0 can be paid with 0 diamonds, so full energy leaves the button unlocked.
        EXPECT_EQ(buy->IsLocked(), !c.canPay);
        // The light is on just when the price can be paid.
        EXPECT_EQ(testsupport::FindByPath(Path("EnergyBuy", "Light"))->activeSelf(), c.canPay);
        Back();
        Settle();
    }
}

// All four ways out give one report of "false,false" and one close event, and the 100 diamonds
// stay as they were.
TEST_F(EnergyChestNewsWindowsTest, ClosingTheEnergyPurchaseReportsNoPurchaseAndLogsTheClose) {
    SetEnergy(3);
    SetDiamonds(100);
    for (const Leave& leave : {ClickOn("close", "CloseBtn"), ClickOn("cancel", "CancelBtn"),
                               kBack, kDimLayer}) {
        SCOPED_TRACE(leave.name);
        events.clear();
        reports.clear();
        OpenEnergyBuy();
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:noenergy"}));
        leave.act(*this, "EnergyBuy");
        Settle();
        EXPECT_EQ(Shown("EnergyBuy"), nullptr);
        EXPECT_EQ(reports, (std::vector<std::string>{"false,false"}));
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:noenergy", "close:noenergy"}));
    }
    EXPECT_EQ(money->GetCount("currency1"), 100);
}

TEST_F(EnergyChestNewsWindowsTest, ABuyPaysAtOnceAndWaitsForTheServerWithoutASecondPurchase) {
    SetEnergy(3);
    SetDiamonds(100);
    OpenEnergyBuy();
    EXPECT_TRUE(Click(Path("EnergyBuy", "BuyBtn")));
    Settle();
    // Spent locally at once; the window stays until the server answers.
    EXPECT_EQ(money->GetCount("currency1"), 86);
    ASSERT_NE(EnergyBuy(), nullptr);
    // While the answer is awaited neither button reacts. A second purchase would bring 86 down to
    // 72, and a close would show up in the reports.
    EXPECT_TRUE(Click(Path("EnergyBuy", "BuyBtn")));
    EXPECT_TRUE(Click(Path("EnergyBuy", "CloseBtn")));
    Settle();
    EXPECT_EQ(money->GetCount("currency1"), 86);
    ASSERT_NE(EnergyBuy(), nullptr);
    EXPECT_TRUE(reports.empty());
    // Without listeners only the dim layer and the back key close it.
    TapDimLayer();
    Settle();
    EXPECT_EQ(Shown("EnergyBuy"), nullptr);
    // The diamonds are spent, but no answer has arrived, so this close gives the same report as
    // one without a purchase.
    EXPECT_EQ(reports, (std::vector<std::string>{"false,false"}));
}

// The button was unlocked at 100 diamonds, so the tap itself has to check the money again. With 1
// diamond against a price of 14 nothing is spent, the matching notice is asked for and the
// purchase window stays.
TEST_F(EnergyChestNewsWindowsTest, MoneyThatWentMeanwhileOpensTheNotEnoughWindowOfThatCurrency) {
    SetEnergy(3);
    SetDiamonds(100);
    OpenEnergyBuy();
    SetDiamonds(1);
    EXPECT_TRUE(Click(Path("EnergyBuy", "BuyBtn")));
    Settle();
    EXPECT_EQ(notEnough.shown, (std::vector<std::string>{"diamonds"}));
    EXPECT_EQ(money->GetCount("currency1"), 1);
    ASSERT_NE(EnergyBuy(), nullptr);
}

// The callback must run once for each opening, even when a second close request comes during the
// animation.
TEST_F(EnergyChestNewsWindowsTest, TheRestoreNoticeShowsTheMaximumAndReportsItsCloseOnce) {
    for (const Leave& leave : {ClickOn("close", "CloseBtn"), ClickOn("cancel", "CancelBtn"),
                               kBack, kDimLayer}) {
        SCOPED_TRACE(leave.name);
        int closed = 0;
        manager->ShowEnergyRestore(energy, [&] { ++closed; });
        Settle();
        EXPECT_EQ(TextAt(Path("EnergyRestore", "Title")), "windows.energyRestore.title");
        EXPECT_EQ(TextAt(Path("EnergyRestore", "Description")),
                  "windows.energyRestore.description");
        EXPECT_EQ(TextAt(Path("EnergyRestore", "CancelBtn")), "windows.energyRestore.closeBtn");
        EXPECT_EQ(TextAt(Path("EnergyRestore", "MaxCount")), "10");
        leave.act(*this, "EnergyRestore");
        Back();  // a second close during the hide animation changes nothing
        Settle();
        EXPECT_EQ(Shown("EnergyRestore"), nullptr);
        EXPECT_EQ(closed, 1);
    }
    // This notice logs neither its opening nor its close.
    EXPECT_TRUE(PopUps().empty());
}

// Only the shop button runs the callback, preloads the chests and switches the screen. The other
// three ways out leave all of that undone.
TEST_F(EnergyChestNewsWindowsTest, TheChestShortcutOpensTheShopsChestsOrJustCloses) {
    struct Case {
        Leave leave;
        int shopClicks;
    };
    for (const Case& c : {Case{ClickOn("shop", "ShopBtn"), 1}, Case{ClickOn("close", "CloseBtn"), 0},
                          Case{kBack, 0}, Case{kDimLayer, 0}}) {
        SCOPED_TRACE(c.leave.name);
        // Emptied on each pass, so the size checked below counts the requests of this pass alone.
        shopPage->preloads.clear();
        int shopClicks = 0;
        manager->ShowChestBuy(screens.get(), [&] { ++shopClicks; });
        Settle();
        EXPECT_EQ(TextAt(Path("ChestBuy", "Title")), "windows.chestBuy.title");
        EXPECT_EQ(TextAt(Path("ChestBuy", "Description")), "windows.chestBuy.description");
        EXPECT_EQ(TextAt(Path("ChestBuy", "ShopBtn")), "windows.chestBuy.shopBtn");
        EXPECT_EQ(TextAt(Path("ChestBuy", "CloseBtn")), "windows.chestBuy.closeBtn");
        c.leave.act(*this, "ChestBuy");
        Settle();
        EXPECT_EQ(Shown("ChestBuy"), nullptr);
        EXPECT_EQ(shopClicks, c.shopClicks);
        // Has to be an ASSERT, because the lines below index into the list.
        ASSERT_EQ(shopPage->preloads.size(), static_cast<std::size_t>(c.shopClicks));
        if (c.shopClicks > 0) {
            EXPECT_EQ(shopPage->preloads[0].first, kestrune::PaymantPlace::Manual);
            EXPECT_EQ(shopPage->preloads[0].second, kestrune::ui::ShopAssortmentType::Chests);
            EXPECT_EQ(screens->CurrentScreen(), shopPage);
        }
    }
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(EnergyChestNewsWindowsTest, ANewsShowsItsRecordWithoutMarksAndCallsBackAfterItHasGone) {
    // Stores a plain green picture under the path used by the record, so a green pixel proves that
    // this image reached the window.
    Seed("news/a.jpg", 4, 2, engine::Color::green());
    auto news = std::make_shared<kestrune::NewsLibItem>();
    news->id = 7;
    news->titlePopup = "Big news";
    // Three marks go and the rest stays, including the space before the last one, which gives
    // "Level up !".
    news->text = "{X}Level{X} up {X}!";
    news->newsImage = "news/a.jpg";
    struct Case {
        Leave leave;
        int callbacks;
    };
    for (const Case& c : {Case{ClickOn("ok", "OkBtn"), 1}, Case{ClickOn("close", "CloseBtn"), 1},
                          Case{kBack, 1}, Case{kDimLayer, 1}}) {
        SCOPED_TRACE(c.leave.name);
        int callbacks = 0;
        manager->ShowNewsWindow(news, false, [&] { ++callbacks; });
        Settle();
        EXPECT_EQ(TextAt(Path("NewsWindow", "Title")), "Big news");
        EXPECT_EQ(TextAt(Path("NewsWindow", "Description")), "Level up !");
        EXPECT_EQ(TextAt(Path("NewsWindow", "OkBtn")), "windows.news.okBtn");
        const auto picture = testsupport::FindByPath(Path("NewsWindow", "ImageNews"))
                                  ->GetComponent<engine::Image>()
                                  ->sprite();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->texture()->GetPixel(1, 1), engine::Color::green());
        c.leave.act(*this, "NewsWindow");
        // Leaving only starts the close. The callback comes once the window has gone, whichever
        // way was taken.
        EXPECT_EQ(callbacks, 0);
        Settle();
        EXPECT_EQ(Shown("NewsWindow"), nullptr);
        EXPECT_EQ(callbacks, c.callbacks);
    }
    EXPECT_TRUE(PopUps().empty());
}

// Needs no scene, because WithoutMarks is static and works on text alone.
TEST(NewsWindowText, EveryMarkIsRemovedAndTheRestStays) {
    using kestrune::ui::NewsWindow;
    struct Case {
        const char* text;
        const char* shown;
    };
    // The mark has to match exactly: a small x or a missing brace stays in the text. In "{{X}}"
    // the inner mark goes and the outer braces remain as "{}"; a text made only of marks becomes
    // empty.
    for (const Case& c : {Case{"plain", "plain"}, Case{"a{X}b", "ab"}, Case{"{X}{X}", ""},
                          Case{"{x} {X", "{x} {X"}, Case{"{{X}}", "{}"}}) {
        EXPECT_EQ(NewsWindow::WithoutMarks(c.text), c.shown) << c.text;
    }
}

}  // namespace
}  // namespace uitest

/*
 * Tests the news tab without a screens manager, along with the function that shortens the text of
 * its rows. The fixture calls Load, BeforeShow and Show in that order on fake news and then lets
 * time run. On a first visit the tab slides in, the unseen rows open one after another from the
 * last to the first, and then the tab is ready and the news count as seen.
 */
#include "EventsFakes.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/bets/NewsContent.h"
#include "ui/bets/NewsItem.h"
#include "ui/framework/InfiniteScroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::NewsContent;
using kestrune::ui::NewsItem;

TEST(NewsItemShortDescription, CutsAtTheMarkerOrAtFortySevenUnits) {
    const std::string forty7(47, 'a');
    struct Case {
        std::string text;
        std::string expected;
    };
    // The first marker cuts the text wherever it stands before the limit, even at the start.
    // Without a marker 47 units stay whole and the 48th brings the dots. The Cyrillic text has 49
    // bytes but 48 units, a two-byte letter and 47 x's, so it loses one x; counting bytes would
    // leave 45 x's instead of 46.
    const std::vector<Case> cases = {
        {"0123456789{X}rest", "0123456789..."},
        {"{X}everything", "..."},
        {"short", "short"},
        {forty7, forty7},
        {forty7 + "b", forty7 + "..."},
        // Cyrillic letters are one unit each, two bytes each in UTF-8.
        {std::string(49, 'x').replace(0, 2, "\xD0\x96"), "\xD0\x96" + std::string(46, 'x') + "..."},
        {"before {X} and {X} again", "before ..."}};
    for (const Case& c : cases) {
        EXPECT_EQ(NewsItem::GetShortDescription(c.text), c.expected) << c.text;
    }
}

class NewsContentTest : public EventsViewsTest {
protected:
    void SetUp() override {
        EventsViewsTest::SetUp();
        page = Create("Events");
        tab = page->transform()->Find("NewsContent")->gameObject()->GetComponent<NewsContent>();
        tab->Init(&windows, news);
    }
    void Show(double seconds) {
        tab->Load();
        tab->BeforeShow(0.0f);
        tab->Show();
        RunFor(seconds);
    }
    std::vector<NewsItem*> Rows() const {
        std::vector<NewsItem*> rows;
        for (const auto& rect : tab->Scroll()->Rects()) {
            rows.push_back(rect->gameObject()->GetComponent<NewsItem>());
        }
        return rows;
    }

    engine::GameObject* page = nullptr;
    NewsContent* tab = nullptr;
    std::shared_ptr<FakeNews> news = std::make_shared<FakeNews>();
    RecordingWindows windows;
};

TEST_F(NewsContentTest, UnseenNewsSlideInLastFilledFirstAndThenCountAsSeen) {
    news->Add(1, "one", "first");
    news->Add(2, "two", "second");
    news->Add(3, "three", "third");
    news->Add(2, "again", "a repeated id");
    // The fine step lets the checks fall between the openings of single rows: they come about
    // 0.43, 0.56 and 0.69 s after Show, with one more row active each time.
    SetStep(0.01f);
    Show(0.27);
    ASSERT_EQ(tab->Items().size(), 3u);
    // At the end of the slide-in all three wait, collapsed and hidden.
    for (NewsItem* row : Rows()) EXPECT_FALSE(row->gameObject()->activeSelf());
    RunFor(0.16);
    EXPECT_TRUE(Rows()[2]->gameObject()->activeSelf());
    EXPECT_FALSE(Rows()[1]->gameObject()->activeSelf());
    RunFor(0.13);
    EXPECT_TRUE(Rows()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(Rows()[0]->gameObject()->activeSelf());
    RunFor(0.13);
    EXPECT_TRUE(Rows()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(tab->IsReadyForInteraction);
    RunFor(0.3);
    EXPECT_TRUE(tab->IsReadyForInteraction);
    EXPECT_EQ(news->shown, (std::set<std::int32_t>{1, 2, 3}));

    // The next visit draws them with the seen border.
    tab->Clear();
    // Half a second is enough now, because no unseen row has to open.
    Show(0.5);
    for (NewsItem* row : Rows()) EXPECT_FALSE(row->IsNew());
    EXPECT_TRUE(tab->IsReadyForInteraction);
}

TEST_F(NewsContentTest, WithoutNewsTheTabIsReadyAfterItsSlideIn) {
    Show(0.3);
    EXPECT_TRUE(tab->IsReadyForInteraction);
    EXPECT_TRUE(tab->Items().empty());
}

TEST_F(NewsContentTest, ATapOpensTheNewsWindowWithoutTheCompletionAndChangesNothing) {
    news->Add(4, "four", "a text");
    Show(1.0);
    const std::string row = "Canvas/Events/NewsContent/List/Content/0/Content/";
    EXPECT_EQ(TextAt(row + "Title"), "four");
    ASSERT_TRUE(Click(row + "Btn"));
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"News:4:view"}));
    // The row keeps its new look for the rest of this visit; the seen border comes with the next
    // one.
    EXPECT_TRUE(Rows()[0]->IsNew());
    EXPECT_EQ(tab->Items().size(), 1u);
}

}  // namespace
}  // namespace uitest

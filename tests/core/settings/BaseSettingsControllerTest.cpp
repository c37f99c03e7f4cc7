/*
 * Checks change notification in the settings base class through a small subclass that holds four
 * switches. A setter that really changes its switch calls CallOnChanged, which runs the callbacks
 * subscribed through OnChanged. The callbacks take no value, so a subscriber has to read the
 * switches itself.
 */
#include "core/settings/BaseSettingsController.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using vornhald::Subscription;

// The shape of a game controller: a write of a new value stores it and notifies.
class SwitchSettings final : public vornhald::settings::BaseSettingsController {
public:
    bool IsMusicEnabled() const override { return music_; }
    void SetIsMusicEnabled(bool value) override { Change(music_, value); }
    bool IsSoundsEnabled() const override { return sounds_; }
    void SetIsSoundsEnabled(bool value) override { Change(sounds_, value); }
    bool IsVibrationsEnabled() const override { return vibrations_; }
    void SetIsVibrationsEnabled(bool value) override { Change(vibrations_, value); }
    bool IsParallaxEnabled() const override { return parallax_; }
    void SetIsParallaxEnabled(bool value) override { Change(parallax_, value); }

    using BaseSettingsController::CallOnChanged;

private:
    // Writing the value already held returns early and notifies nobody. The store comes before the
    // call, so a callback that reads the switch sees the new value.
    void Change(bool& target, bool value) {
        if (target == value) return;
        target = value;
        CallOnChanged();
    }

    // The switches start on, so the first write to one has to be false to count as a change.
    bool music_ = true;
    bool sounds_ = true;
    bool vibrations_ = true;
    bool parallax_ = true;
};

TEST(BaseSettingsControllerTest, CallOnChangedWithoutSubscribersDoesNothing) {
    SwitchSettings settings;
    settings.CallOnChanged();
    EXPECT_FALSE(settings.OnChanged().HasSubscribers());
}

TEST(BaseSettingsControllerTest, ACallbackSubscribedTwiceIsCalledTwiceUntilOneIsRemoved) {
    SwitchSettings settings;
    int calls = 0;
    auto callback = [&] { ++calls; };
    Subscription first = settings.OnChanged().Subscribe(callback);
    Subscription second = settings.OnChanged().Subscribe(callback);
    settings.SetIsMusicEnabled(false);
    EXPECT_EQ(calls, 2);

    // Disposing one subscription leaves the other copy of the same callback in place, so the next
    // change adds one call and 2 becomes 3.
    first.Dispose();
    settings.SetIsSoundsEnabled(false);
    EXPECT_EQ(calls, 3);
    // A repeated Dispose must not take the remaining subscription away; the next change still
    // raises 3 to 4.
    first.Dispose();
    settings.SetIsSoundsEnabled(true);
    EXPECT_EQ(calls, 4);
}

TEST(BaseSettingsControllerTest, SubscribersReadTheSwitchesWhenNotified) {
    SwitchSettings settings;
    std::vector<bool> heard;
    Subscription subscription =
        settings.OnChanged().Subscribe([&] { heard.push_back(settings.IsVibrationsEnabled()); });
    settings.SetIsVibrationsEnabled(false);
    settings.SetIsVibrationsEnabled(false);
    // Three writes give two entries: the repeated false is no change, while this parallax change
    // makes the callback read vibrations again, still false.
    settings.SetIsParallaxEnabled(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

TEST(BaseSettingsControllerTest, SubscriptionsFromOtherThreadsAreAllKept) {
    SwitchSettings settings;
    // The slots exist before the threads start, so each thread assigns its own element and the
    // vector never grows under them.
    std::vector<Subscription> subscriptions(8);
    int calls = 0;
    std::vector<std::thread> threads;
    for (auto& subscription : subscriptions) {
        threads.emplace_back(
            [&] { subscription = settings.OnChanged().Subscribe([&calls] { ++calls; }); });
    }
    // After the joins only this thread runs, so a plain int is enough for the count.
    for (auto& thread : threads) thread.join();
    settings.CallOnChanged();
    EXPECT_EQ(calls, 8);
}

}  // namespace

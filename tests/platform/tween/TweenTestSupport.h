#pragma once

#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tweentest {

// An engine per test with the tween error handler recording what reaches it.
class TweenTest : public testsupport::EngineTest {
protected:
    struct Reported {
        std::string label;
        std::string message;
    };

    void SetUp() override {
        EngineTest::SetUp();
        tween::Tweens::SetErrorHandler([this](const std::string& label, std::exception_ptr error) {
            reported_.push_back({label, MessageOf(error)});
        });
    }

    void TearDown() override {
        tween::Tweens::SetErrorHandler(nullptr);
        EngineTest::TearDown();
    }

    static std::string MessageOf(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            return caught.what();
        } catch (...) {
            return "unknown";
        }
    }

    // A linear tween of `value` towards `end`.
    static std::shared_ptr<tween::Tweener<float>> Drive(float& value, float end, float duration) {
        return tween::Tweens::To<float>([&value] { return value; },
                                        [&value](float next) { value = next; }, end, duration)
            ->SetEase(tween::Ease::Linear);
    }

    // Frames of step() until `done` holds; the number of frames it took (0: held already,
    // -1: not within `limit`).
    template <class Done>
    int FramesUntil(Done&& done, int limit = 1000) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (done()) return frame;
            RunFrames(1);
        }
        return -1;
    }

    const std::vector<Reported>& reported() const { return reported_; }

private:
    std::vector<Reported> reported_;
};

}  // namespace tweentest

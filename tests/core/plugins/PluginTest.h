#pragma once

#include "platform/android/Bridge.h"
#include "platform/android/RecordingBridge.h"
#include "support/EngineFixture.h"
#include "support/FakeAndroidSystem.h"

#include <memory>

namespace testsupport_core {

// An engine for the listener objects, and the desktop's recording bridge installed.
class BridgeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        android::Bridge::Install(bridge);
    }
    void TearDown() override {
        android::Bridge::Install(nullptr);
        EngineTest::TearDown();
    }

    std::shared_ptr<android::RecordingBridge> bridge = std::make_shared<android::RecordingBridge>();
};

// The recording bridge answering as Android does.
class PluginTest : public BridgeTest {
protected:
    testsupport::FakeAndroidSystem androidSystem{*bridge};
};

}  // namespace testsupport_core

#pragma once

#include "platform/engine/core/Script.h"

#include <string>

namespace vornhald::plugins {

// Receives the review plug-in's reports, addressed to its object by name. The game does not act
// on the outcome of a review, so every report is accepted and dropped.
class AndroidStoreReviewListener : public engine::Script {
public:
    static constexpr const char* LISTENER_OBJECT_NAME = "StoreListener";

    AndroidStoreReviewListener() {
        ReceiveMessage("OnRequestReviewFlowComplete",
                       [this](const std::string& info) { OnRequestReviewFlowComplete(info); });
        ReceiveMessage("OnRequestReviewFlowFailure",
                       [this](const std::string& info) { OnRequestReviewFlowFailure(info); });
        ReceiveMessage("OnLaunchReviewFlowComplete",
                       [this](const std::string& info) { OnLaunchReviewFlowComplete(info); });
        ReceiveMessage("OnLaunchReviewFlowFailure",
                       [this](const std::string& info) { OnLaunchReviewFlowFailure(info); });
    }

    void OnRequestReviewFlowComplete(const std::string& info) { (void)info; }
    void OnRequestReviewFlowFailure(const std::string& info) { (void)info; }
    void OnLaunchReviewFlowComplete(const std::string& info) { (void)info; }
    void OnLaunchReviewFlowFailure(const std::string& info) { (void)info; }
};

}  // namespace vornhald::plugins

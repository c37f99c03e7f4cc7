#pragma once

#include "platform/publishing/PaymentViewEvent.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Script;
}

namespace ostrelle {

struct Payment;

// The platform's payment view. There is no player to look at it here, so what the player does
// in it is a setting: Paid (the platform is told the payment was paid, then the view reports
// Succeeded; Failed when the platform refuses), Cancelled, Failed (the platform is told, then
// the view reports so), or LeftPending (the view stays open and never reports: the payment
// stays created on the platform). The default is Cancelled, so that nothing is bought without
// being asked for. Every opened payment id is recorded.
class PaymentView {
public:
    enum class Outcome { Paid, Cancelled, Failed, LeftPending };

    static void SetOutcome(Outcome outcome);
    static Outcome outcome();
    // "paid", "cancelled", "failed", "pending"; none for any other text.
    static std::optional<Outcome> ParseOutcome(std::string_view text);

    static void Open(const Payment& payment, engine::Script& host,
                     std::function<void(const PaymentViewEvent&)> callback);

    // The payment ids the view was opened for, and how many views have reported.
    static const std::vector<std::string>& opened();
    static int closedCount();

    // Back to Cancelled, nothing opened (tests).
    static void Reset();
};

}  // namespace ostrelle

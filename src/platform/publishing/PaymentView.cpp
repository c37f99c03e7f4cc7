#include "platform/publishing/PaymentView.h"

#include "platform/engine/core/Log.h"
#include "platform/publishing/OstrelleSdk.h"
#include "platform/publishing/Payment.h"

#include <memory>
#include <utility>

namespace ostrelle {
namespace {

struct State {
    PaymentView::Outcome outcome = PaymentView::Outcome::Cancelled;
    std::vector<std::string> opened;
    int closed = 0;
};

State& Shared() {
    static State state;
    return state;
}

const char* ActionOf(PaymentView::Outcome outcome) {
    switch (outcome) {
        case PaymentView::Outcome::Paid: return "pay";
        case PaymentView::Outcome::Failed: return "fail";
        default: return "cancel";
    }
}

}  // namespace

void PaymentView::SetOutcome(Outcome outcome) { Shared().outcome = outcome; }

PaymentView::Outcome PaymentView::outcome() { return Shared().outcome; }

std::optional<PaymentView::Outcome> PaymentView::ParseOutcome(std::string_view text) {
    if (text == "paid") return Outcome::Paid;
    if (text == "cancelled") return Outcome::Cancelled;
    if (text == "failed") return Outcome::Failed;
    if (text == "pending") return Outcome::LeftPending;
    return std::nullopt;
}

void PaymentView::Open(const Payment& payment, engine::Script& host,
                       std::function<void(const PaymentViewEvent&)> callback) {
    auto& state = Shared();
    state.opened.push_back(payment.paymentId);
    const Outcome outcome = state.outcome;
    engine::Log::Write(engine::LogType::Log, "[Ostrelle] payment view " + payment.paymentId);
    if (outcome == Outcome::LeftPending) return;

    const std::string paymentId = payment.paymentId;
    OstrelleSdk::PostPaymentAction(
        paymentId, ActionOf(outcome), host,
        [outcome, paymentId, callback = std::move(callback)](long status, const std::string&) {
            PaymentViewEvent event;
            event.paymentId = paymentId;
            const bool accepted = status >= 200 && status <= 299;
            if (outcome == Outcome::Paid) {
                event.kind = accepted ? PaymentViewEvent::Kind::Succeeded
                                      : PaymentViewEvent::Kind::Failed;
            } else if (outcome == Outcome::Cancelled) {
                event.kind = PaymentViewEvent::Kind::Cancelled;
            } else {
                event.kind = PaymentViewEvent::Kind::Failed;
            }
            ++Shared().closed;
            if (callback) callback(event);
        });
}

const std::vector<std::string>& PaymentView::opened() { return Shared().opened; }

int PaymentView::closedCount() { return Shared().closed; }

void PaymentView::Reset() { Shared() = State{}; }

}  // namespace ostrelle

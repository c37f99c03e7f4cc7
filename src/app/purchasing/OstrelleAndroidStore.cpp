/*
 * Runs a purchase as a chain of asynchronous steps: Purchase posts a payment, OnPaymentPosted
 * saves a pending record and opens the payment view, and OnPaymentView turns the view's outcome
 * into a store callback. Initialize must come first, because it sets the callback that reports go
 * through and then looks for a record left by an earlier run. Web answers and view events reach
 * the store through weak pointers, so one that arrives after the store is gone is dropped. The
 * store must therefore be owned by a shared_ptr, or weak_from_this yields nothing and those
 * answers are ignored.
 */
#include "app/purchasing/OstrelleAndroidStore.h"

#include "app/purchasing/OstrellePayload.h"
#include "app/purchasing/OstrelleRepository.h"
#include "core/juggler/Juggler.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/json/FieldSerializer.h"
#include "platform/publishing/OstrelleSdk.h"
#include "platform/publishing/Payment.h"
#include "platform/publishing/PaymentView.h"
#include "platform/publishing/PaymentsAnswer.h"
#include "platform/store/IStoreCallback.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace kestrune {
namespace {

constexpr const char* kTag = "OstrelleAndroidStore";

// Halves go to the even neighbour.
std::int32_t ToInt(double price) { return static_cast<std::int32_t>(std::nearbyint(price)); }

}  // namespace

OstrelleAndroidStore::OstrelleAndroidStore(std::vector<CatalogueEntry> products,
                                           std::shared_ptr<OstrelleRepository> repository)
    : _products(std::move(products)), _repository(std::move(repository)) {}

// Scans in catalogue order, so the first of two entries with the same id wins. The returned
// reference points into _products and is valid only while that vector is unchanged.
const CatalogueEntry& OstrelleAndroidStore::Entry(const std::string& storeSpecificId) const {
    for (const auto& entry : _products) {
        if (entry.first.storeSpecificId == storeSpecificId) return entry;
    }
    throw std::logic_error("OstrelleAndroidStore: no catalogue product " + storeSpecificId);
}

// Looks the hub up on demand and keeps it. A lookup that finds nothing is repeated at the next
// call, so the result can be null and callers check it before starting a web call.
vornhald::Juggler* OstrelleAndroidStore::Host() {
    if (!_juggler) _juggler = engine::GameObject::FindObjectOfType<vornhald::Juggler>();
    return _juggler.get();
}

void OstrelleAndroidStore::Initialize(std::weak_ptr<purchasing::IStoreCallback> callback) {
    // Set before RestorePayment, whose answer reports a paid purchase through this callback.
    _callback = std::move(callback);
    Host();
    RestorePayment();
}

// Descriptions are gathered in full before the callback is called once. If the second of three
// definitions is not in the catalogue, Entry throws and OnProductsRetrieved is not called at all,
// not even for the first.
void OstrelleAndroidStore::RetrieveProducts(
    const std::vector<purchasing::ProductDefinition>& products) {
    std::vector<purchasing::ProductDescription> descriptions;
    for (const auto& definition : products) {
        const auto& entry = Entry(definition.storeSpecificId);
        purchasing::ProductDescription description;
        description.storeSpecificId = entry.first.storeSpecificId;
        description.metadata = entry.second;
        descriptions.push_back(std::move(description));
    }
    if (auto callback = _callback.lock()) callback->OnProductsRetrieved(descriptions);
}

void OstrelleAndroidStore::RestorePayment() {
    std::optional<OstrellePendingPayment> record;
    // A true result guarantees that record holds a value with a payment id, so the dereferences
    // below need no further check. Without such a record no web call is made.
    if (!_repository->TryLoadPendingPayment(record)) return;
    auto* host = Host();
    if (host == nullptr) return;
    std::weak_ptr<OstrelleAndroidStore> weak = weak_from_this();
    ostrelle::OstrelleSdk::GetPayment(
        record->UserId, record->PaymentId, *host,
        [weak](long statusCode, const std::string& body) {
            auto self = weak.lock();
            // No answer (or none that reads) tells nothing: the record waits for the next start.
            if (!self || statusCode < 200 || statusCode > 299) return;
            ostrelle::PaymentsAnswer answer;
            try {
                answer = ostrelle::PaymentsAnswer::Read(body);
            } catch (const std::exception& error) {
                vornhald::debugging::Debug::LogError(std::string(kTag) + "-RestorePayment-" +
                                                     error.what());
                return;
            }
            // An answer without payments also leaves the record in place, to be asked about again
            // at the next initialisation.
            if (answer.payments.empty()) return;
            const auto& payment = answer.payments.front();
            auto callback = self->_callback.lock();
            // The status is optional, so its presence is tested before it is compared; the item
            // list must not be empty because front() is read next.
            if (payment.status && *payment.status == ostrelle::Payment::kPaid &&
                !payment.paymentItems.empty() && callback) {
                callback->OnPurchaseSucceeded(payment.paymentItems.front().itemId, "",
                                              payment.paymentId);
            }
            self->_repository->DeletePendingPayment();
        });
}

// The catalogue lookup, the user id and the hub are all checked before PostPayment, so a purchase
// that throws here has created no platform payment and saved no record.
void OstrelleAndroidStore::Purchase(const purchasing::ProductDefinition& product,
                                    const std::string& developerPayload) {
    const auto& entry = Entry(product.storeSpecificId);
    const auto payload = ::json::FromJson<OstrellePayload>(developerPayload);

    ostrelle::Payment payment;
    payment.callbackUrl = payload.CallbackUrl;
    payment.finishPageUrl = payload.FinishPageUrl;
    ostrelle::PaymentItem item;
    // The platform's item id joins the library version and the store id: Libver "7" and product
    // "gems" give "7#gems". This joined id is what the pending record and the success report
    // carry, while storeSpecificId keeps the plain "gems" for failure reports.
    item.itemId = payload.Libver + "#" + entry.first.storeSpecificId;
    item.storeSpecificId = product.storeSpecificId;
    item.itemName = entry.second.localizedTitle;
    // The platform price is a whole number. Under the default rounding mode 2.5 becomes 2, 3.5
    // becomes 4 and 2.6 becomes 3.
    item.unitPrice = ToInt(entry.second.localizedPrice);
    item.imageUrl = payload.ImageUrl;
    item.description = entry.second.localizedDescription;
    payment.paymentItems.push_back(item);

    const std::string userId = payload.UserId;
    if (userId.empty()) throw std::logic_error("OstrelleAndroidStore-Purchase-userId is empty");
    auto* host = Host();
    if (host == nullptr) throw std::logic_error("OstrelleAndroidStore-Purchase-no frame-loop hub");
    std::weak_ptr<OstrelleAndroidStore> weak = weak_from_this();
    // userId and item are captured by value because the answer may come after Purchase has
    // returned and its locals are gone.
    ostrelle::OstrelleSdk::PostPayment(
        payment, *host, [weak, userId, item](long statusCode, const std::string& body) {
            if (auto self = weak.lock()) self->OnPaymentPosted(statusCode, body, userId, item);
        });
}

void OstrelleAndroidStore::OnPaymentPosted(long statusCode, const std::string& body,
                                           const std::string& userId,
                                           const ostrelle::PaymentItem& item) {
    if (statusCode < 200 || statusCode > 299) {
        vornhald::debugging::Debug::LogError(
            fmt::format("{0}-PostPayment-statusCode:{1}", kTag, statusCode));
        return;
    }
    try {
        const auto answer = ostrelle::PaymentsAnswer::Read(body);
        // at(0) throws on an empty payment list, so that case ends in the catch below with nothing
        // saved and no view opened.
        const auto& payment = answer.payments.at(0);
        // Saved before the view opens, so that if the application dies while the player is paying,
        // the next start still has a payment id to ask about.
        _repository->SavePendingPayment({userId, item.itemId, payment.paymentId});
        auto* host = Host();
        if (host == nullptr) throw std::logic_error("no frame-loop hub");
        std::weak_ptr<OstrelleAndroidStore> weak = weak_from_this();
        ostrelle::PaymentView::Open(payment, *host,
                                    [weak, userId, item](const ostrelle::PaymentViewEvent& event) {
                                        if (auto self = weak.lock())
                                            self->OnPaymentView(event, userId, item);
                                    });
    } catch (const std::exception& error) {
        vornhald::debugging::Debug::LogError(std::string(kTag) + "-PostPayment-" + error.what());
    }
}

void OstrelleAndroidStore::OnPaymentView(const ostrelle::PaymentViewEvent& event,
                                         const std::string& userId,
                                         const ostrelle::PaymentItem& item) {
    using Kind = ostrelle::PaymentViewEvent::Kind;
    if (event.kind == Kind::Succeeded) {
        auto* host = Host();
        if (host == nullptr) return;
        std::weak_ptr<OstrelleAndroidStore> weak = weak_from_this();
        // Copied out of the event, which is only a reference and may be gone by the time the
        // answer arrives.
        const std::string paymentId = event.paymentId;
        ostrelle::OstrelleSdk::GetPayment(
            userId, paymentId, *host, [weak, paymentId, item](long, const std::string&) {
                auto self = weak.lock();
                if (!self) return;
                if (auto callback = self->_callback.lock())
                    callback->OnPurchaseSucceeded(item.itemId, "", paymentId);
            });
        return;
    }
    purchasing::PurchaseFailureDescription failure;
    // Failures name the plain store id, not the joined item id. A cancelled view maps to
    // UserCancelled, and every kind other than Succeeded and Cancelled maps to Unknown.
    failure.productId = item.storeSpecificId;
    failure.reason = event.kind == Kind::Cancelled ? purchasing::PurchaseFailureReason::UserCancelled
                                                   : purchasing::PurchaseFailureReason::Unknown;
    if (auto callback = _callback.lock()) callback->OnPurchaseFailed(failure);
}

void OstrelleAndroidStore::FinishTransaction(const purchasing::ProductDefinition& product,
                                             const std::string& transactionId) {
    static_cast<void>(product);
    static_cast<void>(transactionId);
}

}  // namespace kestrune

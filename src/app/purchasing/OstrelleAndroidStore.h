#pragma once

#include "app/purchasing/CatalogueEntry.h"
#include "platform/engine/core/Ref.h"
#include "platform/store/IStore.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrelle {
struct PaymentItem;
struct PaymentViewEvent;
}  // namespace ostrelle
namespace purchasing {
class IStoreCallback;
}
namespace vornhald {
class Juggler;
}

namespace kestrune {

class OstrelleRepository;

// The publishing platform's store: a purchase creates a platform payment, remembers it on the
// device and opens the platform's payment view; the view's outcome becomes the store's report.
// At initialisation it asks the platform about the payment still remembered and reports it as
// a purchase when the platform says it was paid. The platform's web calls run on the scene's
// frame-loop hub.
class OstrelleAndroidStore : public purchasing::IStore,
                             public std::enable_shared_from_this<OstrelleAndroidStore> {
public:
    OstrelleAndroidStore(std::vector<CatalogueEntry> products,
                         std::shared_ptr<OstrelleRepository> repository);

    void Initialize(std::weak_ptr<purchasing::IStoreCallback> callback) override;
    // Throws std::logic_error for a product the catalogue lacks.
    void RetrieveProducts(const std::vector<purchasing::ProductDefinition>& products) override;
    // Throws std::logic_error "OstrelleAndroidStore-Purchase-userId is empty" for a payload
    // without a user id, and for a product the catalogue lacks.
    void Purchase(const purchasing::ProductDefinition& product,
                  const std::string& developerPayload) override;
    // The platform keeps its record until the restore of the next start.
    void FinishTransaction(const purchasing::ProductDefinition& product,
                           const std::string& transactionId) override;

private:
    const CatalogueEntry& Entry(const std::string& storeSpecificId) const;
    vornhald::Juggler* Host();
    void RestorePayment();
    void OnPaymentPosted(long statusCode, const std::string& body, const std::string& userId,
                         const ostrelle::PaymentItem& item);
    void OnPaymentView(const ostrelle::PaymentViewEvent& event, const std::string& userId,
                       const ostrelle::PaymentItem& item);

    std::vector<CatalogueEntry> _products;
    std::shared_ptr<OstrelleRepository> _repository;
    std::weak_ptr<purchasing::IStoreCallback> _callback;
    engine::Ref<vornhald::Juggler> _juggler;
};

}  // namespace kestrune

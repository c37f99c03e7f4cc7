#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/json/Fields.h"

namespace purchasing {
class Product;
}

namespace kestrune {

// A purchase that was started and is not settled yet; it travels with the local record. The
// store's product of the transaction is attached by the purchases service and never stored.
class PendingPayment {
    JSON_FIELDS_FRIEND(PendingPayment);

public:
    PendingPayment() = default;
    PendingPayment(std::int32_t bankId, std::string storeId, float price,
                   std::uint64_t serverTimestamp, std::int32_t session)
        : _bankId(bankId),
          _storeId(std::move(storeId)),
          _price(price),
          _serverTimestamp(serverTimestamp),
          _session(session) {}

    std::int32_t BankId() const { return _bankId; }
    const std::string& StoreId() const { return _storeId; }
    float Price() const { return _price; }
    std::uint64_t ServerTimestamp() const { return _serverTimestamp; }
    std::int32_t Session() const { return _session; }

    // The store's product of the paid transaction; none until the store reported it.
    std::shared_ptr<purchasing::Product> Product;

private:
    std::int32_t _bankId = 0;
    std::string _storeId;
    float _price = 0.0f;
    std::uint64_t _serverTimestamp = 0;
    std::int32_t _session = 0;
};

JSON_FIELDS(PendingPayment, _bankId, _storeId, _price, _serverTimestamp, _session)

}  // namespace kestrune

#include "PlatformHost.h"

#include "platform/crypto/Digest.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace kestrune::devserver {
namespace {

constexpr std::int32_t kCreated = 1;
constexpr std::int32_t kPaid = 2;
constexpr std::int32_t kCancelled = 3;
constexpr std::int32_t kFailed = 4;

PlatformHost::Answer Error(int status, const std::string& message) {
    return {status, json::Dump(json::Value{{"error", message}})};
}

PlatformHost::Answer Payments(const json::Value& record) {
    return {200, json::Dump(json::Value{{"payments", json::Value::array({record})}})};
}

// Unguessable ids: the platform's payment ids are what a confirmation names.
std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> data(bytes);
    if (RAND_bytes(data.data(), static_cast<int>(data.size())) != 1)
        throw std::runtime_error("no random bytes");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char c : data) {
        text += kHex[c >> 4];
        text += kHex[c & 0x0F];
    }
    return text;
}

std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) segments.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

bool IsText(const json::Value& object, const char* key) {
    return !object.contains(key) || object[key].is_string();
}

// The payment a game may post: texts where texts belong, at least one item with its ids and
// a price of zero or more.
bool IsPostablePayment(const json::Value& payment) {
    if (!payment.is_object()) return false;
    for (const char* key : {"callbackUrl", "finishPageUrl", "message"}) {
        if (!IsText(payment, key)) return false;
    }
    const auto items = payment.find("paymentItems");
    if (items == payment.end() || !items->is_array() || items->empty()) return false;
    for (const auto& item : *items) {
        if (!item.is_object()) return false;
        for (const char* key : {"itemId", "storeSpecificId", "itemName", "imageUrl", "description"})
            if (!IsText(item, key)) return false;
        if (item.value("itemId", std::string()).empty() ||
            item.value("storeSpecificId", std::string()).empty())
            return false;
        const auto price = item.find("unitPrice");
        if (price == item.end() || !price->is_number_integer() || price->get<std::int64_t>() < 0)
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> PlatformHost::Profile(std::string_view authorization, bool create) {
    constexpr std::string_view kBearer = "Bearer ";
    if (!authorization.starts_with(kBearer)) return std::nullopt;
    const std::string token(authorization.substr(kBearer.size()));
    if (token.empty()) return std::nullopt;
    const std::string hash = crypto::Sha256Hex(token);
    if (auto profile = _store.ProfileOfToken(hash)) return profile;
    if (!create) return std::nullopt;
    const std::string profile = "ot-" + RandomHex(8);
    _store.AddProfile(hash, profile, _now);
    return profile;
}

PlatformHost::Answer PlatformHost::Serve(std::string_view method, std::string_view path,
                                         std::string_view authorization, std::string_view body) {
    if (!path.starts_with(Prefix)) return Error(404, "not found");
    const auto segments = Segments(path.substr(Prefix.size()));
    const auto profile = Profile(authorization, true);
    if (!profile) return Error(401, "no user token");

    if (method == "GET" && segments.size() == 1 && segments[0] == "me")
        return {200, json::Dump(json::Value::array(
                         {json::Value{{"id", *profile}, {"name", "Player " + *profile}}}))};
    if (method == "POST" && segments.size() == 1 && segments[0] == "payments")
        return CreatePayment(*profile, body);
    if (method == "GET" && segments.size() == 4 && segments[0] == "users" &&
        segments[2] == "payments") {
        if (segments[1] != *profile) return Error(403, "not this user's payments");
        const auto payment = _store.FindPayment(segments[3]);
        if (!payment || payment->profileId != *profile) return Error(404, "no such payment");
        return Payments(payment->record);
    }
    if (method == "POST" && segments.size() == 3 && segments[0] == "payments")
        return PaymentAction(*profile, segments[1], segments[2]);
    return Error(404, "not found");
}

PlatformHost::Answer PlatformHost::CreatePayment(const std::string& profileId,
                                                 std::string_view body) {
    json::Value posted;
    try {
        posted = json::Parse(body);
    } catch (const std::exception&) {
        return Error(400, "the payment does not read");
    }
    if (!IsPostablePayment(posted)) return Error(400, "not a payment");
    PlatformStore::Payment payment;
    payment.paymentId = RandomHex(16);
    payment.profileId = profileId;
    payment.status = kCreated;
    json::Value record = json::Value::object();
    record["paymentId"] = payment.paymentId;
    record["status"] = kCreated;
    record["callbackUrl"] = posted.value("callbackUrl", std::string());
    record["finishPageUrl"] = posted.value("finishPageUrl", std::string());
    record["message"] = posted.value("message", std::string());
    record["paymentItems"] = posted["paymentItems"];
    payment.record = record;
    _store.AddPayment(payment, _now);
    return Payments(record);
}

PlatformHost::Answer PlatformHost::PaymentAction(const std::string& profileId,
                                                 const std::string& paymentId,
                                                 const std::string& action) {
    std::int32_t status = 0;
    if (action == "pay") status = kPaid;
    if (action == "cancel") status = kCancelled;
    if (action == "fail") status = kFailed;
    if (status == 0) return Error(404, "not found");
    auto payment = _store.FindPayment(paymentId);
    if (!payment || payment->profileId != profileId) return Error(404, "no such payment");
    if (payment->status != kCreated) return Error(409, "the payment is settled");
    payment->record["status"] = status;
    _store.SetStatus(paymentId, status, payment->record);
    return Payments(payment->record);
}

}  // namespace kestrune::devserver

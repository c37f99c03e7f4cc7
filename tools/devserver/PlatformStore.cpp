#include "PlatformStore.h"

namespace kestrune::devserver {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS platform_profiles (
    token_hash TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL UNIQUE,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS platform_payments (
    payment_id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL,
    status INTEGER NOT NULL,
    record TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS billing_links (
    profile_id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS billing_credits (
    payment_id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL,
    bank_id INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    time INTEGER NOT NULL);
)sql";

}  // namespace

void PlatformStore::CreateSchema(Database& db) { db.Exec(kSchema); }

std::optional<std::string> PlatformStore::ProfileOfToken(const std::string& tokenHash) {
    auto query = _db.Prepare("SELECT profile_id FROM platform_profiles WHERE token_hash = ?");
    query.Bind(1, tokenHash);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

void PlatformStore::AddProfile(const std::string& tokenHash, const std::string& profileId,
                               std::int64_t now) {
    _db.Prepare("INSERT INTO platform_profiles (token_hash, profile_id, created) VALUES (?, ?, ?)")
        .Bind(1, tokenHash)
        .Bind(2, profileId)
        .Bind(3, now)
        .Run();
}

void PlatformStore::AddPayment(const Payment& payment, std::int64_t now) {
    _db.Prepare(
           "INSERT INTO platform_payments (payment_id, profile_id, status, record, created) "
           "VALUES (?, ?, ?, ?, ?)")
        .Bind(1, payment.paymentId)
        .Bind(2, payment.profileId)
        .Bind(3, payment.status)
        .Bind(4, json::Dump(payment.record))
        .Bind(5, now)
        .Run();
}

std::optional<PlatformStore::Payment> PlatformStore::FindPayment(const std::string& paymentId) {
    auto query = _db.Prepare(
        "SELECT payment_id, profile_id, status, record FROM platform_payments "
        "WHERE payment_id = ?");
    query.Bind(1, paymentId);
    if (!query.Step()) return std::nullopt;
    Payment payment;
    payment.paymentId = query.Text(0);
    payment.profileId = query.Text(1);
    payment.status = static_cast<std::int32_t>(query.Int(2));
    payment.record = json::Parse(query.Text(3));
    return payment;
}

void PlatformStore::SetStatus(const std::string& paymentId, std::int32_t status,
                              const json::Value& record) {
    _db.Prepare("UPDATE platform_payments SET status = ?, record = ? WHERE payment_id = ?")
        .Bind(1, status)
        .Bind(2, json::Dump(record))
        .Bind(3, paymentId)
        .Run();
}

std::optional<std::int64_t> PlatformStore::PlayerOfProfile(const std::string& profileId) {
    auto query = _db.Prepare("SELECT user_id FROM billing_links WHERE profile_id = ?");
    query.Bind(1, profileId);
    if (!query.Step()) return std::nullopt;
    return query.Int(0);
}

std::optional<std::string> PlatformStore::ProfileOfPlayer(std::int64_t userId) {
    auto query = _db.Prepare("SELECT profile_id FROM billing_links WHERE user_id = ?");
    query.Bind(1, userId);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

void PlatformStore::Link(const std::string& profileId, std::int64_t userId) {
    _db.Prepare("INSERT INTO billing_links (profile_id, user_id) VALUES (?, ?)")
        .Bind(1, profileId)
        .Bind(2, userId)
        .Run();
}

std::optional<PlatformStore::Credit> PlatformStore::FindCredit(const std::string& paymentId) {
    auto query = _db.Prepare(
        "SELECT payment_id, user_id, bank_id, amount, time FROM billing_credits "
        "WHERE payment_id = ?");
    query.Bind(1, paymentId);
    if (!query.Step()) return std::nullopt;
    return Credit{query.Text(0), query.Int(1), query.Int(2), query.Int(3), query.Int(4)};
}

void PlatformStore::AddCredit(const Credit& credit) {
    _db.Prepare(
           "INSERT INTO billing_credits (payment_id, user_id, bank_id, amount, time) "
           "VALUES (?, ?, ?, ?, ?)")
        .Bind(1, credit.paymentId)
        .Bind(2, credit.userId)
        .Bind(3, credit.bankId)
        .Bind(4, credit.amount)
        .Bind(5, credit.time)
        .Run();
}

std::vector<PlatformStore::Credit> PlatformStore::Credits(std::int64_t userId,
                                                          std::int64_t since) {
    auto query = _db.Prepare(
        "SELECT payment_id, user_id, bank_id, amount, time FROM billing_credits "
        "WHERE user_id = ? AND time >= ? ORDER BY time, payment_id");
    query.Bind(1, userId).Bind(2, since);
    std::vector<Credit> credits;
    while (query.Step())
        credits.push_back({query.Text(0), query.Int(1), query.Int(2), query.Int(3), query.Int(4)});
    return credits;
}

}  // namespace kestrune::devserver

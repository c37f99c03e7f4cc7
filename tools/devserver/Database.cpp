/*
 * Wraps an SQLite connection and its prepared statements so that error codes become exceptions and
 * handles are released by destructors. A Statement is prepared, bound, then stepped, and its
 * columns are read while a row is current.
 */
#include "Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace kestrune::devserver {
namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error("database: " + what + ": " + (db ? sqlite3_errmsg(db) : "no handle"));
}

}  // namespace

// The length is passed along, so the text needs no terminating zero. On failure SQLite leaves the
// statement null, so nothing is left to finalize.
Database::Statement::Statement(sqlite3* db, std::string_view sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) !=
        SQLITE_OK)
        Fail(db, "prepare");
}

Database::Statement::~Statement() { sqlite3_finalize(_statement); }

// Binding has to come before the first Step; SQLite refuses it on a statement already stepped, and
// that throws.
Database::Statement& Database::Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) Fail(_db, "bind");
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
Database::Statement& Database::Statement::Bind(int index, std::string_view value) {
    if (sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(_db, "bind");
    return *this;
}

bool Database::Statement::Step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(_db, "step");
}

void Database::Statement::Run() {
    if (Step()) throw std::runtime_error("database: a statement gave rows where none were due");
}

std::int64_t Database::Statement::Int(int column) const {
    return sqlite3_column_int64(_statement, column);
}

// The text is fetched before its byte count, since fetching may convert the value and change its
// length. A NULL column gives an empty string.
std::string Database::Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(_statement, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. The message is copied before
        // the close, which must happen here because a throwing constructor gets no destructor
        // call.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("database: cannot open " + file.string() + ": " + message);
    }
    // Waits up to 5 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(_db, 5000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    Exec("PRAGMA foreign_keys=ON");
}

// Statements must be destroyed first, as sqlite3_close refuses a connection that still has
// unfinalized ones.
Database::~Database() { sqlite3_close(_db); }

void Database::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(std::string("database: ") + message);
    }
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(_db); }

}  // namespace kestrune::devserver

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kestrune::devserver {

// One SQLite database file in write-ahead-log mode. Values reach SQL only as bound parameters
// of prepared statements; Exec is for the fixed texts of this program (schema, transactions).
// Errors throw std::runtime_error with SQLite's message. One thread at a time.
class Database {
public:
    class Statement {
    public:
        Statement(sqlite3* db, std::string_view sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        // Parameters count from 1.
        Statement& Bind(int index, std::int64_t value);
        Statement& Bind(int index, std::string_view value);
        // A row: true; done: false.
        bool Step();
        // Steps once and expects no row.
        void Run();
        std::int64_t Int(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3* _db;
        sqlite3_stmt* _statement = nullptr;
    };

    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(const char* sql);
    Statement Prepare(std::string_view sql) { return Statement(_db, sql); }
    std::int64_t LastInsertId() const;

private:
    sqlite3* _db = nullptr;
};

}  // namespace kestrune::devserver

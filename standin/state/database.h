#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace hb::standin {

/// One SQLite file. Failures throw std::runtime_error. The owner keeps threads apart.
class Database {
public:
    using Row = std::vector<std::string>;

    /// Rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& database;
        bool committed = false;
    };

    /// Creates the file and its folder when they are missing.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement with `values` bound to its question marks, and returns its rows as texts.
    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> values = {});

private:
    sqlite3* handle = nullptr;
};

}  // namespace hb::standin

/*
 * Wraps one SQLite connection. Run executes a single statement, with values bound as text and rows
 * returned as text. A Transaction begins when constructed and rolls back when destroyed unless
 * Commit went through, so an exception in between undoes the work.
 */
#include "standin/state/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace hb::standin {

Database::Transaction::Transaction(Database& database) : database(database) { database.Run("BEGIN"); }

Database::Transaction::~Transaction() {
    // Bypasses Run, which can throw, as a destructor must not while another exception unwinds.
    if (!committed) sqlite3_exec(database.handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    database.Run("COMMIT");
    // Reached only if COMMIT succeeded; after a failed one the destructor still rolls back.
    committed = true;
}

Database::Database(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // A write-ahead log keeps transactions whole without waiting for the disk at each one.
    constexpr const char* kSetUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
    if (sqlite3_open(file.c_str(), &handle) != SQLITE_OK ||
        sqlite3_exec(handle, kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Copied before the close, which frees the handle that the message is read from. The close
        // is needed because no destructor runs when a constructor throws.
        const std::string error = fmt::format("Cannot open {}: {}", file.string(), sqlite3_errmsg(handle));
        sqlite3_close(handle);
        throw std::runtime_error(error);
    }
}

Database::~Database() { sqlite3_close(handle); }

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<std::string_view> values) {
    const auto failure = [&] { return std::runtime_error(fmt::format("{} in \"{}\"", sqlite3_errmsg(handle), sql)); };

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) throw failure();
    // Finalizes the statement on every way out, including the throws below.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view value : values) {
        // Parameters count from 1, hence the increment first. SQLITE_STATIC makes no copy, so the
        // values must outlive the statement, as they do within this call.
        if (sqlite3_bind_text(statement, ++index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC) !=
            SQLITE_OK) {
            throw failure();
        }
    }

    std::vector<Row> rows;
    for (int step = sqlite3_step(statement); step != SQLITE_DONE; step = sqlite3_step(statement)) {
        if (step != SQLITE_ROW) throw failure();
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            // NULL becomes an empty string, so callers cannot tell the two apart.
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    return rows;
}

}  // namespace hb::standin

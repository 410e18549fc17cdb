#include "platform/save/SaveDatabase.h"

#include <sqlite3.h>

namespace hangars::platform {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

std::string Column(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

SaveDatabase::SaveDatabase(const std::string& path) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    connection_.reset(connection);
    Check(result);
    // Full syncs cost a frame nothing, since another thread waits for them, and they outlast a power cut.
    // Exclusive locking does without a shared-memory file, which could not be made on a full disk.
    Execute(
        "PRAGMA locking_mode = EXCLUSIVE;"
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS entries (tag TEXT PRIMARY KEY, encrypted INTEGER NOT NULL,"
        "                                    value BLOB NOT NULL) WITHOUT ROWID");
}

std::vector<SaveDatabase::Row> SaveDatabase::ReadAll() {
    sqlite3_stmt* select = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), "SELECT tag, encrypted, value FROM entries", -1, &select,
                             nullptr));
    const Statement owner(select, sqlite3_finalize);

    std::vector<Row> rows;
    while (Check(sqlite3_step(select)) == SQLITE_ROW) {
        rows.push_back({Column(select, 0), sqlite3_column_int(select, 1) != 0, Column(select, 2)});
    }
    return rows;
}

void SaveDatabase::Write(const std::vector<Row>& rows) {
    sqlite3_stmt* replace = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), "REPLACE INTO entries VALUES (?, ?, ?)", -1, &replace,
                             nullptr));
    const Statement owner(replace, sqlite3_finalize);

    Execute("BEGIN IMMEDIATE");
    for (const Row& row : rows) {
        Check(sqlite3_bind_text64(replace, 1, row.tag.data(), row.tag.size(), SQLITE_STATIC, SQLITE_UTF8));
        Check(sqlite3_bind_int(replace, 2, row.encrypted));
        Check(sqlite3_bind_blob64(replace, 3, row.bytes.data(), row.bytes.size(), SQLITE_STATIC));
        Check(sqlite3_step(replace));
        Check(sqlite3_reset(replace));
    }
    Execute("COMMIT");
}

void SaveDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

int SaveDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain error means that the file's tables are not ours.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw Error(sqlite3_errstr(result), isDamage);
}

}  // namespace hangars::platform

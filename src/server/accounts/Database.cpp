#include "server/accounts/Database.h"

#include <stdexcept>

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace hangars::server {
namespace {

// How long to wait for another program, such as a backup, that holds the file.
constexpr int kBusyTimeoutMilliseconds = 1000;

// FULL makes a commit survive a power cut as well as a crash.
constexpr const char* kPragmas =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON";

// SQLite takes a null pointer for NULL, which an empty view may well hold.
const char* Start(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& path, Sql schema) {
    sqlite3* connection = nullptr;
    int status = sqlite3_open(path.c_str(), &connection);
    connection_.reset(connection);
    if (status == SQLITE_OK) status = sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    for (const char* script : {kPragmas, schema.text}) {
        if (status == SQLITE_OK) status = sqlite3_exec(connection, script, nullptr, nullptr, nullptr);
    }
    if (status != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", path, sqlite3_errmsg(connection)));
    }
}

Database::~Database() = default;

std::vector<Database::Row> Database::Query(Sql sql, Values values) {
    sqlite3_stmt& statement = Prepare(sql);
    Bind(statement, values);

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(&statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    // A statement that failed stays active, and would block every later commit, until it is reset.
    sqlite3_reset(&statement);
    Expect(SQLITE_DONE, status);
    return rows;
}

bool Database::Execute(Sql sql, Values values) {
    Query(sql, values);
    return sqlite3_changes(connection_.get()) > 0;
}

bool Database::Run(const std::function<void()>& work) {
    const std::lock_guard lock(mutex_);
    try {
        Execute("BEGIN");
        work();
        Execute("COMMIT");
        return true;
    } catch (const std::exception& error) {
        spdlog::error("a transaction of the account store failed: {}", error.what());
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
}

sqlite3_stmt& Database::Prepare(Sql sql) {
    auto& cached = statements_[sql.text];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        Expect(SQLITE_OK, sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr));
        cached.reset(statement);
    }
    return *cached;
}

void Database::Bind(sqlite3_stmt& statement, Values values) {
    int index = 0;
    for (const auto& value : values) {
        ++index;
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            Expect(SQLITE_OK, sqlite3_bind_int64(&statement, index, *number));
        } else if (const auto* text = std::get_if<std::string_view>(&value)) {
            Expect(SQLITE_OK, sqlite3_bind_text64(&statement, index, Start(*text), text->size(),
                                                  SQLITE_STATIC, SQLITE_UTF8));
        } else {
            const std::string_view bytes = std::get<Blob>(value).bytes;
            Expect(SQLITE_OK,
                   sqlite3_bind_blob64(&statement, index, Start(bytes), bytes.size(), SQLITE_STATIC));
        }
    }
}

Database::Row Database::ReadRow(sqlite3_stmt& statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(&statement); ++column) {
        Row::Cell& cell = row.cells_.emplace_back();
        if (sqlite3_column_type(&statement, column) == SQLITE_INTEGER) {
            cell.number = sqlite3_column_int64(&statement, column);
        } else if (const void* bytes = sqlite3_column_blob(&statement, column)) {
            cell.bytes.assign(static_cast<const char*>(bytes), sqlite3_column_bytes(&statement, column));
        }
    }
    return row;
}

void Database::Expect(int wanted, int status) const {
    if (status != wanted) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

}  // namespace hangars::server

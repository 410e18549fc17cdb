#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace hangars::server {

// One SQLite connection that threads take in turns, a transaction at a time. Accounts owns it.
class Database {
public:
    // The text of a statement. It has to be known at compile time, so values can only be bound.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    struct Blob {
        std::string_view bytes;
    };

    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view, Blob>>;

    // A column reads as 0 or as empty when it holds another type.
    class Row {
    public:
        std::int64_t Long(int column) const { return cells_.at(column).number; }
        int Int(int column) const { return static_cast<int>(Long(column)); }
        const std::string& Bytes(int column) const { return cells_.at(column).bytes; }

    private:
        friend Database;
        struct Cell {
            std::int64_t number = 0;
            std::string bytes;
        };
        std::vector<Cell> cells_;
    };

    // Opens the file and runs the script `schema` on it; throws std::runtime_error if either fails.
    Database(const std::string& path, Sql schema);
    ~Database();

    // Runs `work` as one transaction and returns its result once that is on disk. If anything fails, the
    // failure is logged, nothing is stored and the result is the type's empty value.
    template <class Work>
    auto Transact(Work work) {
        decltype(work()) result{};
        if (!Run([&] { result = work(); })) result = {};
        return result;
    }

    // These are for the inside of a transaction, which a failure abandons.
    std::vector<Row> Query(Sql sql, Values values = {});
    // True if a row was changed.
    bool Execute(Sql sql, Values values = {});

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    bool Run(const std::function<void()>& work);
    sqlite3_stmt& Prepare(Sql sql);
    void Bind(sqlite3_stmt& statement, Values values);
    static Row ReadRow(sqlite3_stmt& statement);
    void Expect(int wanted, int status) const;

    std::mutex mutex_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace hangars::server

#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace hangars::platform {

// One save file as an SQLite database, created when it is missing. Used by one thread at a time.
class SaveDatabase {
public:
    struct Row {
        std::string tag;
        bool encrypted = false;
        std::string bytes;
    };

    // Thrown by every operation.
    struct Error : std::runtime_error {
        Error(const std::string& message, bool damage) : std::runtime_error(message), isDamage(damage) {}

        bool isDamage;  // The file itself is at fault, not the disk.
    };

    explicit SaveDatabase(const std::string& path);

    std::vector<Row> ReadAll();
    // One transaction. After a failure, destroy the object, which rolls it back.
    void Write(const std::vector<Row>& rows);

private:
    void Execute(const char* sql);
    int Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace hangars::platform

#include "Books.h"

#include <fmt/core.h>

#include "server/Random.h"
#include "server/accounts/Accounts.h"
#include "server/config/ServerSettings.h"

namespace hangars::siege {

bool CheckBooks(const std::filesystem::path& database) {
    const server::ServerSettings settings;
    const server::SystemClock clock;
    server::Random random(1);
    server::Accounts accounts(database.string(), settings, clock, random);
    const server::BookCheck check = accounts.CheckBooks();
    fmt::print("  books: {} accounts checked, {} of them with a balance that is not the sum of its records\n",
               check.accounts, check.unbalanced.size());
    for (const std::string& id : check.unbalanced) fmt::print("    {}\n", id);
    std::fflush(stdout);
    return check.accounts > 0 && check.unbalanced.empty();
}

}  // namespace hangars::siege

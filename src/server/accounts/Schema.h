#pragma once

#include "server/accounts/Database.h"

namespace hangars::server {

// The tables of the account store. Times are UTC milliseconds since 1970; days are numbers of server days.
inline constexpr Database::Sql kSchema = R"sql(
BEGIN;

CREATE TABLE IF NOT EXISTS accounts (
    id             TEXT PRIMARY KEY,
    token_hash     BLOB NOT NULL,
    nickname       TEXT NOT NULL UNIQUE COLLATE NOCASE,
    coins          INTEGER NOT NULL CHECK (coins >= 0),
    wins           INTEGER NOT NULL DEFAULT 0,
    draws          INTEGER NOT NULL DEFAULT 0,
    losses         INTEGER NOT NULL DEFAULT 0,
    reward_run     INTEGER NOT NULL DEFAULT 0,  -- days claimed in a row, up to reward_day
    reward_day     INTEGER NOT NULL DEFAULT 0,
    box_started_at INTEGER                      -- NULL until the treasure box is first started
) STRICT;
CREATE INDEX IF NOT EXISTS accounts_by_coins ON accounts (coins DESC, id);
CREATE INDEX IF NOT EXISTS accounts_by_wins ON accounts (wins DESC, losses, id);

CREATE TABLE IF NOT EXISTS throw_items (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    item    INTEGER NOT NULL,
    owned   INTEGER NOT NULL CHECK (owned >= 0),
    PRIMARY KEY (account, item)
) STRICT;

CREATE TABLE IF NOT EXISTS photos (
    account TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    number  INTEGER NOT NULL,
    png     BLOB NOT NULL
) STRICT;

-- One row for each seat of each settled match; one of won, drew and lost is 1.
CREATE TABLE IF NOT EXISTS results (
    match_key   TEXT NOT NULL,
    account     TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    day         INTEGER NOT NULL,
    won         INTEGER NOT NULL,
    drew        INTEGER NOT NULL,
    lost        INTEGER NOT NULL,
    coin_change INTEGER NOT NULL,
    PRIMARY KEY (match_key, account)
) STRICT;
CREATE INDEX IF NOT EXISTS results_by_day ON results (day, account);

CREATE TABLE IF NOT EXISTS free_coins (
    account    TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    kind       TEXT NOT NULL,
    granted_at INTEGER NOT NULL
) STRICT;
CREATE INDEX IF NOT EXISTS free_coins_by_account ON free_coins (account, kind, granted_at);

CREATE TABLE IF NOT EXISTS spins (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    token   TEXT NOT NULL,
    day     INTEGER NOT NULL,
    prize   INTEGER NOT NULL,
    PRIMARY KEY (account, token)
) STRICT;

-- An order outlives its account, so that its receipt can never be credited again.
CREATE TABLE IF NOT EXISTS orders (
    id          TEXT PRIMARY KEY,
    account     TEXT REFERENCES accounts ON DELETE SET NULL,
    product     TEXT NOT NULL,
    credited_at INTEGER NOT NULL
) STRICT;
CREATE INDEX IF NOT EXISTS orders_by_account ON orders (account);

-- Every change of a balance, with its reason, written in the transaction that makes it: a balance is the sum of
-- its account's changes. Accounts that are older than these books open them with their balance, at time 0.
CREATE TABLE IF NOT EXISTS coin_changes (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    at      INTEGER NOT NULL,
    reason  TEXT NOT NULL,
    change  INTEGER NOT NULL
) STRICT;
CREATE INDEX IF NOT EXISTS coin_changes_by_account ON coin_changes (account);
INSERT INTO coin_changes SELECT id, 0, 'carried over', coins FROM accounts
 WHERE NOT EXISTS (SELECT 1 FROM coin_changes);

COMMIT;
)sql";

}  // namespace hangars::server

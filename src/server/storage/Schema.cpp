#include "server/storage/Schema.h"

#include "server/storage/Database.h"

#include <stdexcept>

namespace server {
namespace {

// Moments are Unix milliseconds, days are Julian day numbers, and a "stamp" is a moment that is never used twice.
constexpr Sql kFirstSchema = R"(
CREATE TABLE state (
    stamp INTEGER NOT NULL,
    day   INTEGER NOT NULL
)

INSERT INTO state VALUES (0, 0)

CREATE TABLE players (
    id                INTEGER PRIMARY KEY,
    uuid              TEXT NOT NULL UNIQUE,
    name              TEXT NOT NULL,
    name_key          TEXT NOT NULL UNIQUE,
    avatar            TEXT NOT NULL,
    country           TEXT NOT NULL,
    language          TEXT NOT NULL DEFAULT 'en',
    gender            TEXT,
    bot_number        INTEGER,
    invite_code       TEXT UNIQUE,
    coins             INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
    piggy             INTEGER NOT NULL DEFAULT 0 CHECK (piggy >= 0),
    shuffles          INTEGER NOT NULL DEFAULT 0 CHECK (shuffles >= 0),
    magnet_until      INTEGER NOT NULL DEFAULT 0,
    removal_code      TEXT NOT NULL DEFAULT '',
    removal_until     INTEGER NOT NULL DEFAULT 0,
    video_reward_at   INTEGER NOT NULL DEFAULT 0,
    app_starts        INTEGER NOT NULL DEFAULT 0,
    rating            INTEGER NOT NULL DEFAULT 0,
    has_news          INTEGER NOT NULL DEFAULT 0,
    name_changed      INTEGER NOT NULL DEFAULT 0,
    country_changed   INTEGER NOT NULL DEFAULT 0,
    welcome_paid      INTEGER NOT NULL DEFAULT 0,
    deals_dealt       INTEGER NOT NULL DEFAULT 0,
    local_win_at      INTEGER NOT NULL DEFAULT 0,
    ad_offer          INTEGER,
    vegas_stake       INTEGER,
    day_losses        INTEGER NOT NULL DEFAULT 0,
    day_lock_until    INTEGER NOT NULL DEFAULT 0,
    seconds_played    INTEGER NOT NULL DEFAULT 0,
    last_announcement INTEGER NOT NULL DEFAULT 0
)

CREATE UNIQUE INDEX bots ON players (bot_number) WHERE bot_number IS NOT NULL

CREATE TABLE identities (
    id_hash    BLOB PRIMARY KEY,
    token_hash BLOB NOT NULL,
    player     INTEGER NOT NULL REFERENCES players
) WITHOUT ROWID

CREATE INDEX identities_by_player ON identities (player)

CREATE TABLE sessions (
    token_hash BLOB PRIMARY KEY,
    player     INTEGER NOT NULL REFERENCES players,
    used_at    INTEGER NOT NULL
) WITHOUT ROWID

CREATE TABLE preferences (
    player INTEGER NOT NULL REFERENCES players,
    name   TEXT NOT NULL,
    value  TEXT NOT NULL,
    PRIMARY KEY (player, name)
) WITHOUT ROWID

CREATE TABLE owned_goods (
    player     INTEGER NOT NULL REFERENCES players,
    short_code TEXT NOT NULL,
    PRIMARY KEY (player, short_code)
) WITHOUT ROWID

CREATE TABLE power_up_credits (
    id       INTEGER PRIMARY KEY,
    player   INTEGER NOT NULL REFERENCES players,
    power_up INTEGER NOT NULL,
    paid_at  INTEGER NOT NULL
)

CREATE INDEX power_up_credits_by_player ON power_up_credits (player)

CREATE TABLE purchases (
    player         INTEGER NOT NULL REFERENCES players,
    transaction_id TEXT NOT NULL,
    coins_added    INTEGER NOT NULL,
    PRIMARY KEY (player, transaction_id)
) WITHOUT ROWID

CREATE TABLE unpaid_deals (
    player    INTEGER NOT NULL REFERENCES players,
    serial    INTEGER NOT NULL,
    level     INTEGER NOT NULL,
    deal      INTEGER NOT NULL,
    offers_ad INTEGER NOT NULL,
    PRIMARY KEY (player, serial)
) WITHOUT ROWID

CREATE TABLE dealt_days (
    player INTEGER NOT NULL REFERENCES players,
    day    INTEGER NOT NULL,
    won    INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player, day)
) WITHOUT ROWID

CREATE TABLE day_totals (
    day   INTEGER PRIMARY KEY,
    dealt INTEGER NOT NULL,
    won   INTEGER NOT NULL
)

CREATE TABLE paid_months (
    player    INTEGER NOT NULL REFERENCES players,
    first_day INTEGER NOT NULL,
    PRIMARY KEY (player, first_day)
) WITHOUT ROWID

CREATE TABLE records (
    player     INTEGER NOT NULL REFERENCES players,
    mode       INTEGER NOT NULL,
    games      INTEGER NOT NULL,
    wins       INTEGER NOT NULL,
    high_score INTEGER NOT NULL,
    PRIMARY KEY (player, mode)
) WITHOUT ROWID

CREATE TABLE country_records (
    mode    INTEGER NOT NULL,
    country TEXT NOT NULL,
    games   INTEGER NOT NULL,
    wins    INTEGER NOT NULL,
    PRIMARY KEY (mode, country)
) WITHOUT ROWID

CREATE TABLE rivalries (
    player   INTEGER NOT NULL REFERENCES players,
    opponent INTEGER NOT NULL REFERENCES players,
    games    INTEGER NOT NULL,
    wins     INTEGER NOT NULL,
    PRIMARY KEY (player, opponent)
) WITHOUT ROWID

CREATE TABLE week_scores (
    player        INTEGER NOT NULL REFERENCES players,
    mode          INTEGER NOT NULL,
    points        INTEGER NOT NULL,
    stamp         INTEGER NOT NULL,
    previous_rank INTEGER,
    PRIMARY KEY (player, mode)
) WITHOUT ROWID

CREATE INDEX week_scores_by_rank ON week_scores (mode, points DESC, stamp)

CREATE TABLE score_bands (
    mode    INTEGER NOT NULL,
    band    INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (mode, band)
) WITHOUT ROWID

CREATE TABLE country_scores (
    country       TEXT PRIMARY KEY,
    points        INTEGER NOT NULL,
    stamp         INTEGER NOT NULL,
    previous_rank INTEGER
) WITHOUT ROWID

CREATE TABLE challenges (
    id                 INTEGER PRIMARY KEY,
    uuid               TEXT NOT NULL UNIQUE,
    state              INTEGER NOT NULL,
    random             INTEGER NOT NULL,
    level              INTEGER NOT NULL,
    deal               INTEGER NOT NULL,
    ends_at            INTEGER NOT NULL,
    bot_score          INTEGER,
    winner             INTEGER REFERENCES players,
    collected          INTEGER NOT NULL DEFAULT 0,
    challenger         INTEGER NOT NULL REFERENCES players,
    challenger_started INTEGER NOT NULL DEFAULT 0,
    challenger_score   INTEGER,
    challenged         INTEGER NOT NULL REFERENCES players,
    challenged_started INTEGER NOT NULL DEFAULT 0,
    challenged_score   INTEGER,
    running            INTEGER AS (state < 2)
)

CREATE INDEX challenges_by_challenger ON challenges (challenger, running, challenged)

CREATE INDEX challenges_by_challenged ON challenges (challenged, running)

CREATE INDEX challenges_by_expiry ON challenges (ends_at) WHERE running

CREATE TABLE friendships (
    player INTEGER NOT NULL REFERENCES players,
    friend INTEGER NOT NULL REFERENCES players,
    stamp  INTEGER NOT NULL,
    PRIMARY KEY (player, friend)
) WITHOUT ROWID

CREATE TABLE friend_requests (
    recipient INTEGER NOT NULL REFERENCES players,
    sender    INTEGER NOT NULL REFERENCES players,
    stamp     INTEGER NOT NULL,
    PRIMARY KEY (recipient, sender)
) WITHOUT ROWID

CREATE TABLE friend_confirmations (
    recipient INTEGER NOT NULL REFERENCES players,
    sender    INTEGER NOT NULL REFERENCES players,
    stamp     INTEGER NOT NULL,
    PRIMARY KEY (recipient, sender)
) WITHOUT ROWID

CREATE TABLE blocks (
    player  INTEGER NOT NULL REFERENCES players,
    blocked INTEGER NOT NULL REFERENCES players,
    PRIMARY KEY (player, blocked)
) WITHOUT ROWID

CREATE TABLE messages (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    player  INTEGER NOT NULL REFERENCES players,
    stamp   INTEGER NOT NULL,
    data    TEXT NOT NULL,
    is_read INTEGER NOT NULL DEFAULT 0
)

CREATE INDEX messages_by_player ON messages (player, stamp)

CREATE TABLE announcements (
    stamp INTEGER PRIMARY KEY,
    data  TEXT NOT NULL
)

CREATE TABLE outbox (
    id        INTEGER PRIMARY KEY,
    player    INTEGER NOT NULL REFERENCES players,
    sent_at   INTEGER NOT NULL,
    sender    TEXT NOT NULL,
    subject   TEXT NOT NULL,
    body      TEXT NOT NULL,
    user_name TEXT NOT NULL
)

CREATE INDEX outbox_by_player ON outbox (player, sent_at)
)";

// An invitation pays once for each device that opens an account; `device_hash` is the hash of the device's id.
constexpr Sql kInvitations = R"(
CREATE TABLE invitations (
    device_hash BLOB PRIMARY KEY,
    inviter     INTEGER NOT NULL REFERENCES players,
    paid_at     INTEGER NOT NULL
) WITHOUT ROWID

CREATE INDEX invitations_by_inviter ON invitations (inviter, paid_at)
)";

// Names are told apart by what they look like. Only ICU can make the skeletons, so the server makes those of the names
// already stored when it starts (players::MakeSkeletons). Look-alikes stored before keep their names, so skeletons are
// not unique here; the server refuses new ones.
constexpr Sql kNameSkeletons = R"(
ALTER TABLE players ADD COLUMN skeleton TEXT

ALTER TABLE players ADD COLUMN folded_skeleton TEXT

CREATE INDEX players_by_skeleton ON players (skeleton)

CREATE INDEX players_by_folded_skeleton ON players (folded_skeleton)

ALTER TABLE state ADD COLUMN skeleton_version TEXT NOT NULL DEFAULT ''
)";

/// The first answers to requests that a client may send again; `id` orders them.
constexpr Sql kAnsweredRequests = R"(
CREATE TABLE answered_requests (
    id      INTEGER PRIMARY KEY,
    player  INTEGER NOT NULL REFERENCES players,
    request TEXT NOT NULL,
    answer  TEXT NOT NULL,
    UNIQUE (player, request)
)

CREATE INDEX answered_requests_by_player ON answered_requests (player, id)
)";

/// When each deal, stake, day and challenge was handed out, and the games that count, so that a result can be held
/// against the real time it had. Rows from before know no moment, and so allow any.
constexpr Sql kHandOutTimes = R"(
ALTER TABLE unpaid_deals ADD COLUMN dealt_at INTEGER NOT NULL DEFAULT 0

ALTER TABLE dealt_days ADD COLUMN dealt_at INTEGER NOT NULL DEFAULT 0

ALTER TABLE players ADD COLUMN vegas_stake_at INTEGER NOT NULL DEFAULT 0

ALTER TABLE challenges ADD COLUMN created_at INTEGER NOT NULL DEFAULT 0

CREATE TABLE plays (
    id         INTEGER PRIMARY KEY,
    player     INTEGER NOT NULL REFERENCES players,
    handed_out INTEGER NOT NULL,
    seconds    INTEGER NOT NULL
)

CREATE INDEX plays_by_player ON plays (player, handed_out)
)";

/// Each game's arrival, which decides how long it is remembered, and every Vegas stake that awaits its result, as a
/// result may come after a newer stake was opened. `created_at` bounds how long before its account began a game that
/// the client dealt itself may have begun; accounts that left it 0 are not bounded by it.
constexpr Sql kReplayedResults = R"(
ALTER TABLE players ADD COLUMN created_at INTEGER NOT NULL DEFAULT 0

ALTER TABLE plays ADD COLUMN counted_at INTEGER NOT NULL DEFAULT 0

UPDATE plays SET counted_at = handed_out

CREATE TABLE vegas_stakes (
    id        INTEGER PRIMARY KEY,
    player    INTEGER NOT NULL REFERENCES players,
    stake     INTEGER NOT NULL,
    staked_at INTEGER NOT NULL
)

CREATE INDEX vegas_stakes_by_player ON vegas_stakes (player, stake, id)

INSERT INTO vegas_stakes (player, stake, staked_at)
    SELECT id, vegas_stake, vegas_stake_at FROM players WHERE vegas_stake IS NOT NULL

UPDATE players SET vegas_stake = NULL
)";

/// The results of games that the client dealt by itself, told apart by the moment the device says each ended, so that
/// one sent again after its id was forgotten counts once.
constexpr Sql kLocalResults = R"(
CREATE TABLE local_results (
    id     INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    result TEXT NOT NULL,
    UNIQUE (player, result)
)

CREATE INDEX local_results_by_player ON local_results (player, id)
)";

/// The rewards that the server cannot check and so limits in any 24 hours: the challenge prizes paid, with the opponent
/// who lost, and the rewards of videos by their kind.
constexpr Sql kLimitedRewards = R"(
CREATE TABLE challenge_prizes (
    id       INTEGER PRIMARY KEY,
    player   INTEGER NOT NULL REFERENCES players,
    opponent INTEGER NOT NULL REFERENCES players,
    paid_at  INTEGER NOT NULL
)

CREATE INDEX challenge_prizes_by_player ON challenge_prizes (player, paid_at)

CREATE TABLE video_rewards (
    id          INTEGER PRIMARY KEY,
    player      INTEGER NOT NULL REFERENCES players,
    kind        INTEGER NOT NULL,
    rewarded_at INTEGER NOT NULL
)

CREATE INDEX video_rewards_by_player ON video_rewards (player, kind, rewarded_at)
)";

/// A database's version is the number of these that it has been through. Only ever append.
constexpr Sql kMigrations[] = {kFirstSchema,  kInvitations,     kNameSkeletons, kAnsweredRequests,
                               kHandOutTimes, kReplayedResults, kLocalResults,  kLimitedRewards};

} // namespace

void Migrate(Database& db) {
    db.Transaction([&] {
        const int latest = std::ssize(kMigrations);
        const int version = db.SchemaVersion();
        if (version < 0 || version > latest)
            throw std::runtime_error("the server database was written by a newer version of Rendello");
        for (int step = version; step < latest; ++step) {
            db.RunScript(kMigrations[step]);
            db.SetSchemaVersion(step + 1);
        }
    });
}

} // namespace server

/*
 * Opens a SQLite connection through Qt and then runs statements on the raw sqlite3 handle. A
 * statement goes from Prepared, which caches it, through Statement, which checks the argument
 * count, to a Cursor that binds, steps and resets it. Failed status codes end in the member Fail,
 * which picks the exception type from SQLite's last error. Transaction holds the writing mutex
 * until the commit or rollback is done, and runs the queued actions after that.
 */
#include "server/storage/Database.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>
#include <QVariant>

#include <sqlite3.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace server {
namespace {

// A commit reaches the write-ahead log before it returns, so it survives the end of the process. Waiting for the disk
// as well would cost a flush per script, to save the last moments before a power cut.
constexpr Sql kConnectionSetup = R"(
PRAGMA journal_mode = WAL

PRAGMA synchronous = NORMAL

PRAGMA wal_autocheckpoint = 4000

PRAGMA foreign_keys = ON

PRAGMA temp_store = MEMORY

PRAGMA cache_size = -32768
)";

/// The part of an extended result code that names the kind of failure.
constexpr int kPrimaryCode = 0xff;

[[noreturn]] void Fail(const QString& explanation) {
    throw std::runtime_error("server database: " + explanation.toStdString());
}

sqlite3* HandleOf(const QSqlDatabase& connection) {
    // The type name is compared first because the cast below reads the variant's bytes as a
    // sqlite3 pointer, which is valid for that type alone.
    const QVariant handle = connection.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 || !handle.constData())
        Fail("the SQLite driver gives no handle");
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

Database::Database(const QString& file)
    : connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {
    connection.setDatabaseName(file);
    try {
        if (!connection.open())
            server::Fail(connection.lastError().text());
        handle = HandleOf(connection);
        RunScript(kConnectionSetup);
    } catch (const std::runtime_error& error) {
        // The destructor does not run when the constructor throws, so the connection has to be
        // closed and unregistered here.
        Close();
        // SQLite changes nothing in a file that it cannot read, and neither does anything here.
        const std::string reason =
            QString("cannot open %1, which is left as it was (%2)").arg(file, error.what()).toStdString();
        // The exception is made anew to name the file, so NoRoom has to be picked out for callers
        // to still catch it by type.
        if (dynamic_cast<const NoRoom*>(&error))
            throw NoRoom(reason);
        throw std::runtime_error(reason);
    }
}

Database::~Database() {
    Close();
}

void Database::Close() {
    // Statements are finalized first, because SQLite does not fully close a connection that still
    // has some.
    for (const auto& [sql, statement] : std::exchange(prepared, {}))
        sqlite3_finalize(statement);
    handle = nullptr;
    const QString name = connection.connectionName();
    // Qt wants no QSqlDatabase object left on a connection that is being removed, so the name is
    // saved and the member emptied beforehand.
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

void Database::Transaction(const std::function<void()>& work) {
    // Taking the lock again would hang, where SQLite would refuse.
    if (!sqlite3_get_autocommit(handle))
        server::Fail("a transaction cannot start inside another");
    std::unique_lock lock(writing);
    // IMMEDIATE takes SQLite's write lock at once, so a conflict with another connection shows
    // here and not halfway through the work.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Otherwise the actions of this failed transaction would run after the next one that
        // commits.
        afterCommit.clear();
        // This fails only when SQLite has already rolled back by itself, as it does on a full disk.
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // An action may start a transaction itself, which would deadlock if the mutex were still held.
    // The exchange below gives such a transaction an empty queue of its own.
    lock.unlock();
    for (const auto& action : std::exchange(afterCommit, {}))
        action();
}

void Database::AfterCommit(std::function<void()> action) {
    afterCommit.push_back(std::move(action));
}

void Database::RunScript(Sql script) {
    // A statement in a script must not contain an empty line itself, since it would be cut in two
    // there.
    for (const QString& statement : QString(script.text).split("\n\n"))
        RunOnce(statement);
}

void Database::FlushFile() {
    sqlite3_file* file = nullptr;
    Check(sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file));
    if (!file || !file->pMethods)
        server::Fail("the database file is not open");
    // This call goes past SQLite's connection, which records no error for it, so Check would have
    // no fitting explanation.
    if (file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) != SQLITE_OK)
        server::Fail("cannot flush the database file");
}

int Database::SchemaVersion() {
    return Value<int>("PRAGMA user_version");
}

void Database::SetSchemaVersion(int version) {
    RunOnce(QString("PRAGMA user_version = %1").arg(version));
}

void Database::RunOnce(const QString& statement) {
    Check(sqlite3_exec(handle, statement.trimmed().toUtf8().constData(), nullptr, nullptr, nullptr));
}

void Database::Check(int status) const {
    if (status != SQLITE_OK)
        Fail();
}

void Database::Fail() const {
    const QString explanation = QString::fromUtf8(sqlite3_errmsg(handle));
    // The mask drops the detail of an extended code: SQLITE_IOERR_WRITE is 778, and 778 & 0xff is
    // 10, which is SQLITE_IOERR.
    switch (sqlite3_errcode(handle) & kPrimaryCode) {
    case SQLITE_FULL:
        throw NoRoom("server database: " + explanation.toStdString());
    case SQLITE_IOERR:
        // An I/O error counts as lack of room only when the system reports a full disk, a used-up
        // quota or a file at its size limit.
        if (const int cause = sqlite3_system_errno(handle); cause == ENOSPC || cause == EDQUOT || cause == EFBIG)
            throw NoRoom("server database: " + explanation.toStdString());
        [[fallthrough]];
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw StorageFailure("server database: " + explanation.toStdString());
    default:
        server::Fail(explanation);
    }
}

qint64 Database::RowsChanged() const {
    return sqlite3_total_changes64(handle);
}

int Database::Changes() const {
    return sqlite3_changes(handle);
}

sqlite3_stmt* Database::Prepared(Sql sql) {
    // The key is the address of the text, not its content. Sql is made from constants only, so the
    // address stays valid; equal texts at two addresses are merely prepared twice.
    if (const auto known = prepared.find(sql.text); known != prepared.end())
        return known->second;
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    Check(sqlite3_prepare_v3(handle, sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, &rest));
    // SQLite compiles the first statement only and points rest behind it, so a second one would be
    // ignored without a word.
    if (!QByteArray(rest).trimmed().isEmpty()) {
        sqlite3_finalize(statement);
        server::Fail(QString("more than one statement in \"%1\"").arg(sql.text));
    }
    return prepared.emplace(sql.text, statement).first->second;
}

sqlite3_stmt* Database::Statement(Sql sql, int argumentCount) {
    sqlite3_stmt* statement = Prepared(sql);
    // SQLite would keep the values of the call before for the parameters left out.
    if (const int parameters = sqlite3_bind_parameter_count(statement); parameters != argumentCount)
        server::Fail(QString("\"%1\" takes %2 arguments, not %3").arg(sql.text).arg(parameters).arg(argumentCount));
    return statement;
}

Database::Cursor::~Cursor() {
    // The statement stays in the cache, so it is reset and not finalized. The status is ignored
    // because it only repeats an error that Next has already thrown.
    sqlite3_reset(statement);
}

void Database::Cursor::Bind(int position, const QString& text) {
    // A null QString would bind as NULL.
    const void* characters = text.isNull() ? static_cast<const void*>(u"") : text.utf16();
    // The length is in bytes, two for each UTF-16 unit. SQLITE_TRANSIENT makes SQLite copy the
    // text, so the argument need not outlive this call.
    database.Check(
        sqlite3_bind_text16(statement, position, characters, int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT));
}

void Database::Cursor::Bind(int position, const QByteArray& bytes) {
    database.Check(sqlite3_bind_blob(statement, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT));
}

void Database::Cursor::BindNumber(int position, qint64 number) {
    database.Check(sqlite3_bind_int64(statement, position, number));
}

void Database::Cursor::BindNull(int position) {
    database.Check(sqlite3_bind_null(statement, position));
}

bool Database::Cursor::Next() {
    switch (sqlite3_step(statement)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        database.Fail();
    }
}

qint64 Database::Cursor::Number(int column) const {
    return sqlite3_column_int64(statement, column);
}

QString Database::Cursor::Text(int column) const {
    // The text has to be fetched before its length: fetching may convert the value to UTF-8, and
    // the length is then that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

bool Database::Cursor::IsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

} // namespace server

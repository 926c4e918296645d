#include "server/storage/Database.h"

#include <QSqlError>
#include <QUuid>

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

[[noreturn]] void Fail(const QSqlError& error) {
    throw std::runtime_error("server database: " + error.text().toStdString());
}

} // namespace

Database::Database(const QString& file)
    : connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {
    connection.setDatabaseName(file);
    try {
        if (!connection.open())
            Fail(connection.lastError());
        RunScript(kConnectionSetup);
    } catch (const std::runtime_error& error) {
        Close();
        // SQLite changes nothing in a file that it cannot read, and neither does anything here.
        throw std::runtime_error(
            QString("cannot open %1, which is left as it was (%2)").arg(file, error.what()).toStdString());
    }
}

Database::~Database() {
    Close();
}

void Database::Close() {
    prepared.clear();
    const QString name = connection.connectionName();
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        afterCommit.clear();
        // This fails only when SQLite has already rolled back by itself, as it does on a full disk.
        connection.rollback();
        throw;
    }
    for (const auto& action : std::exchange(afterCommit, {}))
        action();
}

void Database::AfterCommit(std::function<void()> action) {
    afterCommit.push_back(std::move(action));
}

void Database::RunScript(Sql script) {
    for (const QString& statement : QString(script.text).split("\n\n"))
        RunOnce(statement);
}

int Database::SchemaVersion() {
    return Value<int>("PRAGMA user_version");
}

void Database::SetSchemaVersion(int version) {
    RunOnce(QString("PRAGMA user_version = %1").arg(version));
}

void Database::RunOnce(const QString& statement) {
    QSqlQuery query(connection);
    if (!query.exec(statement.trimmed()))
        Fail(query.lastError());
}

QSqlQuery& Database::Prepared(Sql sql) {
    if (const auto known = prepared.find(sql.text); known != prepared.end())
        return known->second;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(sql.text))
        Fail(query.lastError());
    return prepared.emplace(sql.text, std::move(query)).first->second;
}

Database::Cursor::Cursor(Database& database, Sql sql, std::initializer_list<QVariant> arguments)
    : query(database.Prepared(sql)) {
    int position = 0;
    for (const QVariant& argument : arguments)
        query.bindValue(position++, argument);
    if (!query.exec())
        Fail(query.lastError());
}

bool Database::Cursor::Next() {
    if (query.next())
        return true;
    if (query.lastError().isValid())
        Fail(query.lastError());
    return false;
}

} // namespace server

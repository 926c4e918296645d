/*
 * Loads the deals of all levels into memory when a pool is constructed, and answers lookups from
 * there. Rows that fail a check are dropped silently, while database errors are kept as text. A
 * failed query costs only its own level, and a later error replaces an earlier one.
 */
#include "deals/DealPool.h"

#include "deals/Deal.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace deals {

QString TableName(int level) {
    return QStringLiteral("Sequences_%1").arg(level);
}

DealPool::DealPool(const QString& databaseFile) {
    // A fresh name for each pool keeps one pool from replacing another's connection.
    const QString connection = QUuid::createUuid().toString();
    Read(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection), databaseFile);
    // Qt wants no database or query object left on a connection that is removed; those in Read are
    // gone once it returns.
    QSqlDatabase::removeDatabase(connection);
}

void DealPool::Read(QSqlDatabase database, const QString& databaseFile) {
    const auto noteError = [&](const QSqlError& cause) { error = databaseFile + QStringLiteral(": ") + cause.text(); };

    database.setDatabaseName(databaseFile);
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!database.open()) {
        noteError(database.lastError());
        return;
    }
    for (int level = 1; level <= kLevelCount; ++level) {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT ID, Cards FROM ") + TableName(level)))
            noteError(query.lastError());
        // A multi-hash keeps repeated ids visible, so that they can be rejected below.
        QMultiHash<QString, QString> rows;
        while (query.next())
            rows.insert(query.value(0).toString(), query.value(1).toString().trimmed());
        for (const QString& id : rows.uniqueKeys()) {
            bool isNumber = false;
            const int number = id.toInt(&isNumber);
            const QList<QString> deals = rows.values(id);
            // Converting back refuses other spellings of a number: "007" reads as 7, which gives
            // "7" and not "007".
            if (isNumber && QString::number(number) == id && deals.size() == 1 && IsValidDeal(deals.first()))
                dealsById[level - 1].insert(number, deals.first());
        }
    }
}

std::optional<QString> DealPool::Find(int level, int id) const {
    if (level < 1 || level > kLevelCount)
        return std::nullopt;
    const auto found = dealsById[level - 1].constFind(id);
    return found == dealsById[level - 1].cend() ? std::nullopt : std::optional(*found);
}

} // namespace deals

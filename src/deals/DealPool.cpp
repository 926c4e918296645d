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
    const QString connection = QUuid::createUuid().toString();
    Read(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection), databaseFile);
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
        while (query.next())
            cardsById[level - 1].insert(query.value(0).toString(), query.value(1).toByteArray().trimmed());
    }
}

std::optional<QString> DealPool::Find(int level, int id) const {
    if (level < 1 || level > kLevelCount)
        return std::nullopt;
    const QList<QByteArray> rows = cardsById[level - 1].values(QString::number(id));
    if (rows.size() != 1)
        return std::nullopt;
    const QString deal = QString::fromUtf8(rows.first());
    return IsValidDeal(deal) ? std::optional(deal) : std::nullopt;
}

} // namespace deals

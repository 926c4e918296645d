// The prepared deals of the four levels, all winnable in draw one and in draw three. The database is read once, so
// a pool holds no connection and may be shared between threads.
#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <optional>

class QSqlDatabase;

namespace deals {

/// Levels count from 1, the easiest; ids count from 0.
inline constexpr int kLevelCount = 4;
inline constexpr int kDealsPerLevel = 499;
inline constexpr char kDatabaseFileName[] = "RendelloDB.sqlite";

/// The database table that holds the deals of `level`.
QString TableName(int level);

class DealPool {
public:
    explicit DealPool(const QString& databaseFile);

    /// Why the database, or a part of it, could not be read; empty when all was read.
    const QString& Error() const { return error; }

    /// The deal string; nothing unless the level has exactly one row with this id and that row is a valid deal.
    std::optional<QString> Find(int level, int id) const;

private:
    void Read(QSqlDatabase database, const QString& databaseFile);

    /// Only the ids that have exactly one row, and a valid deal in it, which is checked once here.
    std::array<QHash<int, QString>, kLevelCount> dealsById;
    QString error;
};

} // namespace deals

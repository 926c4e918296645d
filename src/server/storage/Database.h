#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One SQL statement. It can only be made from a constant, so no player's text can ever become part of one.
/// Arguments fill the `?` and `@name` parameters in the order in which these first appear.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// The database's files cannot be read or written as they must: a full disk, a folder or file that may not be
/// written, damage. What the failed transaction did is undone, and the files keep what was committed before it.
struct StorageFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The disk has no room for what the database must write, or the process may not make its files any longer.
struct NoRoom : StorageFailure {
    using StorageFailure::StorageFailure;
};

/// A SQLite connection with typed rows and statements that are prepared once. Every failure throws
/// std::runtime_error, and one of the disk or its files StorageFailure.
///
/// Qt opens the connection; statements then run on SQLite's own handle, because a server runs a dozen of them for each
/// call and Qt's query layer would cost more than SQLite itself.
class Database {
public:
    explicit Database(const QString& file);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs `work` as one transaction, which an exception rolls back.
    void Transaction(const std::function<void()>& work);
    /// Held from the start of each transaction to its end, so that another thread can wait for a moment without writes.
    std::mutex& Writing() { return writing; }
    /// Runs `action` once the current transaction is committed, and never if it is rolled back.
    void AfterCommit(std::function<void()> action);
    /// How many rows the connection's statements have changed since it opened: the same before and after a
    /// transaction that only read.
    [[nodiscard]] qint64 RowsChanged() const;
    /// Runs statements separated by blank lines.
    void RunScript(Sql script);

    /// Flushes the database file to the disk through SQLite's own file, since closing any other descriptor of it would
    /// drop the locks that SQLite holds on it for the whole process.
    void FlushFile();

    int SchemaVersion();
    void SetSchemaVersion(int version);

    /// Returns how many rows were changed.
    template <class... Arguments>
    int Run(Sql sql, const Arguments&... arguments) {
        for (Cursor cursor(*this, sql, arguments...); cursor.Next();) {
        }
        return Changes();
    }

    template <class... Columns, class... Arguments>
    std::vector<std::tuple<Columns...>> Rows(Sql sql, const Arguments&... arguments) {
        std::vector<std::tuple<Columns...>> rows;
        for (Cursor cursor(*this, sql, arguments...); cursor.Next();)
            rows.push_back(cursor.Read<Columns...>());
        return rows;
    }

    /// The first row, if there is one.
    template <class... Columns, class... Arguments>
    std::optional<std::tuple<Columns...>> Find(Sql sql, const Arguments&... arguments) {
        Cursor cursor(*this, sql, arguments...);
        return cursor.Next() ? std::optional(cursor.Read<Columns...>()) : std::nullopt;
    }

    /// The first row, or zeros and empty texts without one.
    template <class... Columns, class... Arguments>
    std::tuple<Columns...> Row(Sql sql, const Arguments&... arguments) {
        return Find<Columns...>(sql, arguments...).value_or(std::tuple<Columns...>{});
    }

    template <class Column, class... Arguments>
    Column Value(Sql sql, const Arguments&... arguments) {
        return std::get<0>(Row<Column>(sql, arguments...));
    }

    template <class... Arguments>
    bool Exists(Sql sql, const Arguments&... arguments) {
        return Cursor(*this, sql, arguments...).Next();
    }

private:
    /// A running statement, which is reset at the end so that it holds no lock.
    class Cursor {
    public:
        template <class... Arguments>
        Cursor(Database& database, Sql sql, const Arguments&... arguments)
            : database(database), statement(database.Statement(sql, int(sizeof...(arguments)))) {
            int position = 0;
            (Bind(++position, arguments), ...);
        }
        ~Cursor();
        Q_DISABLE_COPY_MOVE(Cursor)

        bool Next();

        template <class... Columns>
        std::tuple<Columns...> Read() const {
            std::tuple<Columns...> row;
            int column = 0;
            std::apply([&](auto&... cells) { (Fill(cells, column++), ...); }, row);
            return row;
        }

    private:
        template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
        void Bind(int position, T number) { BindNumber(position, static_cast<qint64>(number)); }

        template <class T>
        void Bind(int position, const std::optional<T>& value) {
            if (value)
                Bind(position, *value);
            else
                BindNull(position);
        }

        void Bind(int position, const QString& text);
        void Bind(int position, const char* text) { Bind(position, QString(text)); }
        void Bind(int position, const QByteArray& bytes);
        void BindNumber(int position, qint64 number);
        void BindNull(int position);

        template <class T>
        void Fill(T& cell, int column) const {
            if constexpr (std::is_same_v<T, QString>)
                cell = Text(column);
            else if constexpr (std::is_same_v<T, bool>)
                cell = Number(column) != 0;
            else
                cell = static_cast<T>(Number(column));
        }

        template <class T>
        void Fill(std::optional<T>& cell, int column) const {
            if (!IsNull(column))
                Fill(cell.emplace(), column);
        }

        qint64 Number(int column) const;
        /// A NULL reads as a null string.
        QString Text(int column) const;
        bool IsNull(int column) const;

        Database& database;
        sqlite3_stmt* const statement;
    };

    /// The statement prepared for `sql`, once it is clear that `argumentCount` arguments fill it.
    sqlite3_stmt* Statement(Sql sql, int argumentCount);
    sqlite3_stmt* Prepared(Sql sql);
    int Changes() const;
    void RunOnce(const QString& statement);
    /// Throws with SQLite's explanation unless `status` says that all went well.
    void Check(int status) const;
    [[noreturn]] void Fail() const;
    void Close();

    QSqlDatabase connection;
    sqlite3* handle = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> prepared;
    std::vector<std::function<void()>> afterCommit;
    std::mutex writing;
};

} // namespace server

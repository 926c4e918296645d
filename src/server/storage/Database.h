#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace server {

/// One SQL statement. It can only be made from a constant, so no player's text can ever become part of one.
/// Arguments fill the `?` and `@name` parameters in the order in which these first appear.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// A SQLite connection with typed rows and statements that are prepared once. Every failure throws
/// std::runtime_error.
class Database {
public:
    explicit Database(const QString& file);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs `work` as one transaction, which an exception rolls back.
    void Transaction(const std::function<void()>& work);
    /// Runs `action` once the current transaction is committed, and never if it is rolled back.
    void AfterCommit(std::function<void()> action);
    /// Runs statements separated by blank lines.
    void RunScript(Sql script);

    int SchemaVersion();
    void SetSchemaVersion(int version);

    /// Returns how many rows were changed.
    template <class... Arguments>
    int Run(Sql sql, const Arguments&... arguments) {
        return Cursor(*this, sql, {Bind(arguments)...}).query.numRowsAffected();
    }

    template <class... Columns, class... Arguments>
    std::vector<std::tuple<Columns...>> Rows(Sql sql, const Arguments&... arguments) {
        std::vector<std::tuple<Columns...>> rows;
        for (Cursor cursor(*this, sql, {Bind(arguments)...}); cursor.Next();)
            rows.push_back(cursor.Read<Columns...>());
        return rows;
    }

    /// The first row, if there is one.
    template <class... Columns, class... Arguments>
    std::optional<std::tuple<Columns...>> Find(Sql sql, const Arguments&... arguments) {
        Cursor cursor(*this, sql, {Bind(arguments)...});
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
        return Cursor(*this, sql, {Bind(arguments)...}).Next();
    }

private:
    /// A running statement, which is reset at the end so that it holds no lock.
    struct Cursor {
        Cursor(Database& database, Sql sql, std::initializer_list<QVariant> arguments);
        ~Cursor() { query.finish(); }
        Q_DISABLE_COPY_MOVE(Cursor)

        bool Next();

        template <class... Columns>
        std::tuple<Columns...> Read() const {
            std::tuple<Columns...> row;
            int column = 0;
            std::apply([&](auto&... cells) { (Fill(cells, query.value(column++)), ...); }, row);
            return row;
        }

        QSqlQuery& query;
    };

    template <class T>
    static void Fill(T& cell, const QVariant& value) {
        if constexpr (std::is_enum_v<T>)
            cell = static_cast<T>(value.toInt());
        else
            cell = value.value<T>();
    }

    template <class T>
    static void Fill(std::optional<T>& cell, const QVariant& value) {
        if (!value.isNull())
            Fill(cell.emplace(), value);
    }

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    static QVariant Bind(T number) { return static_cast<qint64>(number); }

    template <class T>
    static QVariant Bind(const std::optional<T>& value) {
        return value ? Bind(*value) : QVariant();
    }

    // Qt would store a default-constructed string as NULL.
    static QVariant Bind(const QString& text) { return text.isNull() ? QString("") : text; }
    static QVariant Bind(const char* text) { return QString(text); }
    static QVariant Bind(const QByteArray& bytes) { return bytes; }

    QSqlQuery& Prepared(Sql sql);
    void RunOnce(const QString& statement);
    void Close();

    QSqlDatabase connection;
    std::unordered_map<const char*, QSqlQuery> prepared;
    std::vector<std::function<void()>> afterCommit;
};

} // namespace server

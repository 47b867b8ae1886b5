#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <condition_variable>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// libpq with RAII handles, a prepared-statement cache per connection and a fixed pool.
namespace dovrane::backend::pg {

/** A database error with the parts PostgreSQL reports, for PostgREST-shaped answers. */
struct Error {
    std::string sqlstate;
    std::string message;
    std::string details;
    std::string hint;
};

/** A bound parameter: text, or SQL NULL. */
using Param = std::optional<std::string>;
using Params = std::vector<Param>;

class Result {
  public:
    explicit Result(PGresult* result) : result_(result, &PQclear) {}
    [[nodiscard]] int rows() const { return PQntuples(result_.get()); }
    [[nodiscard]] int columns() const { return PQnfields(result_.get()); }
    [[nodiscard]] bool is_null(int row, int column) const {
        return PQgetisnull(result_.get(), row, column) != 0;
    }
    [[nodiscard]] std::string_view value(int row, int column) const {
        return {PQgetvalue(result_.get(), row, column),
                static_cast<std::size_t>(PQgetlength(result_.get(), row, column))};
    }
    /** The value, or nullopt when it is NULL. */
    [[nodiscard]] std::optional<std::string> get(int row, int column) const {
        if (is_null(row, column)) return std::nullopt;
        return std::string(value(row, column));
    }
    [[nodiscard]] std::string affected() const { return PQcmdTuples(result_.get()); }
    [[nodiscard]] PGresult* raw() const { return result_.get(); }

  private:
    std::unique_ptr<PGresult, decltype(&PQclear)> result_;
};

class Connection {
  public:
    static std::expected<std::unique_ptr<Connection>, std::string> open(const std::string& url);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&&) = delete;
    Connection& operator=(Connection&&) = delete;

    /** Runs one statement with bound parameters; statements are prepared once and reused. */
    std::expected<Result, Error> exec(const std::string& sql, const Params& params = {});
    /** Runs statements in one round trip (pipeline mode); stops at the first error. */
    std::expected<std::vector<Result>, Error> pipeline(
        const std::vector<std::pair<std::string, Params>>& statements);
    /** Plain text without parameters, possibly several statements (used for ROLLBACK). */
    bool run(const char* sql);
    bool healthy() const;
    /** False when the server has closed this idle connection since it was last used. */
    bool still_open();

  private:
    explicit Connection(PGconn* conn) : conn_(conn) {}
    std::expected<std::string, Error> prepared_name(const std::string& sql, int param_count);
    PGconn* conn_;
    std::unordered_map<std::string, std::string> prepared_;
};

class Pool;

/** A borrowed connection, returned to its pool when it goes out of scope. */
class Lease {
  public:
    Lease(Pool& pool, std::unique_ptr<Connection> connection)
        : pool_(&pool), connection_(std::move(connection)) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = default;
    ~Lease();
    Connection& operator*() { return *connection_; }
    Connection* operator->() { return connection_.get(); }

  private:
    Pool* pool_;
    std::unique_ptr<Connection> connection_;
};

class Pool {
  public:
    Pool(std::string url, int size) : url_(std::move(url)), size_(size) {}
    /** Waits up to the timeout for a free connection, opening one when the pool is short. */
    std::expected<Lease, std::string> acquire(
        std::chrono::milliseconds timeout = std::chrono::seconds(10));

  private:
    friend class Lease;
    void give_back(std::unique_ptr<Connection> connection);

    std::string url_;
    int size_;
    int open_ = 0;
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

Error error_from(const PGresult* result, const PGconn* conn);

}  // namespace dovrane::backend::pg

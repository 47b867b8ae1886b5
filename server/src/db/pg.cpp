#include "db/pg.hpp"

#include <poll.h>

namespace dovrane::backend::pg {
namespace {

std::string field(const PGresult* result, int code) {
    const char* value = result != nullptr ? PQresultErrorField(result, code) : nullptr;
    return value != nullptr ? value : "";
}

std::vector<const char*> values_of(const Params& params) {
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& param : params) values.push_back(param ? param->c_str() : nullptr);
    return values;
}

bool ok(const PGresult* result) {
    const auto status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

/** The failure of a connection that the server dropped or that broke on the way. */
Error lost_connection(const PGconn* conn) {
    const char* text = PQerrorMessage(conn);
    std::string message = text != nullptr && *text != '\0' ? text : "";
    while (!message.empty() && message.back() == '\n') message.pop_back();
    return {.sqlstate = "08006",
            .message = "the database connection was lost" + (message.empty() ? "" : ": " + message),
            .details = "",
            .hint = ""};
}

}  // namespace

Error error_from(const PGresult* result, const PGconn* conn) {
    Error error{.sqlstate = field(result, PG_DIAG_SQLSTATE),
                .message = field(result, PG_DIAG_MESSAGE_PRIMARY),
                .details = field(result, PG_DIAG_MESSAGE_DETAIL),
                .hint = field(result, PG_DIAG_MESSAGE_HINT)};
    if (error.message.empty()) {
        const char* text = conn != nullptr ? PQerrorMessage(conn) : nullptr;
        error.message = text != nullptr && *text != '\0' ? text : "database request failed";
        while (!error.message.empty() && error.message.back() == '\n') error.message.pop_back();
    }
    if (error.sqlstate.empty()) error.sqlstate = "08000";
    return error;
}

std::expected<std::unique_ptr<Connection>, std::string> Connection::open(const std::string& url) {
    PGconn* conn = PQconnectdb(url.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        while (!message.empty() && message.back() == '\n') message.pop_back();
        return std::unexpected("cannot connect to the database: " + message);
    }
    return std::unique_ptr<Connection>(new Connection(conn));
}

Connection::~Connection() { PQfinish(conn_); }

bool Connection::still_open() {
    if (PQstatus(conn_) != CONNECTION_OK) return false;
    // An idle connection has nothing to say; anything readable is the server's goodbye
    // (a termination notice or the end of the stream), so the connection is given up.
    pollfd socket{.fd = PQsocket(conn_), .events = POLLIN, .revents = 0};
    return ::poll(&socket, 1, 0) == 0;
}

bool Connection::healthy() const {
    return PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) == PQTRANS_IDLE;
}

bool Connection::run(const char* sql) {
    Result result(PQexec(conn_, sql));
    return ok(result.raw());
}

std::expected<std::string, Error> Connection::prepared_name(const std::string& sql,
                                                            int param_count) {
    if (auto found = prepared_.find(sql); found != prepared_.end()) return found->second;
    // Statements are built from a bounded set of shapes, but hostile input can vary the
    // shape (column lists, filter counts); a full cache is dropped rather than grown.
    if (prepared_.size() >= 512) {
        Result cleared(PQexec(conn_, "DEALLOCATE ALL"));
        prepared_.clear();
    }
    std::string name = "s" + std::to_string(prepared_.size() + 1);
    Result result(PQprepare(conn_, name.c_str(), sql.c_str(), param_count, nullptr));
    if (PQresultStatus(result.raw()) != PGRES_COMMAND_OK) {
        return std::unexpected(error_from(result.raw(), conn_));
    }
    prepared_.emplace(sql, name);
    return name;
}

std::expected<Result, Error> Connection::exec(const std::string& sql, const Params& params) {
    auto name = prepared_name(sql, static_cast<int>(params.size()));
    if (!name) return std::unexpected(name.error());
    const auto values = values_of(params);
    Result result(PQexecPrepared(conn_, name->c_str(), static_cast<int>(params.size()),
                                 values.data(), nullptr, nullptr, 0));
    if (!ok(result.raw())) return std::unexpected(error_from(result.raw(), conn_));
    return result;
}

std::expected<std::vector<Result>, Error> Connection::pipeline(
    const std::vector<std::pair<std::string, Params>>& statements) {
    // Prepare outside the pipeline so a new statement shape costs one extra round trip once.
    std::vector<std::string> names;
    for (const auto& [sql, params] : statements) {
        auto name = prepared_name(sql, static_cast<int>(params.size()));
        if (!name) return std::unexpected(name.error());
        names.push_back(*name);
    }
    if (PQenterPipelineMode(conn_) != 1) return std::unexpected(error_from(nullptr, conn_));
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const auto values = values_of(statements[i].second);
        if (PQsendQueryPrepared(conn_, names[i].c_str(), static_cast<int>(values.size()),
                                values.data(), nullptr, nullptr, 0) != 1) {
            Error error = error_from(nullptr, conn_);
            PQexitPipelineMode(conn_);
            return std::unexpected(error);
        }
    }
    std::vector<Result> results;
    std::optional<Error> failure;
    if (PQpipelineSync(conn_) != 1) {
        Error error = lost_connection(conn_);
        PQexitPipelineMode(conn_);
        return std::unexpected(error);
    }
    // Every statement yields its result then a null; the sync yields PGRES_PIPELINE_SYNC.
    // A connection that breaks on the way yields nulls only, so two in a row, or a null on
    // a broken connection, end the wait instead of spinning on it.
    bool after_null = false;
    for (;;) {
        PGresult* raw = PQgetResult(conn_);
        if (raw == nullptr) {
            if (after_null || PQstatus(conn_) == CONNECTION_BAD) {
                failure = lost_connection(conn_);
                break;
            }
            after_null = true;
            continue;
        }
        after_null = false;
        const auto status = PQresultStatus(raw);
        if (status == PGRES_PIPELINE_SYNC) {
            PQclear(raw);
            break;
        }
        Result result(raw);
        if (status == PGRES_PIPELINE_ABORTED) {
        } else if (!ok(raw)) {
            if (!failure) failure = error_from(raw, conn_);
        } else {
            results.push_back(std::move(result));
        }
    }
    PQexitPipelineMode(conn_);
    if (failure) return std::unexpected(*failure);
    return results;
}

Lease::~Lease() {
    if (connection_) pool_->give_back(std::move(connection_));
}

std::expected<Lease, std::string> Pool::acquire(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    for (;;) {
        while (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            if (connection->still_open()) return Lease(*this, std::move(connection));
            // Dropped by the server while idle (a restart): replaced by a new one below.
            --open_;
        }
        if (open_ < size_) {
            ++open_;
            lock.unlock();
            auto connection = Connection::open(url_);
            if (!connection) {
                lock.lock();
                --open_;
                available_.notify_one();
                return std::unexpected(connection.error());
            }
            return Lease(*this, std::move(*connection));
        }
        if (available_.wait_for(lock, timeout) == std::cv_status::timeout && idle_.empty() &&
            open_ >= size_) {
            return std::unexpected("the database is busy: no connection became free in time");
        }
    }
}

void Pool::give_back(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    // A connection left inside a transaction or broken is closed, never handed on.
    if (connection->healthy()) {
        idle_.push_back(std::move(connection));
    } else {
        connection.reset();
        --open_;
    }
    available_.notify_one();
}

}  // namespace dovrane::backend::pg

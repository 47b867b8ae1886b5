#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <map>
#include <string>
#include <vector>

// Settings come from the data directory's backend.env, then the environment, then flags;
// a later source wins. Secrets are only ever read from the first two.
namespace dovrane::backend {

struct Config {
    std::string data_dir;
    std::string listen_host = "127.0.0.1";
    int port = 54321;
    /** libpq connection string of the database. */
    std::string database_url;
    /** The database owner's connection string, for migrations only. */
    std::string admin_database_url;
    std::string jwt_secret;
    /** The address this backend is reached at, for links it writes (e-mails, signed URLs). */
    std::string public_url = "http://127.0.0.1:54321";
    /** The public web site; password-reset links lead there. */
    std::string site_origin = "https://dovrane.app";
    /** smtp://user:password@host:port; empty writes e-mails to the outbox instead. */
    std::string smtp_url;
    std::string mail_from = "Dovrane <no-reply@dovrane.local>";
    std::int64_t storage_max_bytes = 50LL * 1024 * 1024;
    /** The largest JSON body any API reads; files go through storage_max_bytes. */
    std::int64_t body_max_bytes = 8LL * 1024 * 1024;
    /** Each request's statements are cancelled after this long (signed-in and service). */
    int statement_timeout_ms = 8000;
    /** The same for requests without a signed-in user. */
    int anon_statement_timeout_ms = 3000;
    /** Rows one table read returns at most; more are cut off and Content-Range says so. */
    int max_rows = 1000;
    int pool_size = 10;
    /** Threads answering HTTP; each open keep-alive connection holds one. */
    int http_workers = 64;
    /** Every request in the log, not only failures. */
    bool log_requests = false;
    int access_token_seconds = 3600;
    /** How long a used refresh token may still be exchanged (a second tab racing the first). */
    int refresh_reuse_seconds = 10;
    int argon2_ops_limit = 2;
    std::size_t argon2_mem_limit = std::size_t{19} * 1024 * 1024;
    /** Attempts per address and e-mail per minute for sign-in, recovery and second factors. */
    int rate_limit_per_minute = 30;
    /** How long after signing in a session may change its e-mail or password without the current
     * one. */
    int reauthentication_seconds = 300;
};

/** KEY=VALUE lines; blank lines and # comments are skipped, values may be quoted. */
std::map<std::string, std::string> parse_env_file(const std::string& text);

/** backend.env under data_dir, then DOVRANE_* environment variables, then --key=value flags. */
std::expected<Config, std::string> load_config(const std::string& data_dir,
                                               const std::vector<std::string>& flags);

/** $DOVRANE_DATA_DIR, else $XDG_DATA_HOME/dovrane, else ~/.local/share/dovrane. */
std::string default_data_dir();

}  // namespace dovrane::backend

#include "common/config.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace dovrane::backend {
namespace {

std::string trim(std::string text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

std::expected<void, std::string> apply(Config& config, const std::string& key,
                                       const std::string& value) {
    auto to_int = [&](auto& target) -> std::expected<void, std::string> {
        try {
            std::size_t used = 0;
            const long long number = std::stoll(value, &used);
            if (used != value.size() || number < 0) throw std::invalid_argument(key);
            target = static_cast<std::remove_reference_t<decltype(target)>>(number);
            return {};
        } catch (const std::exception&) {
            return std::unexpected(key + " must be a whole number, not \"" + value + "\"");
        }
    };
    if (key == "LISTEN_HOST")
        config.listen_host = value;
    else if (key == "PORT")
        return to_int(config.port);
    else if (key == "DATABASE_URL")
        config.database_url = value;
    else if (key == "ADMIN_DATABASE_URL")
        config.admin_database_url = value;
    else if (key == "JWT_SECRET")
        config.jwt_secret = value;
    else if (key == "PUBLIC_URL")
        config.public_url = value;
    else if (key == "SITE_ORIGIN")
        config.site_origin = value;
    else if (key == "SMTP_URL")
        config.smtp_url = value;
    else if (key == "MAIL_FROM")
        config.mail_from = value;
    else if (key == "STORAGE_MAX_BYTES")
        return to_int(config.storage_max_bytes);
    else if (key == "BODY_MAX_BYTES")
        return to_int(config.body_max_bytes);
    else if (key == "STATEMENT_TIMEOUT_MS")
        return to_int(config.statement_timeout_ms);
    else if (key == "ANON_STATEMENT_TIMEOUT_MS")
        return to_int(config.anon_statement_timeout_ms);
    else if (key == "MAX_ROWS")
        return to_int(config.max_rows);
    else if (key == "POOL_SIZE")
        return to_int(config.pool_size);
    else if (key == "HTTP_WORKERS")
        return to_int(config.http_workers);
    else if (key == "LOG_REQUESTS")
        config.log_requests = value == "1" || value == "true";
    else if (key == "ACCESS_TOKEN_SECONDS")
        return to_int(config.access_token_seconds);
    else if (key == "REFRESH_REUSE_SECONDS")
        return to_int(config.refresh_reuse_seconds);
    else if (key == "ARGON2_OPS_LIMIT")
        return to_int(config.argon2_ops_limit);
    else if (key == "ARGON2_MEM_LIMIT")
        return to_int(config.argon2_mem_limit);
    else if (key == "RATE_LIMIT_PER_MINUTE")
        return to_int(config.rate_limit_per_minute);
    else if (key == "REAUTHENTICATION_SECONDS")
        return to_int(config.reauthentication_seconds);
    return {};
}

const char* const kKeys[] = {"LISTEN_HOST",
                             "PORT",
                             "DATABASE_URL",
                             "ADMIN_DATABASE_URL",
                             "JWT_SECRET",
                             "PUBLIC_URL",
                             "SITE_ORIGIN",
                             "SMTP_URL",
                             "MAIL_FROM",
                             "STORAGE_MAX_BYTES",
                             "BODY_MAX_BYTES",
                             "STATEMENT_TIMEOUT_MS",
                             "ANON_STATEMENT_TIMEOUT_MS",
                             "MAX_ROWS",
                             "POOL_SIZE",
                             "HTTP_WORKERS",
                             "LOG_REQUESTS",
                             "ACCESS_TOKEN_SECONDS",
                             "REFRESH_REUSE_SECONDS",
                             "ARGON2_OPS_LIMIT",
                             "ARGON2_MEM_LIMIT",
                             "RATE_LIMIT_PER_MINUTE",
                             "REAUTHENTICATION_SECONDS"};

}  // namespace

std::map<std::string, std::string> parse_env_file(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = trim(line);
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key = trim(line.substr(0, equals));
        std::string value = trim(line.substr(equals + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        values[key] = value;
    }
    return values;
}

std::string default_data_dir() {
    if (const char* dir = std::getenv("DOVRANE_DATA_DIR"); dir != nullptr && *dir != '\0')
        return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/dovrane";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/dovrane";
}

std::expected<Config, std::string> load_config(const std::string& data_dir,
                                               const std::vector<std::string>& flags) {
    Config config;
    config.data_dir = data_dir;
    std::ifstream file(data_dir + "/backend.env");
    if (file) {
        std::stringstream text;
        text << file.rdbuf();
        for (const auto& [key, value] : parse_env_file(text.str())) {
            if (auto applied = apply(config, key, value); !applied)
                return std::unexpected(applied.error());
        }
    }
    for (const char* key : kKeys) {
        const std::string name = std::string("DOVRANE_") + key;
        if (const char* value = std::getenv(name.c_str()); value != nullptr) {
            if (auto applied = apply(config, key, value); !applied)
                return std::unexpected(applied.error());
        }
    }
    for (const auto& flag : flags) {
        // --port=54321 sets PORT; secrets on a command line would be visible to every user, and
        // the SMTP address carries the mail server's password.
        if (!flag.starts_with("--") || flag.find('=') == std::string::npos) {
            return std::unexpected("unknown argument \"" + flag + "\"");
        }
        std::string key = flag.substr(2, flag.find('=') - 2);
        for (char& c : key)
            c = c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (key == "JWT_SECRET")
            return std::unexpected(
                "the JWT secret is read from backend.env or the environment only");
        if (key == "SMTP_URL")
            return std::unexpected(
                "the SMTP address is read from backend.env or the environment only");
        bool known = false;
        for (const char* candidate : kKeys) known = known || key == candidate;
        if (!known) return std::unexpected("unknown setting \"" + flag + "\"");
        if (auto applied = apply(config, key, flag.substr(flag.find('=') + 1)); !applied) {
            return std::unexpected(applied.error());
        }
    }
    if (config.database_url.empty()) {
        config.database_url =
            "host=" + data_dir + "/pg port=54322 dbname=dovrane user=authenticator";
    }
    if (config.admin_database_url.empty()) {
        config.admin_database_url =
            "host=" + data_dir + "/pg port=54322 dbname=dovrane user=postgres";
    }
    return config;
}

}  // namespace dovrane::backend

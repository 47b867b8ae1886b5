#include "common/config.hpp"

#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <variant>

namespace dovrane::backend {
namespace {

std::string trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

/** A setting's name (without the DOVRANE_ prefix of its environment variable) and its field. */
struct Setting {
    std::string_view key;
    std::variant<std::string Config::*, bool Config::*, int Config::*, std::int64_t Config::*,
                 std::size_t Config::*>
        field;
};

constexpr std::array kSettings{
    Setting{.key = "LISTEN_HOST", .field = &Config::listen_host},
    Setting{.key = "PORT", .field = &Config::port},
    Setting{.key = "DATABASE_URL", .field = &Config::database_url},
    Setting{.key = "ADMIN_DATABASE_URL", .field = &Config::admin_database_url},
    Setting{.key = "JWT_SECRET", .field = &Config::jwt_secret},
    Setting{.key = "PUBLIC_URL", .field = &Config::public_url},
    Setting{.key = "SITE_ORIGIN", .field = &Config::site_origin},
    Setting{.key = "SMTP_URL", .field = &Config::smtp_url},
    Setting{.key = "MAIL_FROM", .field = &Config::mail_from},
    Setting{.key = "STORAGE_MAX_BYTES", .field = &Config::storage_max_bytes},
    Setting{.key = "BODY_MAX_BYTES", .field = &Config::body_max_bytes},
    Setting{.key = "STATEMENT_TIMEOUT_MS", .field = &Config::statement_timeout_ms},
    Setting{.key = "ANON_STATEMENT_TIMEOUT_MS", .field = &Config::anon_statement_timeout_ms},
    Setting{.key = "MAX_ROWS", .field = &Config::max_rows},
    Setting{.key = "POOL_SIZE", .field = &Config::pool_size},
    Setting{.key = "HTTP_WORKERS", .field = &Config::http_workers},
    Setting{.key = "LOG_REQUESTS", .field = &Config::log_requests},
    Setting{.key = "ACCESS_TOKEN_SECONDS", .field = &Config::access_token_seconds},
    Setting{.key = "REFRESH_REUSE_SECONDS", .field = &Config::refresh_reuse_seconds},
    Setting{.key = "ARGON2_OPS_LIMIT", .field = &Config::argon2_ops_limit},
    Setting{.key = "ARGON2_MEM_LIMIT", .field = &Config::argon2_mem_limit},
    Setting{.key = "RATE_LIMIT_PER_MINUTE", .field = &Config::rate_limit_per_minute},
    Setting{.key = "REAUTHENTICATION_SECONDS", .field = &Config::reauthentication_seconds},
};

const Setting* find_setting(std::string_view key) {
    for (const auto& setting : kSettings) {
        if (setting.key == key) return &setting;
    }
    return nullptr;
}

/** A whole number that is not negative and fits its field; anything else is refused. */
template <typename Number>
std::expected<Number, std::string> whole_number(std::string_view key, const std::string& value) {
    std::uint64_t number = 0;
    const auto* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (value.empty() || error != std::errc{} || stop != end ||
        number > static_cast<std::uint64_t>(std::numeric_limits<Number>::max())) {
        return std::unexpected(std::string(key) + " must be a whole number, not \"" + value + "\"");
    }
    return static_cast<Number>(number);
}

std::expected<void, std::string> apply(Config& config, const Setting& setting,
                                       const std::string& value) {
    return std::visit(
        [&](auto field) -> std::expected<void, std::string> {
            auto& target = config.*field;
            using Value = std::remove_reference_t<decltype(target)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                target = value;
            } else if constexpr (std::is_same_v<Value, bool>) {
                target = value == "1" || value == "true";
            } else {
                auto number = whole_number<Value>(setting.key, value);
                if (!number) return std::unexpected(number.error());
                target = *number;
            }
            return {};
        },
        setting.field);
}

/** backend.env's settings; names it does not know are left for other versions. */
std::expected<void, std::string> apply_env_file(Config& config, const std::string& path) {
    std::ifstream file(path);
    if (!file) return {};
    std::stringstream text;
    text << file.rdbuf();
    for (const auto& [key, value] : parse_env_file(text.str())) {
        const auto* setting = find_setting(key);
        if (setting == nullptr) continue;
        if (auto applied = apply(config, *setting, value); !applied) return applied;
    }
    return {};
}

std::expected<void, std::string> apply_environment(Config& config) {
    for (const auto& setting : kSettings) {
        const std::string name = "DOVRANE_" + std::string(setting.key);
        if (const char* value = std::getenv(name.c_str()); value != nullptr) {
            if (auto applied = apply(config, setting, value); !applied) return applied;
        }
    }
    return {};
}

/** --port=54321 sets PORT. */
std::expected<void, std::string> apply_flag(Config& config, const std::string& flag) {
    const auto equals = flag.find('=');
    if (!flag.starts_with("--") || equals == std::string::npos) {
        return std::unexpected("unknown argument \"" + flag + "\"");
    }
    std::string key = flag.substr(2, equals - 2);
    for (char& c : key) {
        c = c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // Secrets on a command line would be visible to every user, and the SMTP address carries
    // the mail server's password.
    if (key == "JWT_SECRET") {
        return std::unexpected("the JWT secret is read from backend.env or the environment only");
    }
    if (key == "SMTP_URL") {
        return std::unexpected("the SMTP address is read from backend.env or the environment only");
    }
    const auto* setting = find_setting(key);
    if (setting == nullptr) return std::unexpected("unknown setting \"" + flag + "\"");
    return apply(config, *setting, flag.substr(equals + 1));
}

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
    if (const char* dir = std::getenv("DOVRANE_DATA_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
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
    if (auto applied = apply_env_file(config, data_dir + "/backend.env"); !applied) {
        return std::unexpected(applied.error());
    }
    if (auto applied = apply_environment(config); !applied) {
        return std::unexpected(applied.error());
    }
    for (const auto& flag : flags) {
        if (auto applied = apply_flag(config, flag); !applied) {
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

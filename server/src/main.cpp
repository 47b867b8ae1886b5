/*
 * Command-line entry point of the backend. init runs before any settings are loaded and creates
 * the data directory and its secret file. Every other command loads the settings first. migrate
 * runs the migration script in a child process. The remaining commands need a JWT secret of at
 * least 32 characters, and all of them except anon-key need a valid SMTP URL when one is set.
 * serve sets up the HTTP server's limits, threads, logging, CORS and error replies, then registers
 * the four APIs. It runs until SIGINT or SIGTERM reaches the server through running_server.
 */
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "auth/auth_api.hpp"
#include "common/config.hpp"
#include "common/context.hpp"
#include "common/crypto.hpp"
#include "common/guarded_server.hpp"
#include "common/http.hpp"
#include "common/jwt.hpp"
#include "db/transaction.hpp"
#include "functions/functions_api.hpp"
#include "rest/rest_api.hpp"
#include "storage/storage_api.hpp"

namespace backend = dovrane::backend;

namespace {

constexpr const char* kUsage = R"(usage: dovrane-backend COMMAND [--setting=value ...]

commands:
  init          create the data directory and its secrets (backend.env, mode 0600)
  migrate       apply the database migrations
  serve         answer the REST, auth, storage and functions APIs
  anon-key      print the anon key for building the interface
  create-user   --email=ADDRESS: create a confirmed account; the password is read from stdin
  make-admin    --email=ADDRESS: give an existing account the administrator flag

The data directory is $DOVRANE_DATA_DIR, else $XDG_DATA_HOME/dovrane, else
~/.local/share/dovrane. Settings: backend.env there, DOVRANE_* variables, then flags.
)";

// The server a stop signal ends: a signal handler has no other way to reach it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the reason is above
std::atomic<httplib::Server*> running_server = nullptr;

/** A request path as it may appear in the log: control characters cannot forge log lines. */
std::string loggable(const std::string& path) {
    // Paths are cut to 512 bytes, and every control byte and DEL becomes '?'.
    std::string out = path.substr(0, 512);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return out;
}

void stop_on_signal(int /*signal*/) {
    // A signal that arrives before serve sets the pointer, or after it clears it, does nothing.
    if (auto* server = running_server.load(); server != nullptr) server->stop();
}

int init(const std::string& data_dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(data_dir, error);
    if (error) {
        std::cerr << "dovrane-backend: cannot create " << data_dir << ": " << error.message()
                  << "\n";
        return 1;
    }
    // Files and e-mails are private whatever the data directory itself allows.
    for (const char* sub : {"storage", "outbox"}) {
        // The 0700 mode is applied on every run, including repeat runs, so subdirectories that
        // already exist are tightened too.
        fs::create_directories(fs::path(data_dir) / sub, error);
        ::chmod((fs::path(data_dir) / sub).c_str(), 0700);
    }
    const fs::path env_file = fs::path(data_dir) / "backend.env";
    // An existing secret is never replaced; tokens signed with it stay valid. Only its mode is
    // reset to 0600.
    if (fs::exists(env_file)) {
        ::chmod(env_file.c_str(), 0600);
        std::cerr << "dovrane-backend: " << data_dir << " is already initialised\n";
        return 0;
    }
    // Created 0600 before the secret is written, so it is never readable by others.
    const fs::path partial = env_file.string() + ".partial";
    // O_TRUNC overwrites a partial file left behind by an earlier run that failed.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        std::cerr << "dovrane-backend: cannot write " << partial << "\n";
        return 1;
    }
    // 48 random bytes give 64 base64url characters, above the 32 that main requires.
    const std::string text =
        "# Secrets of this Dovrane backend; keep this file private.\nJWT_SECRET=" +
        backend::crypto::base64url_encode(backend::crypto::random_bytes(48)) + "\n";
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(partial.c_str(), env_file.c_str()) != 0) {
        std::cerr << "dovrane-backend: cannot write " << env_file << "\n";
        return 1;
    }
    std::cerr << "dovrane-backend: initialised " << data_dir << "\n";
    return 0;
}

int migrate(const backend::Config& config) {
    const std::string script = DOVRANE_SOURCE_DIR "/scripts/db-migrate.sh";
    // The child's argument vector points into the arguments strings, so they must stay alive until
    // execv.
    std::vector<std::string> arguments = {script, config.admin_database_url};
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // What is still buffered would otherwise be written twice, by the child too.
    (void)std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(script.c_str(), argv.data());
        // Reached only when execv fails. _exit leaves the parent's atexit handlers and stdio
        // buffers alone.
        std::perror("dovrane-backend: cannot run the migration script");
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) < 0) return 1;
    // The script's own exit code is passed on. A child that is killed by a signal gives 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

/** Room for a file's multipart framing (boundaries, part headers, small fields). */
constexpr std::int64_t kMultipartSlack = std::int64_t{64} * 1024;

int serve(backend::Context& context) {
    backend::http::GuardedServer server;
    const backend::limits::BodyLimits body_limits{
        .json_bytes = context.config.body_max_bytes,
        .upload_bytes = context.config.storage_max_bytes + kMultipartSlack};
    // This is only the outer cap, taken as the larger of the two limits. For example, a JSON limit
    // of 1 MiB and a storage limit of 50 MiB allow 50 MiB plus 64 KiB. refusal_of then applies the
    // limit that fits each request.
    server.set_payload_max_length(
        static_cast<std::size_t>(std::max(body_limits.json_bytes, body_limits.upload_bytes)));
    backend::db::configure({.signed_in_ms = context.config.statement_timeout_ms,
                            .anon_ms = context.config.anon_statement_timeout_ms});
    // Allows up to 10000 requests on one kept-alive connection before the server closes it.
    server.set_keep_alive_max_count(10000);
    server.set_socket_options([](socket_t socket) {
        httplib::default_socket_options(socket);
        // Answers are written as head and body; without this the body waits for the client's
        // delayed acknowledgement of the head. Accepted sockets inherit it from this one.
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    });
    // A worker per open connection: a kept-alive connection holds its worker between requests.
    const int workers = context.config.http_workers;
    server.new_task_queue = [workers] {
        return new httplib::ThreadPool(static_cast<std::size_t>(workers));
    };
    const bool log_all = context.config.log_requests;
    server.set_logger(
        [log_all](const httplib::Request& request, const httplib::Response& response) {
            // Failures are always logged; successful requests are logged only when log_requests is
            // set.
            if (!log_all && response.status < 400) return;
            // The path only: query strings can carry tokens (signed files, calendar feeds).
            std::cerr << request.method << " " << loggable(request.path) << " " << response.status
                      << "\n";
        });
    // A body that cannot be read with a known, bounded length is refused before any of it is
    // read, and its connection closed, so the unread rest never reaches the next request.
    const auto refuse = [body_limits](const httplib::Request& request,
                                      httplib::Response& response) {
        // The refusal's status gives the error code, so a 413 is reported as DOVRANE413.
        auto refusal = backend::http::refusal_of(request, body_limits);
        if (!refusal) return false;
        backend::http::send_error(
            response,
            backend::http::rest_error(refusal->status, "DOVRANE" + std::to_string(refusal->status),
                                      refusal->message));
        backend::http::close_after_response(response);
        return true;
    };
    server.set_expect_100_continue_handler(
        [refuse](const httplib::Request& request, httplib::Response& response) {
            // Clients that send "Expect: 100-continue" get the refusal in place of 100 and never
            // send the body. Other clients are refused in the pre-routing handler instead.
            return refuse(request, response) ? response.status : 100;
        });
    server.set_pre_routing_handler([refuse](const httplib::Request& request,
                                            httplib::Response& response) {
        // Web pages call a few endpoints directly (second-factor checks, file downloads).
        response.set_header("Access-Control-Allow-Origin", "*");
        // Stored files and answers alike are taken as the type they are sent as.
        response.set_header("X-Content-Type-Options", "nosniff");
        // These two headers are set before the refusal check, so refusals carry them too.
        // Expose-Headers is added only to requests that go on.
        if (refuse(request, response)) return httplib::Server::HandlerResponse::Handled;
        response.set_header("Access-Control-Expose-Headers",
                            "Content-Range, Content-Length, Content-Type, X-Supabase-Api-Version");
        // CORS preflight requests are answered here with 204 and never reach the routes. The
        // browser may reuse the answer for 3600 seconds.
        if (request.method == "OPTIONS") {
            response.set_header("Access-Control-Allow-Methods",
                                "GET, HEAD, POST, PUT, PATCH, DELETE, OPTIONS");
            response.set_header(
                "Access-Control-Allow-Headers",
                "authorization, apikey, content-type, x-client-info, accept-profile, "
                "content-profile, prefer, range, x-upsert, cache-control, x-supabase-api-version");
            response.set_header("Access-Control-Max-Age", "3600");
            response.status = 204;
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_exception_handler([](const httplib::Request& request, httplib::Response& response,
                                    const std::exception_ptr& error) {
        std::string what;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            what = exception.what();
        } catch (...) {
            what = "unknown error";
        }
        std::cerr << "dovrane-backend: " << request.method << " " << loggable(request.path)
                  << " failed: " << what << "\n";
        // The exception text goes only to the log; the client sees a generic 500.
        backend::http::send_error(
            response, backend::http::rest_error(500, "DOVRANE500", "Internal server error"));
    });

    backend::rest::register_routes(server, context);
    backend::auth::register_routes(server, context);
    backend::storage::register_routes(server, context);
    backend::functions::register_routes(server, context);

    // The pointer is set before the handlers are installed and cleared once listening ends. A
    // signal then never reaches a server that has been destroyed.
    running_server = &server;
    (void)std::signal(SIGINT, stop_on_signal);
    (void)std::signal(SIGTERM, stop_on_signal);
    // Binding happens before listening, so a port that is in use is reported here. The "listening"
    // message appears only after the bind succeeds.
    const bool bound = server.bind_to_port(context.config.listen_host, context.config.port);
    if (bound) {
        std::cerr << "dovrane-backend: listening on http://" << context.config.listen_host << ":"
                  << context.config.port << "\n";
        server.listen_after_bind();
    }
    running_server = nullptr;
    if (!bound) {
        std::cerr << "dovrane-backend: cannot listen on " << context.config.listen_host << ":"
                  << context.config.port << "\n";
        return 1;
    }
    std::cerr << "dovrane-backend: stopped\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "help") {
        std::cerr << kUsage;
        // No command at all is a usage error with exit code 2; an explicit help request exits with
        // 0.
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    const std::vector<std::string> flags(argv + 2, argv + argc);
    const std::string data_dir = backend::default_data_dir();
    // init runs before load_config, so it works in a data directory that has no settings yet.
    if (command == "init") return init(data_dir);

    std::vector<std::string> settings;
    std::string email;
    // --email is the only flag taken out here; every other flag goes to load_config as a setting.
    for (const auto& flag : flags) {
        if (flag.starts_with("--email=")) {
            email = flag.substr(8);
        } else {
            settings.push_back(flag);
        }
    }
    auto config = backend::load_config(data_dir, settings);
    if (!config) {
        std::cerr << "dovrane-backend: " << config.error() << "\n";
        return 2;
    }
    // migrate needs only the admin database URL, so it runs before the JWT secret check.
    if (command == "migrate") return migrate(*config);
    if (config->jwt_secret.size() < 32) {
        std::cerr << "dovrane-backend: JWT_SECRET is missing or shorter than 32 characters; run "
                     "`dovrane-backend init` or set DOVRANE_JWT_SECRET\n";
        return 2;
    }
    if (command == "anon-key") {
        std::cout << backend::jwt::make_anon_key(config->jwt_secret, backend::http::now_seconds())
                  << "\n";
        return 0;
    }
    // A malformed SMTP_URL stops startup here, rather than making the first e-mail fail.
    if (!config->smtp_url.empty()) {
        if (auto security = backend::mail::smtp_security(config->smtp_url); !security) {
            std::cerr << "dovrane-backend: SMTP_URL: " << security.error() << "\n";
            return 2;
        }
    }
    backend::Context context(*config);
    if (command == "serve") return serve(context);
    if (command == "create-user" || command == "make-admin") {
        if (email.empty()) {
            std::cerr << "dovrane-backend: " << command << " needs --email=ADDRESS\n";
            return 2;
        }
        if (command == "make-admin") return backend::auth::make_admin(context, email);
        std::string password;
        // The password is the first line of stdin, with its newline removed by getline.
        std::getline(std::cin, password);
        return backend::auth::create_user(context, email, password);
    }
    std::cerr << "dovrane-backend: unknown command \"" << command << "\"\n\n" << kUsage;
    return 2;
}

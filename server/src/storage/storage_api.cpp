#include "storage/storage_api.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/crypto.hpp"
#include "common/jwt.hpp"
#include "db/transaction.hpp"
#include "rest/query_parser.hpp"
#include "storage/object_path.hpp"

namespace dovrane::backend::storage {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMaxSignedSeconds = 10LL * 365 * 24 * 3600;

http::ApiError not_found() { return http::storage_error(404, "not_found", "Object not found"); }

http::ApiError db_error(const pg::Error& error) {
    if (error.sqlstate == "23505")
        return http::storage_error(409, "Duplicate", "The resource already exists");
    if (error.sqlstate == "42501") {
        return http::storage_error(403, "Unauthorized",
                                   "new row violates row-level security policy");
    }
    return http::storage_error(500, "DatabaseError", error.message);
}

struct Target {
    std::string bucket;
    std::string name;
};

std::expected<Target, http::ApiError> target_of(const httplib::Request& request) {
    Target target{request.matches[1],
                  request.matches.size() > 2 ? std::string(request.matches[2]) : ""};
    if (!is_valid_bucket(target.bucket))
        return std::unexpected(
            http::storage_error(400, "InvalidBucketName", "The bucket name is invalid"));
    if (request.matches.size() > 2 && !is_valid_object_name(target.name)) {
        return std::unexpected(
            http::storage_error(400, "InvalidKey", "Invalid key: " + target.name));
    }
    return target;
}

std::string sign_token(const std::string& secret, const Target& target, std::int64_t seconds) {
    const std::int64_t now = http::now_seconds();
    return jwt::sign(
        {{"url", target.bucket + "/" + target.name}, {"iat", now}, {"exp", now + seconds}}, secret);
}

/** Every segment percent-encoded, so the address is exactly the object's name. */
std::string url_path(const std::string& text) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

class StorageApi {
  public:
    explicit StorageApi(Context& context)
        : context_(context), root_(context.config.data_dir + "/storage") {}

    void upload(const httplib::Request& request, httplib::Response& response) {
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Storage);
        if (!caller) return http::send_error(response, caller.error());
        auto target = target_of(request);
        if (!target) return http::send_error(response, target.error());
        if (caller->user_id.empty() && caller->role != "service_role") {
            return http::send_error(
                response, http::storage_error(403, "Unauthorized", "Sign in to upload files"));
        }
        std::string content;
        std::string content_type = request.get_header_value("Content-Type");
        if (request.is_multipart_form_data()) {
            const httplib::MultipartFormData* file = nullptr;
            for (const auto& [name, part] : request.files) {
                if (!part.filename.empty() || name.empty()) file = &part;
            }
            if (file == nullptr)
                return http::send_error(
                    response, http::storage_error(400, "InvalidRequest", "The form has no file"));
            content = file->content;
            content_type = file->content_type;
        } else {
            content = request.body;
        }
        if (content_type.empty()) content_type = "application/octet-stream";
        if (static_cast<std::int64_t>(content.size()) > context_.config.storage_max_bytes) {
            return http::send_error(
                response, http::storage_error(
                              413, "Payload too large",
                              "The object exceeded the maximum allowed size of " +
                                  std::to_string(context_.config.storage_max_bytes) + " bytes"));
        }
        const bool upsert =
            request.method == "PUT" || request.get_header_value("x-upsert") == "true";
        const fs::path file = root_ / target->bucket / target->name;
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        if (error)
            return http::send_error(
                response,
                http::storage_error(500, "InternalError", "Cannot create the folder for the file"));
        const fs::path partial = file.parent_path() / ("." + file.filename().string() + "." +
                                                       crypto::random_hex(6) + ".partial");
        if (auto written = write_file(partial, content); !written) {
            return http::send_error(response,
                                    http::storage_error(500, "InternalError", written.error()));
        }

        auto lease = context_.pool.acquire();
        if (!lease) {
            fs::remove(partial, error);
            return http::send_error(response,
                                    http::storage_error(503, "DatabaseError", lease.error()));
        }
        const nlohmann::json metadata = {
            {"mimetype", content_type},
            {"size", content.size()},
            {"cacheControl", request.get_header_value("cache-control")}};
        std::string sql =
            "INSERT INTO storage.objects (bucket_id, name, owner, owner_id, metadata) "
            "VALUES ($1, $2, nullif($3, '')::uuid, nullif($3, ''), $4::jsonb)";
        if (request.method == "PUT") {
            sql =
                "UPDATE storage.objects SET metadata = $4::jsonb, updated_at = now(), owner = "
                "nullif($3, '')::uuid, "
                "owner_id = nullif($3, '') WHERE bucket_id = $1 AND name = $2";
        } else if (upsert) {
            sql +=
                " ON CONFLICT (bucket_id, name) DO UPDATE SET metadata = EXCLUDED.metadata, "
                "updated_at = now()";
        }
        sql += " RETURNING id::text";
        auto begun = db::begin_as(**lease, *caller);
        std::expected<pg::Result, pg::Error> row = std::unexpected(pg::Error{});
        if (begun)
            row = (*lease)->exec(sql,
                                 {target->bucket, target->name, caller->user_id, metadata.dump()});
        if (!begun || !row || row->rows() != 1) {
            if (begun) db::rollback(**lease);
            fs::remove(partial, error);
            if (!begun) return http::send_error(response, db_error(begun.error()));
            if (!row) return http::send_error(response, db_error(row.error()));
            return http::send_error(response, not_found());
        }
        // The file takes its place only once the database has accepted the object, so a refused
        // upload never replaces what is there.
        if (::rename(partial.c_str(), file.c_str()) != 0) {
            db::rollback(**lease);
            fs::remove(partial, error);
            return http::send_error(
                response, http::storage_error(500, "InternalError", "Cannot store the file"));
        }
        if (auto committed = db::commit(**lease); !committed) {
            if (!upsert) fs::remove(file, error);
            return http::send_error(response, db_error(committed.error()));
        }
        http::send_json(response, 200,
                        {{"Id", row->value(0, 0)}, {"Key", target->bucket + "/" + target->name}});
    }

    void download(const httplib::Request& request, httplib::Response& response) {
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Storage);
        if (!caller) return http::send_error(response, caller.error());
        auto target = target_of(request);
        if (!target) return http::send_error(response, target.error());
        auto mimetype = visible_object(*caller, *target);
        if (!mimetype) return http::send_error(response, mimetype.error());
        send_file(response, *target, *mimetype);
    }

    void download_public(const httplib::Request& request, httplib::Response& response) {
        auto target = target_of(request);
        if (!target) return http::send_error(response, target.error());
        auto mimetype = stored_object(*target, true);
        if (!mimetype) return http::send_error(response, mimetype.error());
        send_file(response, *target, *mimetype);
    }

    void download_signed(const httplib::Request& request, httplib::Response& response) {
        auto target = target_of(request);
        if (!target) return http::send_error(response, target.error());
        const std::string token = request.get_param_value("token");
        if (token.empty())
            return http::send_error(
                response,
                http::storage_error(400, "InvalidJWT", "The signed address has no token"));
        auto claims = jwt::verify(token, context_.config.jwt_secret, {.now = http::now_seconds()});
        if (!claims)
            return http::send_error(response,
                                    http::storage_error(400, "InvalidJWT", claims.error()));
        // The token names the one object it opens; any other path is refused.
        if (!(*claims)["url"].is_string() ||
            (*claims)["url"].get<std::string>() != target->bucket + "/" + target->name) {
            return http::send_error(response,
                                    http::storage_error(400, "InvalidSignature",
                                                        "The token does not match this object"));
        }
        auto mimetype = stored_object(*target, false);
        if (!mimetype) return http::send_error(response, mimetype.error());
        send_file(response, *target, *mimetype);
    }

    void sign(const httplib::Request& request, httplib::Response& response) {
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Storage);
        if (!caller) return http::send_error(response, caller.error());
        auto target = target_of(request);
        if (!target) return http::send_error(response, target.error());
        auto body = http::json_body(request, http::ErrorShape::Storage);
        if (!body) return http::send_error(response, body.error());
        auto seconds = expires_in(*body);
        if (!seconds) return http::send_error(response, seconds.error());
        if (auto visible = visible_object(*caller, *target); !visible)
            return http::send_error(response, visible.error());
        http::send_json(response, 200, {{"signedURL", signed_path(*target, *seconds)}});
    }

    void sign_many(const httplib::Request& request, httplib::Response& response) {
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Storage);
        if (!caller) return http::send_error(response, caller.error());
        auto bucket = target_of(request);
        if (!bucket) return http::send_error(response, bucket.error());
        auto body = http::json_body(request, http::ErrorShape::Storage);
        if (!body) return http::send_error(response, body.error());
        auto seconds = expires_in(*body);
        if (!seconds) return http::send_error(response, seconds.error());
        if (!(*body)["paths"].is_array() || (*body)["paths"].size() > 1000) {
            return http::send_error(
                response, http::storage_error(400, "InvalidRequest",
                                              "paths must be a list of at most 1000 names"));
        }
        nlohmann::json answer = nlohmann::json::array();
        for (const auto& path : (*body)["paths"]) {
            Target target{bucket->bucket, path.is_string() ? path.get<std::string>() : ""};
            nlohmann::json entry = {{"path", target.name}};
            if (!is_valid_object_name(target.name) || !visible_object(*caller, target)) {
                entry["error"] = "Either the object does not exist or you do not have access to it";
                entry["signedURL"] = nullptr;
            } else {
                entry["error"] = nullptr;
                entry["signedURL"] = signed_path(target, *seconds);
            }
            answer.push_back(std::move(entry));
        }
        http::send_json(response, 200, answer);
    }

    void remove(const httplib::Request& request, httplib::Response& response) {
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Storage);
        if (!caller) return http::send_error(response, caller.error());
        auto bucket = target_of(request);
        if (!bucket) return http::send_error(response, bucket.error());
        auto body = http::json_body(request, http::ErrorShape::Storage);
        if (!body) return http::send_error(response, body.error());
        const auto& prefixes = (*body)["prefixes"];
        if (!prefixes.is_array() || prefixes.size() > 1000) {
            return http::send_error(
                response, http::storage_error(400, "InvalidRequest",
                                              "prefixes must be a list of at most 1000 names"));
        }
        std::vector<std::string> names;
        for (const auto& prefix : prefixes) {
            if (!prefix.is_string() || !is_valid_object_name(prefix.get<std::string>())) {
                return http::send_error(
                    response, http::storage_error(400, "InvalidKey", "Invalid key in prefixes"));
            }
            names.push_back(prefix.get<std::string>());
        }
        auto lease = context_.pool.acquire();
        if (!lease)
            return http::send_error(response,
                                    http::storage_error(503, "DatabaseError", lease.error()));
        if (auto begun = db::begin_as(**lease, *caller); !begun)
            return http::send_error(response, db_error(begun.error()));
        auto removed = (*lease)->exec(
            "DELETE FROM storage.objects WHERE bucket_id = $1 AND name = ANY($2::text[]) "
            "RETURNING json_build_object('id', id, 'name', name, 'bucket_id', bucket_id, 'owner', "
            "owner, "
            "'metadata', metadata, 'created_at', created_at, 'updated_at', updated_at, "
            "'last_accessed_at', last_accessed_at)::text, name",
            {bucket->bucket, rest::array_literal(names)});
        if (!removed) {
            db::rollback(**lease);
            return http::send_error(response, db_error(removed.error()));
        }
        if (auto committed = db::commit(**lease); !committed)
            return http::send_error(response, db_error(committed.error()));
        std::string answer = "[";
        for (int row = 0; row < removed->rows(); ++row) {
            if (row > 0) answer += ",";
            answer += removed->value(row, 0);
            std::error_code error;
            fs::remove(root_ / bucket->bucket / std::string(removed->value(row, 1)), error);
        }
        answer += "]";
        response.status = 200;
        response.set_content(answer, "application/json; charset=utf-8");
    }

  private:
    static std::expected<void, std::string> write_file(const fs::path& path,
                                                       const std::string& content) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return std::unexpected("Cannot write the file: " + std::string(std::strerror(errno)));
        const bool written =
            ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
            ::fsync(fd) == 0;
        ::close(fd);
        if (!written) {
            std::error_code error;
            fs::remove(path, error);
            return std::unexpected("Cannot write the file");
        }
        return {};
    }

    std::expected<std::int64_t, http::ApiError> expires_in(const nlohmann::json& body) const {
        const auto& value =
            body.contains("expiresIn") ? body["expiresIn"] : nlohmann::json(nullptr);
        if (!value.is_number() || value.get<double>() < 1 ||
            value.get<double>() > static_cast<double>(kMaxSignedSeconds)) {
            return std::unexpected(http::storage_error(
                400, "InvalidRequest", "expiresIn must be a number of seconds from 1 to 10 years"));
        }
        return static_cast<std::int64_t>(value.get<double>());
    }

    std::string signed_path(const Target& target, std::int64_t seconds) const {
        return "/object/sign/" + url_path(target.bucket + "/" + target.name) +
               "?token=" + sign_token(context_.config.jwt_secret, target, seconds);
    }

    /** The object's content type when the caller may read it under the bucket's rules. */
    std::expected<std::string, http::ApiError> visible_object(const http::Caller& caller,
                                                              const Target& target) {
        auto lease = context_.pool.acquire();
        if (!lease)
            return std::unexpected(http::storage_error(503, "DatabaseError", lease.error()));
        auto results = (*lease)->pipeline(
            {db::set_caller_statement(caller),
             {"SELECT coalesce(metadata->>'mimetype', 'application/octet-stream') FROM "
              "storage.objects WHERE bucket_id = $1 AND name = $2",
              {target.bucket, target.name}}});
        if (!results) return std::unexpected(db_error(results.error()));
        if (results->back().rows() != 1) return std::unexpected(not_found());
        return std::string(results->back().value(0, 0));
    }

    /** The object's content type, read as the backend itself (the caller was checked otherwise). */
    std::expected<std::string, http::ApiError> stored_object(const Target& target,
                                                             bool public_only) {
        auto lease = context_.pool.acquire();
        if (!lease)
            return std::unexpected(http::storage_error(503, "DatabaseError", lease.error()));
        auto results =
            (*lease)->pipeline({db::set_caller_statement(db::service_caller()),
                                {"SELECT coalesce(o.metadata->>'mimetype', "
                                 "'application/octet-stream') FROM storage.objects o "
                                 "JOIN storage.buckets b ON b.id = o.bucket_id WHERE o.bucket_id = "
                                 "$1 AND o.name = $2 AND (b.public OR NOT $3::boolean)",
                                 {target.bucket, target.name, public_only ? "true" : "false"}}});
        if (!results) return std::unexpected(db_error(results.error()));
        if (results->back().rows() != 1) return std::unexpected(not_found());
        return std::string(results->back().value(0, 0));
    }

    void send_file(httplib::Response& response, const Target& target,
                   const std::string& mimetype) const {
        std::ifstream file(root_ / target.bucket / target.name, std::ios::binary);
        if (!file) return http::send_error(response, not_found());
        std::ostringstream content;
        content << file.rdbuf();
        response.status = 200;
        response.set_header("Cache-Control", "private, max-age=0");
        response.set_content(content.str(), mimetype);
    }

    Context& context_;
    fs::path root_;
};

}  // namespace

void register_routes(httplib::Server& server, Context& context) {
    auto api = std::make_shared<StorageApi>(context);
    const std::string bucket = R"(([a-z0-9_-]+))";
    const std::string object = R"(([a-z0-9_-]+)/(.+))";
    // Specific routes first: the first pattern that matches wins.
    server.Get("/storage/v1/object/sign/" + object,
               [api](const auto& q, auto& r) { api->download_signed(q, r); });
    server.Get("/storage/v1/object/public/" + object,
               [api](const auto& q, auto& r) { api->download_public(q, r); });
    server.Get("/storage/v1/object/authenticated/" + object,
               [api](const auto& q, auto& r) { api->download(q, r); });
    server.Post("/storage/v1/object/sign/" + object,
                [api](const auto& q, auto& r) { api->sign(q, r); });
    server.Post("/storage/v1/object/sign/" + bucket,
                [api](const auto& q, auto& r) { api->sign_many(q, r); });
    server.Get("/storage/v1/object/" + object,
               [api](const auto& q, auto& r) { api->download(q, r); });
    server.Post("/storage/v1/object/" + object,
                [api](const auto& q, auto& r) { api->upload(q, r); });
    server.Put("/storage/v1/object/" + object,
               [api](const auto& q, auto& r) { api->upload(q, r); });
    server.Delete("/storage/v1/object/" + bucket,
                  [api](const auto& q, auto& r) { api->remove(q, r); });
}

}  // namespace dovrane::backend::storage

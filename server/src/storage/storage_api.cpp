/*
 * Serves the storage HTTP routes: uploads, downloads by a signed-in caller, from a public bucket
 * or by signed token, signing of addresses, and removal. Each handler resolves the caller and the
 * bucket/name from the route before touching the database, and each database step takes its own
 * lease from the pool. An upload streams into a PartialFile, checked against the bucket's rules as
 * it arrives, then records the row as the caller in a transaction, renames the file into place and
 * commits. Bytes live at data_dir/storage/<bucket>/<name>; type and version come from
 * storage.objects, and signed addresses are bound to that version.
 */
#include "storage/storage_api.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "common/crypto.hpp"
#include "common/guarded_server.hpp"
#include "common/jwt.hpp"
#include "db/transaction.hpp"
#include "rest/query_parser.hpp"
#include "storage/file_rules.hpp"
#include "storage/object_path.hpp"

namespace dovrane::backend::storage {
namespace {

namespace fs = std::filesystem;

http::ApiError not_found() { return http::storage_error(404, "not_found", "Object not found"); }

// SQLSTATE 23505 is PostgreSQL's unique violation (an existing bucket_id and name) and 42501 its
// insufficient-privilege code raised by row-level security; every other error takes the status
// db::status_of picks and keeps the server's message.
http::ApiError db_error(const pg::Error& error) {
    if (error.sqlstate == "23505") {
        return http::storage_error(409, "Duplicate", "The resource already exists");
    }
    if (error.sqlstate == "42501") {
        return http::storage_error(403, "Unauthorized",
                                   "new row violates row-level security policy");
    }
    return http::storage_error(db::status_of(error, true), "DatabaseError", error.message);
}

// The limit named is the effective one from bucket_rules, the smaller of the bucket's limit and
// the server's.
http::ApiError too_large(std::int64_t limit) {
    return http::storage_error(
        413, "Payload too large",
        "The object exceeded the maximum allowed size of " + std::to_string(limit) + " bytes");
}

/** What a bucket accepts: its list of types (empty: any) and its largest file. */
struct BucketRules {
    std::vector<std::string> allowed_types;
    std::int64_t max_bytes;
};

/** A stored object as the database knows it. */
struct StoredObject {
    std::string mimetype;
    /** Changes whenever the object is written; signed addresses name it. */
    std::string version;
};

/** Where an upload's bytes go while they arrive: a hidden file beside the object's. */
class PartialFile {
  public:
    // O_EXCL makes the open fail if a file of that name already exists, so an upload never writes
    // into another upload's file; a failed open leaves fd_ at -1, which opened() reports.
    PartialFile(std::filesystem::path path, std::int64_t max_bytes)
        : path_(std::move(path)),
          max_bytes_(max_bytes),
          fd_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600)) {}
    // Every path that does not call keep(), including each early error return in upload, ends here
    // and deletes the partial bytes.
    ~PartialFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) {
            std::error_code error;
            std::filesystem::remove(path_, error);
        }
    }
    // The object owns a descriptor and the file's removal; a copy or a move would close and delete
    // twice.
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    PartialFile(PartialFile&&) = delete;
    PartialFile& operator=(PartialFile&&) = delete;

    [[nodiscard]] bool opened() const { return fd_ >= 0; }
    [[nodiscard]] bool too_large() const { return too_large_; }
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] std::int64_t size() const { return size_; }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    /** False stops the upload: the file grew past its limit or could not be written. */
    bool write(const char* data, std::size_t length) {
        size_ += static_cast<std::int64_t>(length);
        if (size_ > max_bytes_) return !(too_large_ = true);
        while (length > 0) {
            const ssize_t written = ::write(fd_, data, length);
            // An interrupted write is retried; a write of zero bytes counts as failure, so the
            // loop cannot spin without progress.
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return !(failed_ = true);
            data += written;
            length -= static_cast<std::size_t>(written);
        }
        return true;
    }
    /** Flushed to disk and closed; the caller then renames it into place and keeps it. */
    bool finish() {
        const bool synced = ::fsync(fd_) == 0;
        ::close(fd_);
        fd_ = -1;
        return synced && !failed_;
    }
    // Called once the file has been renamed into place, so the destructor no longer tries to
    // delete the old path.
    void keep() { kept_ = true; }

  private:
    std::filesystem::path path_;
    std::int64_t max_bytes_;
    int fd_ = -1;
    std::int64_t size_ = 0;
    bool too_large_ = false;
    bool failed_ = false;
    bool kept_ = false;
};

struct Target {
    std::string bucket;
    std::string name;
};

// Group 1 is the bucket; only the object routes capture a group 2, so bucket-level routes get an
// empty name and skip the name check. The route pattern admits any length, so the 63-character
// limit is enforced here.
std::expected<Target, http::ApiError> target_of(const httplib::Request& request) {
    Target target{.bucket = request.matches[1],
                  .name = request.matches.size() > 2 ? std::string(request.matches[2]) : ""};
    if (!is_valid_bucket(target.bucket)) {
        return std::unexpected(
            http::storage_error(400, "InvalidBucketName", "The bucket name is invalid"));
    }
    if (request.matches.size() > 2 && !is_valid_object_name(target.name)) {
        return std::unexpected(
            http::storage_error(400, "InvalidKey", "Invalid key: " + target.name));
    }
    return target;
}

// Gives "bucket/name", the form that is returned as Key, signed into tokens and compared in
// download_signed.
std::string url_of(const Target& target) { return target.bucket + "/" + target.name; }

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

http::ApiError refused_type(const std::string& type) {
    return http::storage_error(415, "invalid_mime_type", "mime type " + type + " is not supported");
}

/** What an upload says of its file besides the bytes. */
struct ReceivedFile {
    std::string content_type;
    std::string cache_control;
};

/** The end of an upload's body: refused, too large, cut short, or safely on disk. */
std::expected<ReceivedFile, http::ApiError> finish_receiving(
    bool complete, const std::optional<http::ApiError>& refusal, const BucketRules& rules,
    PartialFile& partial, ReceivedFile received) {
    if (refusal) return std::unexpected(*refusal);
    if (partial.too_large()) return std::unexpected(too_large(rules.max_bytes));
    if (!complete) {
        return std::unexpected(
            http::storage_error(400, "InvalidRequest", "The upload ended before the file"));
    }
    if (!partial.finish()) {
        return std::unexpected(http::storage_error(500, "InternalError", "Cannot write the file"));
    }
    return received;
}

/** A form upload: storage-js sends the file as an unnamed part, beside a small cacheControl field.
 */
std::expected<ReceivedFile, http::ApiError> receive_form(const httplib::Request& request,
                                                         const httplib::ContentReader& read_body,
                                                         const BucketRules& rules,
                                                         PartialFile& partial) {
    // The request's own Content-Type here is the multipart one; it is replaced when the file part
    // is seen, and a form without a file part is refused afterwards.
    ReceivedFile received{.content_type = request.get_header_value("Content-Type"),
                          .cache_control = request.get_header_value("cache-control")};
    std::optional<http::ApiError> refusal;
    bool in_file = false;
    bool seen_file = false;
    std::string field;
    std::string value;
    const bool complete = read_body(
        [&](const httplib::MultipartFormData& part) {
            // A part counts as the file when it has a filename or no name at all, which covers the
            // unnamed part storage-js sends; any other part starts a new field whose value is
            // collected below.
            in_file = !part.filename.empty() || part.name.empty();
            if (!in_file) {
                field = part.name;
                value.clear();
                return true;
            }
            // A second file part is refused; returning false below stops reading the body at once.
            if (seen_file) {
                refusal =
                    http::storage_error(400, "InvalidRequest", "The form has more than one file");
            }
            seen_file = true;
            received.content_type =
                part.content_type.empty() ? "application/octet-stream" : part.content_type;
            // The type is checked only when nothing is refused yet, so the first refusal's message
            // is the one kept.
            if (!refusal && !is_allowed_type(received.content_type, rules.allowed_types)) {
                refusal = refused_type(received.content_type);
            }
            return !refusal;
        },
        [&](const char* data, std::size_t length) {
            // File bytes go straight to disk; PartialFile::write returns false when the size limit
            // is passed or the write fails, which stops the read.
            if (in_file) return partial.write(data, length);
            // A field value is capped at 1024 bytes over all of its chunks; value is cleared when
            // each new field starts.
            if (value.size() + length > 1024) {
                refusal = http::storage_error(400, "InvalidRequest",
                                              "The form field " + field + " is too long");
                return false;
            }
            value.append(data, length);
            // cacheControl is refreshed on every chunk, so after the last chunk it holds the whole
            // field value.
            if (field == "cacheControl") received.cache_control = value;
            return true;
        });
    if (complete && !seen_file) {
        refusal = http::storage_error(400, "InvalidRequest", "The form has no file");
    }
    return finish_receiving(complete, refusal, rules, partial, std::move(received));
}

/** A body that is the file itself, typed by its Content-Type. */
std::expected<ReceivedFile, http::ApiError> receive_plain(const httplib::Request& request,
                                                          const httplib::ContentReader& read_body,
                                                          const BucketRules& rules,
                                                          PartialFile& partial) {
    // Type and declared length are both checked before any body byte is read, so a refused upload
    // sends no data to disk; PartialFile::write still enforces the size limit if Content-Length is
    // missing or understates the body.
    ReceivedFile received{.content_type = request.get_header_value("Content-Type"),
                          .cache_control = request.get_header_value("cache-control")};
    if (received.content_type.empty()) received.content_type = "application/octet-stream";
    if (!is_allowed_type(received.content_type, rules.allowed_types)) {
        return std::unexpected(refused_type(received.content_type));
    }
    if (request.get_header_value<std::uint64_t>("Content-Length") >
        static_cast<std::uint64_t>(rules.max_bytes)) {
        return std::unexpected(too_large(rules.max_bytes));
    }
    const bool complete = read_body(
        [&](const char* data, std::size_t length) { return partial.write(data, length); });
    return finish_receiving(complete, std::nullopt, rules, partial, std::move(received));
}

/** The statement that records an upload; every write gives the object a new version. */
std::string upload_sql(bool replace, bool upsert) {
    // PUT updates an existing row only, so a missing object affects no rows and store_object
    // answers 404. An empty user id becomes a NULL owner through nullif. Every branch stores a
    // fresh gen_random_uuid() as version, and the upsert copies it through EXCLUDED.version, so
    // each write invalidates older signed addresses.
    if (replace) {
        return "UPDATE storage.objects SET metadata = $4::jsonb, updated_at = now(), owner = "
               "nullif($3, '')::uuid, owner_id = nullif($3, ''), version = "
               "gen_random_uuid()::text WHERE bucket_id = $1 AND name = $2 RETURNING id::text";
    }
    std::string sql =
        "INSERT INTO storage.objects (bucket_id, name, owner, owner_id, metadata, version) "
        "VALUES ($1, $2, nullif($3, '')::uuid, nullif($3, ''), $4::jsonb, "
        "gen_random_uuid()::text)";
    if (upsert) {
        sql +=
            " ON CONFLICT (bucket_id, name) DO UPDATE SET metadata = EXCLUDED.metadata, "
            "updated_at = now(), version = EXCLUDED.version";
    }
    return sql + " RETURNING id::text";
}

/** A signed address lives from one second to seven days. */
std::expected<std::int64_t, http::ApiError> expires_in(const nlohmann::json& body) {
    // The key is tested first because body is a const reference; a missing key becomes null and is
    // refused like any other non-number.
    const auto& value = body.contains("expiresIn") ? body["expiresIn"] : nlohmann::json(nullptr);
    if (!value.is_number() || value.get<double>() < 1 ||
        value.get<double>() > static_cast<double>(kMaxSignedSeconds)) {
        return std::unexpected(
            http::storage_error(400, "InvalidRequest",
                                "expiresIn must be a number of seconds from 1 to " +
                                    std::to_string(kMaxSignedSeconds) + " (7 days)"));
    }
    // Fractions are truncated after the range check, so 3600.7 gives 3600 and 1.5 gives 1, while
    // 0.5 is refused.
    return static_cast<std::int64_t>(value.get<double>());
}

class StorageApi {
  public:
    // Object files are kept under data_dir/storage, one folder per bucket; the referenced context
    // must outlive this object.
    explicit StorageApi(Context& context)
        : context_(context), root_(context.config.data_dir + "/storage") {}
    StorageApi(const StorageApi&) = delete;
    StorageApi& operator=(const StorageApi&) = delete;
    StorageApi(StorageApi&&) = delete;
    StorageApi& operator=(StorageApi&&) = delete;
    ~StorageApi() = default;

    /**
     * The body is streamed into a hidden file beside the object's, checked against the
     * bucket's types and size as it arrives, and renamed into place once the database has
     * accepted the object, so a refused upload never replaces what is there.
     */
    void upload(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& read_body) {
        // The checks run from cheapest to dearest: token, route names, anonymous refusal (a caller
        // with no user id only passes as service_role), then the database for the bucket's rules,
        // before any body byte is read.
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Storage);
        if (!caller) return http::send_error(response, caller.error());
        auto target = target_of(request);
        if (!target) return http::send_error(response, target.error());
        if (caller->user_id.empty() && caller->role != "service_role") {
            return http::send_error(
                response, http::storage_error(403, "Unauthorized", "Sign in to upload files"));
        }
        auto rules = bucket_rules(target->bucket);
        if (!rules) return http::send_error(response, rules.error());

        // target_of has already refused ".." and empty segments, so this path stays inside the
        // bucket's folder.
        const fs::path file = root_ / target->bucket / target->name;
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        // The partial file sits in the object's own directory, named as a hidden file with the
        // object's name and a random hex suffix, so the later rename stays within one filesystem
        // and replaces the old file in one step. A create_directories failure usually also makes
        // this open fail; both are reported together below.
        PartialFile partial(file.parent_path() / ("." + file.filename().string() + "." +
                                                  crypto::random_hex(6) + ".partial"),
                            rules->max_bytes);
        if (error || !partial.opened()) {
            return http::send_error(
                response, http::storage_error(500, "InternalError", "Cannot store the file"));
        }
        // A multipart body is parsed as a form; anything else is taken as the file's raw bytes.
        auto received = request.is_multipart_form_data()
                            ? receive_form(request, read_body, *rules, partial)
                            : receive_plain(request, read_body, *rules, partial);
        if (!received) return http::send_error(response, received.error());
        auto id = store_object(request, *caller, *target, *received, partial, file);
        if (!id) return http::send_error(response, id.error());
        http::send_json(response, 200, {{"Id", *id}, {"Key", url_of(*target)}});
    }

    // Read under the caller's own database rules, so an object they cannot see answers 404 exactly
    // as a missing one does.
    void download(const httplib::Request& request, httplib::Response& response) {
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Storage);
        if (!caller) return http::send_error(response, caller.error());
        auto target = target_of(request);
        if (!target) return http::send_error(response, target.error());
        auto object = visible_object(*caller, *target);
        if (!object) return http::send_error(response, object.error());
        send_file(response, *target, *object);
    }

    // No caller is resolved; the lookup itself admits only objects in buckets marked public.
    void download_public(const httplib::Request& request, httplib::Response& response) {
        auto target = target_of(request);
        if (!target) return http::send_error(response, target.error());
        auto object = stored_object(*target, true);
        if (!object) return http::send_error(response, object.error());
        send_file(response, *target, *object);
    }

    void download_signed(const httplib::Request& request, httplib::Response& response) {
        auto target = target_of(request);
        if (!target) return http::send_error(response, target.error());
        const std::string token = request.get_param_value("token");
        if (token.empty()) {
            return http::send_error(
                response,
                http::storage_error(400, "InvalidJWT", "The signed address has no token"));
        }
        // The signature is checked against the current time; a failed check answers 400 with the
        // verifier's message.
        auto claims = jwt::verify(token, context_.config.jwt_secret, {.now = http::now_seconds()});
        if (!claims) {
            return http::send_error(response,
                                    http::storage_error(400, "InvalidJWT", claims.error()));
        }
        // The token names the one object it opens; any other path is refused.
        if (!(*claims)["url"].is_string() || (*claims)["url"] != url_of(*target)) {
            return http::send_error(response,
                                    http::storage_error(400, "InvalidSignature",
                                                        "The token does not match this object"));
        }
        // Read as the service and in any bucket, since the verified token is what grants access;
        // the version comparison below then refuses addresses signed before the object was last
        // written.
        auto object = stored_object(*target, false);
        if (!object) return http::send_error(response, object.error());
        if (!claims_open(*claims, url_of(*target), object->version)) {
            return http::send_error(
                response, http::storage_error(400, "InvalidSignature",
                                              "The file has been replaced since this address "
                                              "was signed"));
        }
        send_file(response, *target, *object);
    }

    // The lifetime is validated before the lookup, and visible_object makes sure the caller could
    // read the object themselves before an address is handed out.
    void sign(const httplib::Request& request, httplib::Response& response) {
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Storage);
        if (!caller) return http::send_error(response, caller.error());
        auto target = target_of(request);
        if (!target) return http::send_error(response, target.error());
        auto body = http::json_body(request, http::ErrorShape::Storage);
        if (!body) return http::send_error(response, body.error());
        auto seconds = expires_in(*body);
        if (!seconds) return http::send_error(response, seconds.error());
        auto object = visible_object(*caller, *target);
        if (!object) return http::send_error(response, object.error());
        http::send_json(response, 200, {{"signedURL", signed_path(*target, *object, *seconds)}});
    }

    // Served on the bucket-only route, so target_of checks just the bucket and each name is
    // checked per entry. Each entry is answered on its own: one bad path does not fail the
    // request, and a missing object and a forbidden one give the same error text.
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
            // A non-string path becomes an empty name, which is_valid_object_name refuses, so it
            // is answered as not found without a query.
            Target target{.bucket = bucket->bucket,
                          .name = path.is_string() ? path.get<std::string>() : ""};
            nlohmann::json entry = {{"path", target.name}};
            // Each valid path costs one lease and one query, so 1000 paths run 1000 lookups in
            // turn.
            auto object = is_valid_object_name(target.name) ? visible_object(*caller, target)
                                                            : std::unexpected(not_found());
            if (!object) {
                entry["error"] = "Either the object does not exist or you do not have access to it";
                entry["signedURL"] = nullptr;
            } else {
                entry["error"] = nullptr;
                entry["signedURL"] = signed_path(target, *object, *seconds);
            }
            answer.push_back(std::move(entry));
        }
        http::send_json(response, 200, answer);
    }

    // Every name is validated before the database is touched; one invalid name refuses the whole
    // request and nothing is deleted.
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
        if (!lease) {
            return http::send_error(response,
                                    http::storage_error(503, "DatabaseError", lease.error()));
        }
        // The delete runs as the caller inside a transaction, so row-level security limits it to
        // the rows they may delete; the rest are left alone without an error.
        if (auto begun = db::begin_as(**lease, *caller); !begun) {
            return http::send_error(response, db_error(begun.error()));
        }
        // Each returned row carries the deleted object as JSON text and its name; the JSON is
        // pasted into the answer unparsed and the name locates the file.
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
        // Files are deleted only after the commit, so a rolled-back or failed delete never loses
        // bytes whose row still exists.
        if (auto committed = db::commit(**lease); !committed) {
            return http::send_error(response, db_error(committed.error()));
        }
        std::string answer = "[";
        for (int row = 0; row < removed->rows(); ++row) {
            if (row > 0) answer += ",";
            answer += removed->value(row, 0);
            std::error_code error;
            // Only objects whose rows were actually deleted lose their file; a file that is
            // already missing is ignored through the error code.
            fs::remove(root_ / bucket->bucket / std::string(removed->value(row, 1)), error);
        }
        answer += "]";
        response.status = 200;
        response.set_content(answer, "application/json; charset=utf-8");
    }

  private:
    /**
     * Records the object as the caller and moves its file into place, committing only once the
     * file is there; on any failure neither the database nor the stored file changes.
     */
    std::expected<std::string, http::ApiError> store_object(
        const httplib::Request& request, const http::Caller& caller, const Target& target,
        const ReceivedFile& received, PartialFile& partial, const fs::path& file) {
        // The row is written before the rename and the commit after it, so a committed row always
        // has its file: a failed query or rename rolls back, and the partial file is then deleted
        // by its destructor.
        auto lease = context_.pool.acquire();
        if (!lease) {
            return std::unexpected(http::storage_error(503, "DatabaseError", lease.error()));
        }
        const nlohmann::json metadata = {{"mimetype", received.content_type},
                                         {"size", partial.size()},
                                         {"cacheControl", received.cache_control}};
        // PUT implies upsert as well, though upload_sql then takes the UPDATE branch; the upsert
        // flag here also decides the clean-up if the commit fails.
        const bool replace = request.method == "PUT";
        const bool upsert = replace || request.get_header_value("x-upsert") == "true";
        if (auto begun = db::begin_as(**lease, caller); !begun) {
            return std::unexpected(db_error(begun.error()));
        }
        auto row = (*lease)->exec(upload_sql(replace, upsert),
                                  {target.bucket, target.name, caller.user_id, metadata.dump()});
        // Zero rows only happens for a PUT of an object that does not exist (or is hidden from the
        // caller), answered as 404.
        if (!row || row->rows() != 1) {
            db::rollback(**lease);
            if (!row) return std::unexpected(db_error(row.error()));
            return std::unexpected(not_found());
        }
        if (::rename(partial.path().c_str(), file.c_str()) != 0) {
            db::rollback(**lease);
            return std::unexpected(
                http::storage_error(500, "InternalError", "Cannot store the file"));
        }
        partial.keep();
        // Once renamed, the file sits at the object's path; on a failed commit of a plain insert
        // it is deleted again, while after an upsert or replace it is left where it is.
        if (auto committed = db::commit(**lease); !committed) {
            std::error_code error;
            if (!upsert) fs::remove(file, error);
            return std::unexpected(db_error(committed.error()));
        }
        return std::string(row->value(0, 0));
    }

    /** The bucket's types and largest file; this backend's own limit caps both. */
    std::expected<BucketRules, http::ApiError> bucket_rules(const std::string& bucket) {
        auto lease = context_.pool.acquire();
        if (!lease) {
            return std::unexpected(http::storage_error(503, "DatabaseError", lease.error()));
        }
        auto results = (*lease)->pipeline(
            {db::set_caller_statement(db::service_caller()),
             {"SELECT coalesce(array_to_json(allowed_mime_types), '[]')::text, file_size_limit "
              "FROM storage.buckets WHERE id = $1",
              {bucket}}});
        if (!results) return std::unexpected(db_error(results.error()));
        // The pipeline's first result belongs to the caller statement; the bucket lookup is the
        // last one.
        const pg::Result& row = results->back();
        if (row.rows() != 1) {
            return std::unexpected(
                http::storage_error(404, "Bucket not found", "Bucket not found"));
        }
        BucketRules rules{
            .allowed_types = nlohmann::json::parse(row.value(0, 0)).get<std::vector<std::string>>(),
            .max_bytes = context_.config.storage_max_bytes};
        if (auto limit = row.get(0, 1); limit && std::stoll(*limit) > 0) {
            rules.max_bytes = std::min<std::int64_t>(rules.max_bytes, std::stoll(*limit));
        }
        return rules;
    }

    // The token holds the object's current version, so writing the object again makes this address
    // stop opening. The address is relative, starting at "/object/sign/".
    [[nodiscard]] std::string signed_path(const Target& target, const StoredObject& object,
                                          std::int64_t seconds) const {
        const std::string token =
            jwt::sign(signed_claims(url_of(target), object.version, http::now_seconds(), seconds),
                      context_.config.jwt_secret);
        return "/object/sign/" + url_path(url_of(target)) + "?token=" + token;
    }

    // An object without a type is served as application/octet-stream; one without a version falls
    // back to its id, so a signed address still has a fixed value to name.
    static constexpr const char* kObjectColumns =
        "coalesce(o.metadata->>'mimetype', 'application/octet-stream'), "
        "coalesce(o.version, o.id::text)";

    // Both lookups end with the object query, so only the last result matters; anything but
    // exactly one row is not found.
    static std::expected<StoredObject, http::ApiError> object_of(
        std::expected<std::vector<pg::Result>, pg::Error> results) {
        if (!results) return std::unexpected(db_error(results.error()));
        if (results->back().rows() != 1) return std::unexpected(not_found());
        return StoredObject{.mimetype = std::string(results->back().value(0, 0)),
                            .version = std::string(results->back().value(0, 1))};
    }

    /** The object when the caller may read it under the bucket's rules. */
    std::expected<StoredObject, http::ApiError> visible_object(const http::Caller& caller,
                                                               const Target& target) {
        auto lease = context_.pool.acquire();
        if (!lease) {
            return std::unexpected(http::storage_error(503, "DatabaseError", lease.error()));
        }
        // The caller's identity is set first in the same pipeline, so row-level security decides
        // whether the row comes back.
        return object_of((*lease)->pipeline(
            {db::set_caller_statement(caller),
             {std::string("SELECT ") + kObjectColumns +
                  " FROM storage.objects o WHERE o.bucket_id = $1 AND o.name = $2",
              {target.bucket, target.name}}}));
    }

    /** The object, read as the backend itself (the caller was checked otherwise). */
    std::expected<StoredObject, http::ApiError> stored_object(const Target& target,
                                                              bool public_only) {
        auto lease = context_.pool.acquire();
        if (!lease) {
            return std::unexpected(http::storage_error(503, "DatabaseError", lease.error()));
        }
        // With public_only the bucket must be public; without it the OR lets every bucket pass.
        // The flag travels as text cast to boolean.
        return object_of((*lease)->pipeline(
            {db::set_caller_statement(db::service_caller()),
             {std::string("SELECT ") + kObjectColumns +
                  " FROM storage.objects o JOIN storage.buckets b ON b.id = o.bucket_id "
                  "WHERE o.bucket_id = $1 AND o.name = $2 AND (b.public OR NOT $3::boolean)",
              {target.bucket, target.name, public_only ? "true" : "false"}}}));
    }

    /** Streamed from the open file in pieces; a file replaced meanwhile is sent whole, as
     * it was when opened. */
    void send_file(httplib::Response& response, const Target& target,
                   const StoredObject& object) const {
        // The row having been found, a missing file still answers 404. Opening before streaming
        // pins the file: a rename that later replaces it leaves this descriptor on the old bytes.
        const int fd = ::open((root_ / target.bucket / target.name).c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info{};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            if (fd >= 0) ::close(fd);
            return http::send_error(response, not_found());
        }
        response.status = 200;
        // max-age=0 makes the client check again each time, so a replaced object or an expired
        // signed address takes effect at once.
        response.set_header("Cache-Control", "private, max-age=0");
        response.set_header("Content-Disposition",
                            content_disposition(object.mimetype, target.name));
        // The size comes from fstat of the open descriptor, matching the bytes pread serves.
        response.set_content_provider(
            static_cast<std::size_t>(info.st_size), object.mimetype,
            [fd](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                // Each call reads at most 64 KiB at the requested offset; a short read is written
                // as it is, and a read of zero bytes or an error returns false and ends the
                // response.
                std::array<char, std::size_t{64} * 1024> buffer{};
                const ssize_t got = ::pread(fd, buffer.data(), std::min(length, buffer.size()),
                                            static_cast<off_t>(offset));
                return got > 0 && sink.write(buffer.data(), static_cast<std::size_t>(got));
            },
            [fd](bool) { ::close(fd); });
    }

    Context& context_;
    fs::path root_;
};

}  // namespace

// One StorageApi is shared by every handler through a shared_ptr, so it lives as long as any of
// them. An object route captures the bucket and the rest of the path as the name; a bucket route
// captures the bucket alone.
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
    // This bucket-only POST carries a body of names to sign; the object-level sign route above it
    // takes a single object.
    server.Post("/storage/v1/object/sign/" + bucket,
                [api](const auto& q, auto& r) { api->sign_many(q, r); });
    server.Get("/storage/v1/object/" + object,
               [api](const auto& q, auto& r) { api->download(q, r); });
    // Uploads read their own body; one refused before its body was read ends its connection.
    // Body-reading routes are matched before all others, so signing is kept out explicitly.
    const auto upload = [api](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read_body) {
        // On an error the body may still be unread, so the connection is closed rather than reused
        // with leftover bytes.
        api->upload(request, response, read_body);
        if (response.status >= 400) http::close_after_response(response);
    };
    // The negative lookahead keeps POST /storage/v1/object/sign/... away from uploads, because
    // body-reading routes are matched first and would otherwise treat "sign" as a bucket.
    const std::string upload_target = R"(/storage/v1/object/(?!sign/)([a-z0-9_-]+)/(.+))";
    server.Post(upload_target, upload);
    server.Put(upload_target, upload);
    // Deletion takes a list of names in the body, so it is routed on the bucket alone.
    server.Delete("/storage/v1/object/" + bucket,
                  [api](const auto& q, auto& r) { api->remove(q, r); });
}

}  // namespace dovrane::backend::storage

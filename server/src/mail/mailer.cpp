/*
 * Delivers composed messages. Mailer::send validates the recipient, then builds a Message-ID from
 * random hex and the domain of the configured sender. It composes the text with the current UTC
 * date. With no SMTP URL, the text is written atomically into the outbox directory; otherwise
 * libcurl sends it over SMTP. smtp_security parses the URL to choose between required and
 * opportunistic TLS. main also calls it at startup, so a bad URL is refused before serving.
 */
#include "mail/mailer.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>

#include "common/crypto.hpp"
#include "common/utc_time.hpp"

namespace dovrane::backend::mail {
namespace {

std::string rfc5322_date() { return utc_now("%a, %d %b %Y %H:%M:%S +0000"); }

/** The bare address inside "Name <address>", or the text itself. */
std::string address_of(const std::string& from) {
    const auto open = from.find('<');
    const auto close = from.find('>', open);
    if (open == std::string::npos || close == std::string::npos) return from;
    return from.substr(open + 1, close - open - 1);
}

std::expected<void, std::string> write_outbox(const std::string& dir, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) return std::unexpected("cannot create the outbox " + dir + ": " + error.message());
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // The name is the milliseconds since the epoch plus random hex. Files therefore list in send
    // order, and two sends in the same millisecond still get different names.
    const std::string name = std::to_string(ms) + "-" + crypto::random_hex(6) + ".eml";
    const std::string partial = dir + "/." + name + ".partial";
    // Written under a hidden name and renamed, so a reader never sees half a message.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        return std::unexpected("cannot write to the outbox: " + std::string(std::strerror(errno)));
    }
    // A short write counts as failure. fsync runs before the rename, so the renamed file already
    // holds all of its data.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(partial.c_str(), (dir + "/" + name).c_str()) != 0) {
        ::unlink(partial.c_str());
        return std::unexpected("cannot write to the outbox: " + std::string(std::strerror(errno)));
    }
    return {};
}

// Read state for libcurl: text must outlive curl_easy_perform, and offset marks how much has
// already been handed over.
struct Upload {
    const std::string* text = nullptr;
    std::size_t offset = 0;
};

std::size_t read_upload(char* buffer, std::size_t size, std::size_t count, void* data) {
    auto* upload = static_cast<Upload*>(data);
    const std::size_t left = upload->text->size() - upload->offset;
    const std::size_t chunk = std::min(left, size * count);
    std::memcpy(buffer, upload->text->data() + upload->offset, chunk);
    upload->offset += chunk;
    // Returns 0 once offset reaches the end of the text, which tells libcurl the upload is
    // complete.
    return chunk;
}

bool is_loopback(std::string host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8 written as four numbers; "127.0.0.1.example.com" is a name, not loopback.
    int parts = 0;
    int value = 0;
    bool digits = false;
    for (const char c : host + ".") {
        if (c == '.') {
            if (!digits || value > 255 || (parts == 0 && value != 127)) return false;
            ++parts;
            value = 0;
            digits = false;
        } else if (c >= '0' && c <= '9' && value <= 255) {
            value = value * 10 + (c - '0');
            digits = true;
        } else {
            return false;
        }
    }
    return parts == 4;
}

std::expected<void, std::string> send_smtp(const std::string& url, const std::string& from,
                                           const std::string& to, const std::string& text) {
    // Checked again here, so a call always sends with the security the URL requires.
    auto security = smtp_security(url);
    if (!security) return std::unexpected(security.error());
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return std::unexpected("cannot start the SMTP client");
    curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> guard(recipients,
                                                                      &curl_slist_free_all);
    Upload upload{.text = &text};
    // MAIL FROM takes the bare address in angle brackets, even when the configured sender includes
    // a display name.
    const std::string sender = "<" + address_of(from) + ">";
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, sender.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, read_upload);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(
        curl.get(), CURLOPT_USE_SSL,
        static_cast<long>(*security == SmtpSecurity::Required ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kSmtpSeconds);
    // Keeps libcurl from using signals for its timeouts; the server handles requests on several
    // threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    const CURLcode result = curl_easy_perform(curl.get());
    if (result != CURLE_OK) {
        return std::unexpected(std::string("the mail server refused the message: ") +
                               curl_easy_strerror(result));
    }
    return {};
}

}  // namespace

std::expected<SmtpSecurity, std::string> smtp_security(const std::string& url) {
    const bool implicit_tls = url.starts_with("smtps://");
    if (!implicit_tls && !url.starts_with("smtp://")) {
        return std::unexpected("the SMTP address must start with smtp:// or smtps://");
    }
    const std::string rest = url.substr(implicit_tls ? 8 : 7);
    // Only the authority is examined: whatever follows the first '/', '?' or '#' is ignored.
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    // rfind takes the last '@', so an '@' inside the user name or password does not cut the host
    // short.
    const auto at = authority.rfind('@');
    const bool credentials = at != std::string::npos;
    const std::string host_port = credentials ? authority.substr(at + 1) : authority;
    const std::string host = host_port.starts_with("[")
                                 ? host_port.substr(0, host_port.find(']') + 1)
                                 : host_port.substr(0, host_port.find(':'));
    if (host.empty()) return std::unexpected("the SMTP address names no host");
    if (implicit_tls || (credentials && !is_loopback(host))) return SmtpSecurity::Required;
    return SmtpSecurity::WhenOffered;
}

std::expected<void, std::string> Mailer::send(const Message& message) const {
    if (!is_valid_address(message.to)) {
        return std::unexpected("\"" + message.to + "\" is not a valid e-mail address");
    }
    const std::string domain = [&] {
        const std::string from = address_of(config_.mail_from);
        const auto at = from.find('@');
        // A sender with no '@' still gets a Message-ID with a domain part.
        return at == std::string::npos ? std::string("dovrane.local") : from.substr(at + 1);
    }();
    const std::string text =
        compose(message, config_.mail_from, crypto::random_hex(16) + "@" + domain, rfc5322_date());
    if (config_.smtp_url.empty()) return write_outbox(config_.data_dir + "/outbox", text);
    return send_smtp(config_.smtp_url, config_.mail_from, message.to, text);
}

}  // namespace dovrane::backend::mail

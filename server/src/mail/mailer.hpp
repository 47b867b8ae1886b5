#pragma once

#include <cstdint>
#include <expected>
#include <string>

#include "common/config.hpp"

// E-mail leaves the backend one way: over SMTP when SMTP_URL is set, otherwise as an .eml
// file in the data directory's outbox, where a person (or a test) can open it.
namespace dovrane::backend::mail {

struct Message {
    /** One plain address, e.g. "someone@example.com". */
    std::string to;
    std::string subject;
    std::string text;
    std::string html;
    /** An optional display name for the recipient. */
    std::string to_name;
    std::string reply_to;
};

/** Text safe inside HTML element content and attribute values. */
std::string escape_html(const std::string& text);

/** A plausible single e-mail address with no spaces, line breaks or angle brackets. */
bool is_valid_address(const std::string& address);

/** The full RFC 5322 message: headers and a multipart/alternative body (text and HTML). */
std::string compose(const Message& message, const std::string& from, const std::string& message_id,
                    const std::string& date);

/** How an SMTP connection must be secured. */
enum class SmtpSecurity : std::uint8_t {
    /** smtps://, or STARTTLS that must succeed: a password never crosses the network bare. */
    Required,
    /** STARTTLS when the server offers it (no password is sent, or the server is this host). */
    WhenOffered,
};

/**
 * The security an SMTP address needs: one with a user name or password must use TLS unless
 * its host is a loopback address. The error names what is wrong with the address.
 */
std::expected<SmtpSecurity, std::string> smtp_security(const std::string& url);

/** Seconds one message may take over SMTP in all, within the interface's 15 s for a call. */
inline constexpr long kSmtpSeconds = 10;

class Mailer {
  public:
    explicit Mailer(const Config& config) : config_(config) {}
    Mailer(const Mailer&) = delete;
    Mailer& operator=(const Mailer&) = delete;
    Mailer(Mailer&&) = delete;
    Mailer& operator=(Mailer&&) = delete;
    ~Mailer() = default;
    /** Delivers the message; the error says why it could not be delivered or written. */
    [[nodiscard]] std::expected<void, std::string> send(const Message& message) const;

  private:
    const Config& config_;
};

}  // namespace dovrane::backend::mail

/*
 * Turns a Message into the wire text of a MIME e-mail. Every header value from the caller passes
 * through header_text, which turns CR and LF into spaces. Non-ASCII subjects and names become
 * UTF-8 Base64 encoded words, and both bodies are Base64 in lines of 76 characters. compose puts
 * message.to in as it stands; Mailer::send checks it with is_valid_address first. Reply-To is
 * checked here and dropped when it fails.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "common/crypto.hpp"
#include "mail/mailer.hpp"

namespace dovrane::backend::mail {
namespace {

bool is_ascii(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/** Line breaks in a header would start new headers: they become spaces. */
std::string header_text(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

/** RFC 2047 for header words that are not plain ASCII. */
std::string encoded_word(const std::string& text) {
    std::string clean = header_text(text);
    if (is_ascii(clean)) return clean;
    return "=?UTF-8?B?" + crypto::base64_encode(clean) + "?=";
}

/** A recipient's name as a quoted string, or an encoded word when it is not ASCII. */
std::string display_name(const std::string& name) {
    const std::string clean = header_text(name);
    // Only plain ASCII is quoted. Anything else goes out as an encoded word, which needs no
    // quoting.
    if (!is_ascii(clean)) return encoded_word(clean);
    std::string quoted = "\"";
    for (const char c : clean) {
        // For example, Ann "A" B becomes "Ann \"A\" B".
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

/** Base64 body lines of 76 characters, as MIME requires. */
std::string base64_body(const std::string& text) {
    const std::string encoded = crypto::base64_encode(text);
    std::string out;
    // For example, 100 bytes of text give 136 Base64 characters, which come out as a line of 76
    // and a line of 60. Empty text gives an empty body.
    for (std::size_t i = 0; i < encoded.size(); i += 76) out += encoded.substr(i, 76) + "\r\n";
    return out;
}

}  // namespace

std::string escape_html(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool is_valid_address(const std::string& address) {
    if (address.size() < 3 || address.size() > 254) return false;
    const auto at = address.find('@');
    if (at == std::string::npos || at == 0 || at != address.rfind('@') ||
        at + 1 >= address.size()) {
        return false;
    }
    if (address.find('.', at) == std::string::npos || address.back() == '.') return false;
    constexpr std::string_view kSpecials = "<>(),;:\"[]\\";
    return std::ranges::none_of(address, [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Rejects spaces, control characters and non-ASCII bytes as well as the specials, so no
        // address can break a header line or an angle-bracket pair.
        return byte <= 0x20 || byte >= 0x7F || kSpecials.find(c) != std::string_view::npos;
    });
}

std::string compose(const Message& message, const std::string& from, const std::string& message_id,
                    const std::string& date) {
    // The random part makes it unlikely that the boundary line appears inside the Base64 bodies.
    const std::string boundary = "=_dovrane_" + crypto::random_hex(12);
    const std::string to = message.to_name.empty()
                               ? message.to
                               : display_name(message.to_name) + " <" + message.to + ">";
    std::string out;
    out += "From: " + header_text(from) + "\r\n";
    out += "To: " + to + "\r\n";
    // A Reply-To that fails validation is left out silently rather than failing the whole message.
    if (!message.reply_to.empty() && is_valid_address(message.reply_to)) {
        out += "Reply-To: " + message.reply_to + "\r\n";
    }
    out += "Subject: " + encoded_word(message.subject) + "\r\n";
    out += "Date: " + header_text(date) + "\r\n";
    out += "Message-ID: <" + header_text(message_id) + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/alternative; boundary=\"" + boundary + "\"\r\n";
    out += "\r\n";
    out += "--" + boundary + "\r\n";
    // Plain text comes first, because multipart/alternative parts run from simplest to richest.
    out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    out += base64_body(message.text);
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    out += base64_body(message.html);
    // The final boundary with the trailing "--" closes the multipart body.
    out += "--" + boundary + "--\r\n";
    return out;
}

}  // namespace dovrane::backend::mail

/*
 * Builds a page's security policy by splitting the base policy into directives on ';', appending
 * script and style sources to their directives, and joining everything back with "; ". A directive
 * the base lacks is seeded with default-src's sources. `make_nonce` draws 16 bytes from OpenSSL's
 * RAND_bytes and hex-encodes them into 32 characters.
 */
#include "assets/page_policy.hpp"

#include <openssl/rand.h>

#include <array>
#include <cstddef>
#include <vector>

namespace dovrane::assets {

namespace {

struct Directive {
    // The name is compared case-insensitively, while `text` keeps the directive's own case and
    // inner spacing.
    std::string name;  // lower-cased
    std::string text;  // the whole directive, name and sources
};

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // An all-space piece gives an empty view, which the caller skips.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<Directive> parse_directives(std::string_view policy) {
    std::vector<Directive> directives;
    while (!policy.empty()) {
        const std::size_t end = policy.find(';');
        const std::string_view text = trim(policy.substr(0, end));
        policy = end == std::string_view::npos ? std::string_view{} : policy.substr(end + 1);
        // Empty pieces, as in "a;;b" or a trailing ';', produce no directive.
        if (text.empty()) continue;
        // The name ends at the first whitespace. "Script-Src 'self'" gives the name "script-src"
        // but keeps its text as written.
        std::string name(text.substr(0, text.find_first_of(" \t\r\n\f")));
        for (char& c : name) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        directives.push_back({std::move(name), std::string(text)});
    }
    return directives;
}

Directive* find_directive(std::vector<Directive>& directives, std::string_view name) {
    for (auto& directive : directives) {
        // The first directive with the name wins; later duplicates are left untouched.
        if (directive.name == name) return &directive;
    }
    return nullptr;
}

void add_sources(std::vector<Directive>& directives, std::string_view name,
                 std::span<const std::string_view> sources) {
    // With no sources, a missing directive is not created either.
    if (sources.empty()) return;
    Directive* directive = find_directive(directives, name);
    if (directive == nullptr) {
        std::string text(name);
        if (const Directive* fallback = find_directive(directives, "default-src")) {
            // With base "default-src 'self'", the new directive starts as "script-src 'self'".
            // Without default-src it holds only the added sources.
            text += fallback->text.substr(fallback->name.size());
        }
        directives.push_back({std::string(name), std::move(text)});
        // This pointer stays valid because nothing else is pushed before it is used.
        directive = &directives.back();
    }
    std::size_t added = 0;
    for (const std::string_view source : sources) added += source.size() + 1;
    directive->text.reserve(directive->text.size() + added);
    for (const std::string_view source : sources) {
        directive->text += ' ';
        directive->text += source;
    }
}

}  // namespace

std::string page_policy(std::string_view base_policy,
                        std::span<const std::string_view> script_sources,
                        std::span<const std::string_view> style_sources) {
    std::vector<Directive> directives = parse_directives(base_policy);
    add_sources(directives, "script-src", script_sources);
    add_sources(directives, "style-src", style_sources);
    std::string policy;
    std::size_t length = 0;
    // Two extra bytes per directive cover the "; " separator.
    for (const auto& directive : directives) length += directive.text.size() + 2;
    policy.reserve(length);
    for (const auto& directive : directives) {
        if (!policy.empty()) policy += "; ";
        policy += directive.text;
    }
    return policy;
}

std::optional<std::string> make_nonce() {
    std::array<unsigned char, 16> random{};
    // RAND_bytes returns 1 only on success.
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) return std::nullopt;
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string nonce;
    nonce.reserve(random.size() * 2);
    for (const unsigned char byte : random) {
        // The high nibble goes first, so the byte 0xA7 becomes "a7".
        nonce += kDigits[byte >> 4U];
        nonce += kDigits[byte & 0x0FU];
    }
    return nonce;
}

}  // namespace dovrane::assets

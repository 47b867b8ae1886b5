/*
 * Answers asset-scheme requests from the stored interface. The path loses its query, fragment and
 * one trailing slash, is percent-decoded, and is rejected if it holds a NUL or a ".." segment. It
 * is then looked up with page and index fallbacks and Brotli-decompressed to its recorded size.
 * For HTML pages, nonce placeholders are replaced with fresh nonces and a Content-Security-Policy
 * header is built from the base policy, the table's script hashes, the page's inline hashes and
 * those nonces. Every failure becomes a plain-text 500 carrying a CORS header.
 */
#include "assets/asset_server.hpp"

#include <brotli/decode.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "assets/content_type.hpp"
#include "assets/page_policy.hpp"

namespace dovrane::assets {

namespace {

// The text tools/assetpack put into stored pages where a nonce belongs.
constexpr std::string_view kScriptNoncePlaceholder = "__DOVRANE_SCRIPT_NONCE__";
constexpr std::string_view kStyleNoncePlaceholder = "__DOVRANE_STYLE_NONCE__";

// Returns -1 as the "not a hex digit" marker that `percent_decode` tests for.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A "%" not followed by two hex digits is kept as it is, as browsers do.
std::string percent_decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // `i + 2 < size` means both digits exist; "%4" at the end is copied as it is.
        const bool escape = text[i] == '%' && i + 2 < text.size();
        const int high = escape ? hex_value(text[i + 1]) : -1;
        const int low = escape ? hex_value(text[i + 2]) : -1;
        if (high >= 0 && low >= 0) {
            // For example "%41" gives 4 × 16 + 1 = 65, which is 'A'. "%2e%2e" decodes to "..",
            // which `is_acceptable` then rejects.
            decoded += static_cast<char>((high * 16) + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Stored keys can never contain these, and a path holding them is an attempt to reach
// outside the build; neither is worth the single-page fallback.
bool is_acceptable(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return false;
    // Splits on '/' and tests each segment. "a/../b" fails, while "..." and empty segments from
    // "a//b" pass.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        if (path.substr(0, slash) == "..") return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return true;
}

const Asset* find_asset(const AssetTable& table, std::string_view candidate) {
    const std::string key = "/" + std::string(candidate);
    // For "about" this tries "/about", "/about.html" and "/about/index.html" in that order.
    for (const std::string& attempt : {key, key + ".html", key + "/index.html"}) {
        if (const Asset* asset = table.find(attempt)) return asset;
    }
    // Any other path belongs to the single-page interface's router.
    return table.find("/index.html");
}

std::optional<std::string> decompress(const Asset& asset) {
    std::string body(asset.size, '\0');
    std::size_t decoded = body.size();
    // `decoded` goes in as the buffer capacity and comes out as the bytes written. Output that is
    // shorter than the recorded size, or that would not fit, counts as failure.
    const bool complete =
        BrotliDecoderDecompress(asset.compressed.size(), asset.compressed.data(), &decoded,
                                reinterpret_cast<std::uint8_t*>(body.data())) ==
            BROTLI_DECODER_RESULT_SUCCESS &&
        decoded == body.size();
    if (!complete) return std::nullopt;
    return body;
}

// Replaces each occurrence of `placeholder` with its own fresh nonce and records the nonce
// as a policy source. False when no nonce could be made.
bool fill_nonces(std::string& body, std::string_view placeholder,
                 std::vector<std::string>& sources) {
    // The body is left unchanged while scanning; the search resumes past each placeholder in the
    // original text, and each occurrence gets its own nonce.
    std::string filled;
    std::size_t copied = 0;
    for (std::size_t at = body.find(placeholder); at != std::string::npos;
         at = body.find(placeholder, copied)) {
        const std::optional<std::string> nonce = make_nonce();
        if (!nonce) return false;
        filled.append(body, copied, at - copied);
        filled += *nonce;
        sources.push_back("'nonce-" + *nonce + "'");
        copied = at + placeholder.size();
    }
    // `copied` stays 0 only when no placeholder was found, so the body is kept without a copy.
    if (copied == 0) return true;
    filled.append(body, copied);
    body = std::move(filled);
    return true;
}

AssetResponse error_response(std::string message, const ServeOptions& options) {
    AssetResponse response;
    // Not-found and decode failures also use 500, with `asset_key` left empty.
    response.status = 500;
    response.content_type = "text/plain";
    response.headers.emplace_back("Access-Control-Allow-Origin", options.window_origin);
    response.body = std::move(message);
    return response;
}

}  // namespace

AssetResponse serve(const AssetTable& table, std::string_view request_path,
                    const ServeOptions& options) {
    // For example "/app/page?x=1#y" becomes "/app/page".
    std::string_view path = request_path.substr(0, request_path.find_first_of("?#"));
    if (path.ends_with('/')) path.remove_suffix(1);
    const std::string decoded = percent_decode(path);
    // A request for "/" is emptied by the slash trim, so it becomes "index.html" and then the key
    // "/index.html".
    std::string candidate = decoded.empty() ? "index.html" : decoded;
    // The leading slash is dropped because `find_asset` adds it back.
    if (candidate.starts_with('/')) candidate.erase(0, 1);

    // The check runs on the decoded path, so encoded ".." segments are caught too.
    const Asset* asset = is_acceptable(decoded) ? find_asset(table, candidate) : nullptr;
    if (asset == nullptr) return error_response("asset not found: " + candidate, options);

    std::optional<std::string> body = decompress(*asset);
    if (!body) {
        return error_response("asset could not be decompressed: " + std::string(asset->key),
                              options);
    }

    AssetResponse response;
    response.asset_key = asset->key;
    // The type comes from the stored key, so an unknown route answered by the index page is still
    // text/html.
    response.content_type = content_type_for(asset->key, *body);
    if (is_html_key(asset->key)) {
        std::vector<std::string> script_nonces;
        std::vector<std::string> style_nonces;
        if (!fill_nonces(*body, kScriptNoncePlaceholder, script_nonces) ||
            !fill_nonces(*body, kStyleNoncePlaceholder, style_nonces)) {
            // A page whose placeholders stay unfilled would be refused by its own policy.
            return error_response("no nonce could be made for: " + std::string(asset->key),
                                  options);
        }
        // These views point into the table, the asset and the local nonce strings, all of which
        // live until `page_policy` returns.
        std::vector<std::string_view> script_sources(table.script_hashes.begin(),
                                                     table.script_hashes.end());
        script_sources.insert(script_sources.end(), asset->inline_script_hashes.begin(),
                              asset->inline_script_hashes.end());
        script_sources.insert(script_sources.end(), script_nonces.begin(), script_nonces.end());
        const std::vector<std::string_view> style_sources(style_nonces.begin(), style_nonces.end());
        response.headers.emplace_back(
            "Content-Security-Policy",
            page_policy(options.base_policy, script_sources, style_sources));
    }
    // The body is moved only after nonce filling has finished with it.
    response.body = std::move(*body);
    return response;
}

}  // namespace dovrane::assets

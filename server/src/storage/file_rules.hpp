#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// What a bucket accepts, how a stored file is handed out, and what a signed address opens.
namespace dovrane::backend::storage {

/** Signed addresses live at most a week, as on the hosted service. */
inline constexpr std::int64_t kMaxSignedSeconds = 7LL * 24 * 3600;

/** The media type without parameters, in lower case: "Image/PNG; q=1" gives "image/png". */
std::string media_type_of(std::string_view content_type);

// Whether a bucket's list of types admits this one; an empty list admits any. Entries
// may name a whole family, as "image/" followed by a star.
bool is_allowed_type(std::string_view content_type, const std::vector<std::string>& allowed);

/**
 * The Content-Disposition of a stored file: PDFs and raster images may be shown in the
 * page; everything else (HTML, SVG, scripts, unknown types) is only ever downloaded.
 */
std::string content_disposition(std::string_view content_type, std::string_view object_name);

/**
 * The claims of a signed address: the one object it opens (`bucket/name`) in the one version
 * it was signed for, so a replaced or removed object is not opened by an old address.
 */
nlohmann::json signed_claims(const std::string& url, const std::string& version, std::int64_t now,
                             std::int64_t seconds);

/** Whether verified claims open the object at `url` in its current `version`. */
bool claims_open(const nlohmann::json& claims, const std::string& url, const std::string& version);

}  // namespace dovrane::backend::storage

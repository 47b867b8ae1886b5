#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dovrane::assets {

// A page's security policy: the base policy with `script_sources` appended to script-src and
// `style_sources` to style-src. A directive the base lacks is created from default-src's
// sources, so adding to it never narrows what the base allowed.
std::string page_policy(std::string_view base_policy,
                        std::span<const std::string_view> script_sources,
                        std::span<const std::string_view> style_sources);

// A fresh nonce of 128 random bits in hex; nothing when the system cannot supply randomness.
std::optional<std::string> make_nonce();

}  // namespace dovrane::assets

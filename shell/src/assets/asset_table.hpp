#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace dovrane::assets {

// One stored file of the interface build, as tools/assetpack wrote it.
struct Asset {
    std::string_view key;                       // path from the build root, beginning with "/"
    std::span<const unsigned char> compressed;  // Brotli
    std::size_t size = 0;                       // bytes once decompressed
    // For an HTML page: the policy hashes of its inline scripts, in document order.
    std::span<const std::string_view> inline_script_hashes;
};

// The stored interface: exact-key lookup plus the precomputed policy hashes of every script
// file, so serving a page never computes a digest.
struct AssetTable {
    const Asset* (*lookup)(std::string_view key) = nullptr;
    std::span<const Asset> assets;                    // every entry, in key order
    std::span<const std::string_view> script_hashes;  // "'sha256-…'" of each script file

    [[nodiscard]] const Asset* find(std::string_view key) const {
        return lookup == nullptr ? nullptr : lookup(key);
    }
};

// Defined by the one generated asset-table library an executable links (the product's
// interface, or a test fixture).
const AssetTable& generated_table();

}  // namespace dovrane::assets

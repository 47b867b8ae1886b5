// Benchmark (a): answering "/index.html" and the largest script through the asset server,
// against Brotli-decompressing the same stored bytes alone. Prints the ratio of medians.

#include <brotli/decode.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/asset_server.hpp"
#include "assets/asset_table.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Work>
double time_rounds(int iterations, Work&& work) {
    const auto start = Clock::now();
    for (int i = 0; i < iterations; ++i) work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / iterations;
}

}  // namespace

int main() {
    const auto& table = dovrane::assets::generated_table();
    const dovrane::assets::Asset* largest = nullptr;
    for (const auto& asset : table.assets) {
        if (asset.key.ends_with(".js") && (largest == nullptr || asset.size > largest->size)) largest = &asset;
    }
    const auto* index = table.find("/index.html");
    if (index == nullptr || largest == nullptr) {
        std::fprintf(stderr, "the asset table has no /index.html or no script\n");
        return 1;
    }
    const dovrane::assets::ServeOptions options{"default-src 'self'; script-src 'self'; style-src 'self'",
                                                "dovrane://localhost"};
    const std::vector<const dovrane::assets::Asset*> files{index, largest};
    std::string sink;

    auto serve_both = [&] {
        for (const auto* asset : files) sink = dovrane::assets::serve(table, asset->key, options).body;
    };
    auto decompress_both = [&] {
        for (const auto* asset : files) {
            sink.resize(asset->size);
            std::size_t size = sink.size();
            BrotliDecoderDecompress(asset->compressed.size(), asset->compressed.data(), &size,
                                    reinterpret_cast<std::uint8_t*>(sink.data()));
        }
    };

    constexpr int kRounds = 15;
    constexpr int kIterations = 40;
    std::vector<double> served, baseline;
    for (int round = 0; round < kRounds; ++round) {
        // Interleaved so that machine noise hits both sides alike.
        served.push_back(time_rounds(kIterations, serve_both));
        baseline.push_back(time_rounds(kIterations, decompress_both));
    }
    const double ratio = median(served) / median(baseline);
    std::printf("(a) asset scheme: /index.html + %.*s (%zu bytes): served %.1f us, decompress only %.1f us\n",
                static_cast<int>(largest->key.size()), largest->key.data(), largest->size, median(served),
                median(baseline));
    std::printf("(a) ratio served / decompress-only: %.3f (target <= 1.3)\n", ratio);
    return 0;
}

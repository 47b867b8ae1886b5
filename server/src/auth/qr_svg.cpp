/*
 * Draws text as a QR code in SVG. libqrencode picks the smallest version (version 0 means
 * automatic) at error correction level M in 8-bit mode. Each run of dark modules in a row becomes
 * one rectangle one module high, shifted by the quiet zone.
 */
#include "auth/qr_svg.hpp"

#include <qrencode.h>

#include <memory>

namespace dovrane::backend::auth {

std::optional<std::string> qr_svg(std::string_view text) {
    const std::string input(text);
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(input.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code) return std::nullopt;
    constexpr int kQuiet = 4;
    const int width = code->width;
    // The viewBox is measured in modules and the drawn size is four pixels per module; for
    // example, a 33-module code gives a side of 41 and 164 pixels.
    const int size = width + (2 * kQuiet);
    const std::string side = std::to_string(size);
    const std::string pixels = std::to_string(size * 4);
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" + side + " " +
                      side + R"(" width=")" + pixels + R"(" height=")" + pixels +
                      R"(" shape-rendering="crispEdges"><rect width=")" + side + R"(" height=")" +
                      side + R"(" fill="white"/><g fill="black">)";
    for (int y = 0; y < width; ++y) {
        // Neighbouring dark modules of a row become one rectangle: a far smaller document.
        int x = 0;
        while (x < width) {
            // In libqrencode's data, bit 0 of each byte marks a dark module; the other bits are
            // ignored here.
            if ((code->data[(y * width) + x] & 1) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && (code->data[(y * width) + x] & 1) != 0) ++x;
            svg += R"(<rect x=")" + std::to_string(start + kQuiet) + R"(" y=")" +
                   std::to_string(y + kQuiet) + R"(" width=")" + std::to_string(x - start) +
                   R"(" height="1"/>)";
        }
    }
    svg += "</g></svg>";
    return svg;
}

}  // namespace dovrane::backend::auth

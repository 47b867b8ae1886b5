// The dovrane program: builds its context, opens the main window on the stored interface
// and runs the GTK event loop until the window closes.

#include <gtk/gtk.h>

#include <array>
#include <cstring>
#include <iostream>
#include <string>

#include "app/app_context.hpp"
#include "assets/asset_table.hpp"
#include "settings_header.hpp"
#include "util/gobject_ptr.hpp"
#include "window/main_window.hpp"

#ifdef DOVRANE_STARTUP_BENCH
#include "page_ready_probe.hpp"
#endif

namespace {

// Copies the compiled-in settings into owned strings, and each bridge scope pattern becomes its
// own entry.
dovrane::app::BuildSettings compiled_settings() {
    namespace s = dovrane::settings;
    dovrane::app::BuildSettings settings{
        .product_name = std::string(s::kProductName),
        .version = std::string(s::kVersion),
        .identifier = std::string(s::kAppIdentifier),
        .base_policy = std::string(s::kBasePolicy),
        .bridge_scope = {},
    };
    for (auto pattern : s::kBridgeScope) settings.bridge_scope.emplace_back(pattern);
    return settings;
}

bool has_flag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The flag is read before gtk_init_with_args, which removes the options it recognises from
    // argv.
    const bool automation = has_flag(argc, argv, "--automation");

    // The context is built before GTK starts, so a failed build exits with status 1 without
    // needing a display.
    auto context = dovrane::app::build_context_on_large_stack(compiled_settings(),
                                                              dovrane::assets::generated_table());
    if (!context) {
        std::cerr << context.error().message << '\n';
        return 1;
    }

    GError* raw_error = nullptr;
    // GTK rejects options it was not told about; WebKitWebDriver launches us with this one.
    gboolean automation_option = FALSE;
    // The empty second entry ends the option list that GOption reads.
    std::array<GOptionEntry, 2> options{{{.long_name = "automation",
                                          .short_name = 0,
                                          .flags = 0,
                                          .arg = G_OPTION_ARG_NONE,
                                          .arg_data = &automation_option,
                                          .description = "Let WebKitWebDriver drive the program",
                                          .arg_description = nullptr},
                                         {}}};
    const bool initialised =
        gtk_init_with_args(&argc, &argv, nullptr, options.data(), nullptr, &raw_error) != FALSE;
    // The error is owned from here on whether or not initialisation failed, so it is freed on
    // every path.
    const dovrane::ErrorPtr error(raw_error);
    if (!initialised) {
        std::cerr << "error while running Dovrane: "
                  << (error ? error->message : "cannot open the display") << '\n';
        return 1;
    }
    g_set_application_name("Dovrane");
    // The program name comes from the application identifier, not from the display name set just
    // above.
    g_set_prgname(context->identity.identifier.c_str());

    // Building or opening the window, or the event loop itself, may throw. Any such failure is
    // printed and the program exits with status 1.
    try {
        dovrane::window::MainWindow window(*context, automation);
        window.open();
#ifdef DOVRANE_STARTUP_BENCH
        dovrane::bench::quit_on_dom_content_loaded(window.view());
#endif
        // Runs until the loop is ended. The window object is destroyed only after gtk_main
        // returns.
        gtk_main();
    } catch (const std::exception& failure) {
        std::cerr << "error while running Dovrane: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}

#pragma once

// Benchmark instrumentation shared by the start-up benchmark's two programs: when the page's
// DOMContentLoaded fires, print the time since process start and quit the GTK loop.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>

namespace dovrane::bench {

inline const auto kProcessStart = std::chrono::steady_clock::now();

inline void quit_on_dom_content_loaded(WebKitWebView* view) {
    WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
    webkit_user_content_manager_register_script_message_handler(manager, "benchReady");
    g_signal_connect(manager, "script-message-received::benchReady",
                     G_CALLBACK(+[](WebKitUserContentManager*, JSCValue*, gpointer) {
                         const auto elapsed = std::chrono::steady_clock::now() - kProcessStart;
                         std::printf("dom-content-loaded-ms %.3f\n",
                                     std::chrono::duration<double, std::milli>(elapsed).count());
                         std::fflush(stdout);
                         gtk_main_quit();
                     }),
                     nullptr);
    WebKitUserScript* script = webkit_user_script_new(
        "document.addEventListener('DOMContentLoaded', () => "
        "window.webkit.messageHandlers.benchReady.postMessage(1));",
        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr,
        nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
}

}  // namespace dovrane::bench

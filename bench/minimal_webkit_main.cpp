// The start-up baseline: the smallest WebKitGTK program that shows the same stored page from
// a custom scheme (files decompressed per request, no policy, no IPC, no page scripts).

#include <brotli/decode.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "assets/asset_table.hpp"
#include "page_ready_probe.hpp"

namespace {

void answer(WebKitURISchemeRequest* request, gpointer) {
    std::string key = webkit_uri_scheme_request_get_path(request);
    if (key.empty() || key == "/") key = "/index.html";
    const auto* asset = dovrane::assets::generated_table().find(key);
    if (asset == nullptr) asset = dovrane::assets::generated_table().find("/index.html");
    std::string body(asset->size, '\0');
    std::size_t size = body.size();
    BrotliDecoderDecompress(asset->compressed.size(), asset->compressed.data(), &size,
                            reinterpret_cast<std::uint8_t*>(body.data()));
    const char* type = key.ends_with(".js") ? "text/javascript" : key.ends_with(".css") ? "text/css" : "text/html";
    GBytes* bytes = g_bytes_new(body.data(), size);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(size), type);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    (void)dovrane::bench::kProcessStart;
    gtk_init(&argc, &argv);
    WebKitWebContext* context = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(context, "dovrane", answer, nullptr, nullptr);
    webkit_security_manager_register_uri_scheme_as_secure(
        webkit_web_context_get_security_manager(context), "dovrane");
    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    dovrane::bench::quit_on_dom_content_loaded(view);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    gtk_widget_show_all(window);
    webkit_web_view_load_uri(view, "dovrane://localhost/");
    gtk_main();
    return 0;
}

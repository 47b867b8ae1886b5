/*
 * Connects the stored interface to one GTK window through a WebKit view. The constructor builds
 * the web context (data directories, asset scheme, automation), the content manager, the view and
 * the window, in that order. It then registers the commands, the HTTP bridge, the download handler
 * and the IPC channel, and injects the page scripts. Asset requests come back through
 * on_asset_request: an upload to the staged-bytes path is read asynchronously and staged in the
 * channel, and any other path is served from the asset table. Each committed load gets a new page
 * id and origin, and the previous page's bridge and channel state is dropped.
 */
#include "window/main_window.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <libsoup/soup.h>

#include <array>
#include <string>

#include "assets/asset_server.hpp"
#include "commands/opener_commands.hpp"
#include "commands/path_commands.hpp"
#include "embedded_scripts.hpp"
#include "window/request_body.hpp"
#include "window_icon.hpp"

namespace dovrane::window {

namespace {

// For example, a base of "/home/u/.local/share" and the leaf "webview" give
// "/home/u/.local/share/dovrane/webview".
std::string user_dir(const char* base, const char* leaf) {
    return std::string(base) + "/dovrane/" + leaf;
}

using UserScriptPtr = handle<WebKitUserScript, webkit_user_script_unref>;
using ApplicationInfoPtr = handle<WebKitApplicationInfo, webkit_application_info_unref>;

std::string origin_of(const char* uri) {
    if (uri == nullptr) return {};
    const UriPtr parsed(g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr));
    if (!parsed) return {};
    const char* host = g_uri_get_host(parsed.get());
    std::string origin =
        std::string(g_uri_get_scheme(parsed.get())) + "://" + (host != nullptr ? host : "");
    if (const int port = g_uri_get_port(parsed.get()); port != -1) {
        origin += ":" + std::to_string(port);
    }
    return origin;
}

// Turns an AssetResponse into a WebKit response (status, content type, extra headers and body) and
// completes the request with it. The request is finished here on every call, so each request must
// reach exactly one finish_request.
void finish_request(WebKitURISchemeRequest* request, assets::AssetResponse answer) {
    // The body is handed over to GLib without another copy; it is freed with the stream.
    auto* body = new std::string(std::move(answer.body));
    const auto size = static_cast<gint64>(body->size());
    const BytesPtr bytes(g_bytes_new_with_free_func(
        body->data(), body->size(), [](gpointer data) { delete static_cast<std::string*>(data); },
        body));
    const auto stream = adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
    const auto response = adopt(webkit_uri_scheme_response_new(stream.get(), size));
    // A null reason phrase lets WebKit choose the text for the status code.
    webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status),
                                          nullptr);
    webkit_uri_scheme_response_set_content_type(response.get(), answer.content_type.c_str());
    // The response takes over these headers.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", answer.content_type.c_str());
    for (const auto& [name, value] : answer.headers) {
        soup_message_headers_append(headers, name.c_str(), value.c_str());
    }
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// A plain-text answer, marked no-store, used for the refusals and errors of the staged-bytes
// upload.
assets::AssetResponse text_answer(int status, std::string text) {
    return assets::AssetResponse{.status = status,
                                 .content_type = "text/plain; charset=utf-8",
                                 .headers = {{"Cache-Control", "no-store"}},
                                 .body = std::move(text),
                                 .asset_key = {}};
}

// Gives the empty text when the request has no headers or lacks the named one, so a missing key
// reaches stage_bytes as "".
std::string request_header(WebKitURISchemeRequest* request, const char* name) {
    SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
    const char* value = headers != nullptr ? soup_message_headers_get_one(headers, name) : nullptr;
    return value != nullptr ? value : "";
}

}  // namespace

// Order is forced by dependencies: the view needs the web context and content manager, the window
// packs the view, and the core commands need both the window and the view.
MainWindow::MainWindow(const app::AppContext& context, bool automation) : context_(context) {
    create_web_context(automation);
    content_manager_ = adopt(webkit_user_content_manager_new());
    create_view(automation);
    create_window();

    commands::register_core_commands(
        commands_, context_.identity,
        commands::CoreTargets{
            .window = GTK_WINDOW(window_), .view = view_, .label = context_.window.label},
        listeners_);
    commands::register_path_commands(commands_, context_.identity.identifier);
    commands::register_opener_commands(commands_);
    // The bridge, the download handler and the channel are built after every command source is
    // known. The download callback captures this to push events to the page's listeners.
    bridge_ = std::make_unique<bridge::HttpBridge>(context_.bridge_scope);
    bridge_->register_commands(commands_);
    downloads_ = std::make_unique<downloads::DownloadHandler>(
        web_context_.get(), view_, context_.origin, [this](const ipc::Json& payload) {
            commands::deliver_event(listeners_, view_, downloads::kDownloadEvent, payload);
        });
    channel_ = std::make_unique<ipc::Channel>(content_manager_.get(), ipc::random_key(),
                                              context_.permissions, commands_,
                                              [this] { return page_info(); });
    // Runs last because the entry script is produced by the channel with its freshly generated
    // key.
    install_page_scripts();
}

// Teardown runs in reverse dependency order. Signal handlers are cut before the objects they reach
// are reset, so no callback fires into a half-destroyed window. The GTK window goes last.
MainWindow::~MainWindow() {
    // Body reads still running must not reach the channel that is about to go.
    g_cancellable_cancel(body_reads_.get());
    // Clearing the vector runs each connection's destructor, which disconnects the automation
    // sessions' create-web-view handlers.
    session_signals_.clear();
    automation_signal_.disconnect();
    load_signal_.disconnect();
    destroy_signal_.disconnect();
    channel_.reset();
    downloads_.reset();
    bridge_.reset();
    // on_destroy nulls window_ once GTK has destroyed the window, so it is not destroyed twice.
    if (window_ != nullptr) gtk_widget_destroy(window_);
}

void MainWindow::create_web_context(bool automation) {
    // Web storage and IndexedDB live under the user's data directory and survive restarts.
    auto data_manager = adopt(webkit_website_data_manager_new(
        "base-data-directory", user_dir(g_get_user_data_dir(), "webview").c_str(),
        "base-cache-directory", user_dir(g_get_user_cache_dir(), "webview").c_str(), nullptr));
    web_context_ = adopt(webkit_web_context_new_with_website_data_manager(data_manager.get()));
    // The window itself is the handler's user data. Every asset-scheme request from this context
    // is routed back to this MainWindow.
    webkit_web_context_register_uri_scheme(web_context_.get(), app::kAssetScheme,
                                           &MainWindow::on_asset_request, this, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context_.get());
    // Marking the scheme secure and CORS-enabled lets pages served from it act as a secure origin
    // and make cross-origin requests to it.
    webkit_security_manager_register_uri_scheme_as_secure(security, app::kAssetScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, app::kAssetScheme);
    // Automation is switched on only when asked. Each session that starts is then handed this
    // window's one view.
    if (automation) {
        webkit_web_context_set_automation_allowed(web_context_.get(), TRUE);
        automation_signal_ = SignalConnection(
            web_context_.get(),
            g_signal_connect(web_context_.get(), "automation-started",
                             G_CALLBACK(&MainWindow::on_automation_started), this));
    }
}

void MainWindow::create_view(bool automation) {
    view_ = WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_.get(), "user-content-manager",
        content_manager_.get(), "is-controlled-by-automation", automation ? TRUE : FALSE, nullptr));
    // Each commit of a new document in the view resets the page state in on_load_changed.
    load_signal_ = SignalConnection(
        view_,
        g_signal_connect(view_, "load-changed", G_CALLBACK(&MainWindow::on_load_changed), this));
}

void MainWindow::create_window() {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(window_);
    gtk_window_set_title(window, context_.window.title.c_str());
    gtk_window_set_default_size(window, context_.window.width, context_.window.height);
    GdkGeometry hints{};
    hints.min_width = context_.window.min_width;
    hints.min_height = context_.window.min_height;
    gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(window, TRUE);
    gtk_window_set_decorated(window, TRUE);
    gtk_window_set_deletable(window, TRUE);

    // No copy and no destroy function are given, so the pixbuf reads the icon table in place. The
    // rowstride is width times 4 because each pixel has three colour samples plus alpha at 8 bits
    // each.
    const auto icon = adopt(gdk_pixbuf_new_from_data(
        icon::kWindowIconRgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, icon::kWindowIconSize,
        icon::kWindowIconSize, icon::kWindowIconSize * 4, nullptr, nullptr));
    gtk_window_set_icon(window, icon.get());

    // Packing the view makes the window its owner, which is why view_ is never released
    // separately.
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    destroy_signal_ = SignalConnection(
        window_, g_signal_connect(window_, "destroy", G_CALLBACK(&MainWindow::on_destroy), this));
}

void MainWindow::install_page_scripts() {
    // Order matters: the entry point first, then the shell link handler, then the opener's,
    // so the body-level handler cancels a "_blank" click before the window-level one sees it.
    const std::array<std::string, 3> scripts = {channel_->entry_script(context_.origin),
                                                std::string(scripts::kShellLinkHandler),
                                                std::string(scripts::kOpenerLinkHandler)};
    for (const auto& source : scripts) {
        const UserScriptPtr script(
            webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
        webkit_user_content_manager_add_script(content_manager_.get(), script.get());
    }
}

void MainWindow::open() {
    gtk_widget_show_all(window_);
    gtk_window_present(GTK_WINDOW(window_));
    webkit_web_view_load_uri(view_, (context_.origin + "/").c_str());
}

// Called by the channel for each IPC call, so it always reports the origin and page id of the last
// committed document.
ipc::PageInfo MainWindow::page_info() const {
    return ipc::PageInfo{.window_label = context_.window.label, .origin = origin_, .page = page_};
}

void MainWindow::receive_staged_bytes(WebKitURISchemeRequest* request) {
    // WebKit hands a scheme handler no Origin header; the IPC key, which only the entry script
    // of our own pages holds, is what proves where the bytes come from.
    const char* method = webkit_uri_scheme_request_get_http_method(request);
    if (method == nullptr || std::string_view(method) != "PUT") {
        finish_request(request, text_answer(405, "bytes are sent with PUT"));
        return;
    }
    // Only the window's own view may upload. A request from any other view is refused before the
    // body is read.
    if (webkit_uri_scheme_request_get_web_view(request) != view_) {
        finish_request(request, text_answer(403, "bytes are taken from the window's pages only"));
        return;
    }
    // The body is read asynchronously with the channel's limit as its cap. The request is retained
    // so it outlives this call, and the key header is copied now, while the request is at hand.
    // The callback never runs if body_reads_ is cancelled, which is what lets it capture this.
    read_request_body(
        request, channel_->max_staged_value(), body_reads_.get(),
        [this, request = retain(request),
         key = request_header(request, ipc::kStagedBytesKeyHeader)](auto body) mutable {
            if (!body) {
                // A body refused for size (category refused) answers 413. Any other read failure
                // answers 400 with the reader's message.
                const int status = body.error().category == ErrorCategory::refused ? 413 : 400;
                finish_request(request.get(), text_answer(status, body.error().message));
                return;
            }
            const std::size_t size = body->size();
            // The channel checks the key and keeps the bytes. A wrong or missing key answers 403
            // with the channel's message.
            auto token = channel_->stage_bytes(key, std::move(*body));
            if (!token) {
                finish_request(request.get(), text_answer(403, token.error().message));
                return;
            }
            // On success the page gets JSON such as {"token":"…","size":1024}, where size is the
            // byte count measured before the body was moved into the channel.
            finish_request(
                request.get(),
                assets::AssetResponse{.status = 200,
                                      .content_type = "application/json",
                                      .headers = {{"Cache-Control", "no-store"}},
                                      .body = ipc::Json{{"token", *token}, {"size", size}}.dump(),
                                      .asset_key = {}});
        });
}

// Static trampoline for every asset-scheme request. self is the MainWindow given at registration.
// A URI that cannot be parsed keeps the default path "/".
void MainWindow::on_asset_request(WebKitURISchemeRequest* request, gpointer self) {
    auto* window = static_cast<MainWindow*>(self);
    const UriPtr uri(
        g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_ENCODED, nullptr));
    std::string path = "/";
    if (uri) {
        // Only the asset origin is served; any other host of the scheme finds nothing.
        const char* host = g_uri_get_host(uri.get());
        const bool asset_origin = host != nullptr && std::string_view(host) == "localhost";
        // With G_URI_FLAGS_ENCODED the path stays percent-encoded. Any host other than "localhost"
        // yields the empty path, and serve answers that without finding a file.
        path = asset_origin ? g_uri_get_path(uri.get()) : "";
    }
    // The staged-bytes path is handled before the asset table is asked, so a stored file of the
    // same name is never served.
    if (path == ipc::kStagedBytesPath) {
        window->receive_staged_bytes(request);
        return;
    }
    // The window's base policy and origin travel with the request, so pages get their security
    // policy built against this window.
    const assets::ServeOptions options{.base_policy = window->context_.base_policy,
                                       .window_origin = window->context_.origin};
    finish_request(request, assets::serve(*window->context_.assets, path, options));
}

void MainWindow::on_load_changed(WebKitWebView* /*view*/, WebKitLoadEvent event, gpointer self) {
    // Only the commit of a new document matters here. Started, redirected and finished events
    // change nothing.
    if (event != WEBKIT_LOAD_COMMITTED) return;
    auto* window = static_cast<MainWindow*>(self);
    // A new document: what the previous one opened through the bridge or listened to is gone.
    window->bridge_->forget_page(window->page_);
    window->channel_->forget_page(window->page_);
    window->listeners_.clear();
    // Each committed document gets a new page id. Tokens or handles bound to an older id no longer
    // match.
    ++window->page_;
    // Every IPC call is checked against the document's origin; it changes only here.
    window->origin_ = origin_of(webkit_web_view_get_uri(window->view_));
}

void MainWindow::on_automation_started(WebKitWebContext* /*context*/,
                                       WebKitAutomationSession* session, gpointer self) {
    auto* window = static_cast<MainWindow*>(self);
    // Sessions are told the shell's identity name. The info object is released here once the
    // session has been given it.
    const ApplicationInfoPtr info(webkit_application_info_new());
    webkit_application_info_set_name(info.get(), window->context_.identity.name.c_str());
    webkit_application_info_set_version(info.get(), 0, 1, 0);
    webkit_automation_session_set_application_info(session, info.get());
    // The connection is kept in session_signals_ so the destructor can disconnect it, whatever
    // number of sessions start.
    window->session_signals_.emplace_back(
        session, g_signal_connect(session, "create-web-view",
                                  G_CALLBACK(&MainWindow::on_automation_create_view), self));
}

WebKitWebView* MainWindow::on_automation_create_view(WebKitAutomationSession* /*session*/,
                                                     gpointer self) {
    // Every view an automation session asks for is this window's existing view. No second view is
    // ever created.
    return static_cast<MainWindow*>(self)->view_;
}

// GTK has destroyed the window, so window_ is cleared for the destructor, and the main loop is
// ended, which ends the shell.
void MainWindow::on_destroy(GtkWidget* /*widget*/, gpointer self) {
    auto* window = static_cast<MainWindow*>(self);
    window->window_ = nullptr;
    gtk_main_quit();
}

}  // namespace dovrane::window

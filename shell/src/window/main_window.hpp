#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "app/app_context.hpp"
#include "bridge/http_bridge.hpp"
#include "commands/core_commands.hpp"
#include "downloads/download_handler.hpp"
#include "ipc/channel.hpp"
#include "util/gobject_ptr.hpp"

namespace dovrane::window {

// The one window: a GTK window hosting the web view that shows the stored interface.
class MainWindow {
  public:
    MainWindow(const app::AppContext& context, bool automation);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    MainWindow(MainWindow&&) = delete;
    MainWindow& operator=(MainWindow&&) = delete;
    ~MainWindow();

    // Shows the window and loads the asset root.
    void open();

    [[nodiscard]] WebKitWebView* view() const { return view_; }

  private:
    void create_web_context(bool automation);
    void create_view(bool automation);
    void create_window();
    void install_page_scripts();
    [[nodiscard]] ipc::PageInfo page_info() const;
    // Takes bytes the entry script sends ahead of a call; see ipc/staged_bytes.hpp.
    void receive_staged_bytes(WebKitURISchemeRequest* request);

    static void on_asset_request(WebKitURISchemeRequest* request, gpointer self);
    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static void on_automation_started(WebKitWebContext* context, WebKitAutomationSession* session,
                                      gpointer self);
    static WebKitWebView* on_automation_create_view(WebKitAutomationSession* session,
                                                    gpointer self);
    static void on_destroy(GtkWidget* widget, gpointer self);

    const app::AppContext& context_;
    g_object_ptr<WebKitWebContext> web_context_;
    g_object_ptr<WebKitUserContentManager> content_manager_;
    WebKitWebView* view_ = nullptr;  // owned by window_ once packed
    GtkWidget* window_ = nullptr;    // owned by GTK's toplevel list until destroyed

    ipc::CommandRegistry commands_;
    commands::EventListeners listeners_;
    std::unique_ptr<bridge::HttpBridge> bridge_;
    std::unique_ptr<downloads::DownloadHandler> downloads_;
    std::unique_ptr<ipc::Channel> channel_;
    ipc::PageId page_ = 0;
    std::string origin_;  // of the committed document

    SignalConnection load_signal_;
    SignalConnection automation_signal_;
    SignalConnection destroy_signal_;
    std::vector<SignalConnection> session_signals_;
    g_object_ptr<GCancellable> body_reads_ = adopt(g_cancellable_new());
};

}  // namespace dovrane::window

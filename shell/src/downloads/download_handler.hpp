#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ipc/command.hpp"
#include "util/gobject_ptr.hpp"

namespace dovrane::downloads {

// The page event every finished or failed save is reported with.
inline constexpr const char* kDownloadEvent = "dovrane://download";

// Saves the window's downloads into the user's download folder under safe, never-reused
// names, and reports each outcome to the page: {url, ok: true, fileName} once the file is
// complete, {url, ok: false, reason} when it could not be saved. Only downloads the window's
// own pages started from their own addresses (blob: or the asset origin) are taken; any other
// is cancelled, so no page or link can drop files into the folder.
class DownloadHandler {
  public:
    using Report = std::function<void(const ipc::Json& payload)>;

    DownloadHandler(WebKitWebContext* context, WebKitWebView* view, std::string origin,
                    Report report);
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;
    DownloadHandler(DownloadHandler&&) = delete;
    DownloadHandler& operator=(DownloadHandler&&) = delete;
    ~DownloadHandler();

  private:
    struct Active {
        g_object_ptr<WebKitDownload> download;
        std::string url;
        std::string path;     // the reserved file, once chosen
        std::string failure;  // our own reason, which wins over WebKit's "cancelled"
        std::vector<SignalConnection> signals;
    };

    [[nodiscard]] bool is_own(WebKitDownload* download, const std::string& url) const;
    static void choose_destination(Active& active, const char* suggested);
    void finish(WebKitDownload* download);

    static void on_started(WebKitWebContext* context, WebKitDownload* download, gpointer self);
    static gboolean on_decide_destination(WebKitDownload* download, gchar* suggested,
                                          gpointer self);
    static void on_failed(WebKitDownload* download, GError* error, gpointer self);
    static void on_finished(WebKitDownload* download, gpointer self);

    WebKitWebView* view_;
    std::string origin_;
    Report report_;
    SignalConnection started_signal_;
    std::map<WebKitDownload*, Active> active_;
};

}  // namespace dovrane::downloads

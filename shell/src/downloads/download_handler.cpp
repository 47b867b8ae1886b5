/*
 * Follows each download of one web view from the context's download-started signal to its finished
 * signal, keeping per-download state in active_, keyed by the WebKitDownload. A download is
 * accepted only when it belongs to this view and its URL lies under the origin. For an accepted
 * download, decide-destination reserves a file, failed records a reason, and finished builds the
 * payload, erases the entry and calls report_. Every callback receives this handler as its data
 * pointer, so the object cannot be copied or moved, and its destructor drops the connections.
 */
#include "downloads/download_handler.hpp"

#include <glib/gstdio.h>

#include <utility>

#include "downloads/download_names.hpp"

namespace dovrane::downloads {

namespace {

std::string uri_of(WebKitDownload* download) {
    const char* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
    return uri != nullptr ? uri : "";
}

std::string reason_of(const GError* error) {
    if (error == nullptr) return "the download failed";
    if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER) !=
        FALSE) {
        return "the download was cancelled";
    }
    return error->message;
}

}  // namespace

DownloadHandler::DownloadHandler(WebKitWebContext* context, WebKitWebView* view, std::string origin,
                                 Report report)
    : view_(view), origin_(std::move(origin)), report_(std::move(report)) {
    started_signal_ =
        SignalConnection(context, g_signal_connect(context, "download-started",
                                                   G_CALLBACK(&DownloadHandler::on_started), this));
}

DownloadHandler::~DownloadHandler() {
    started_signal_.disconnect();
    // Saves still running when the window closes end here; their reserved files go with them.
    for (auto& [download, active] : active_) {
        // The connections are dropped before the cancel, so the cancel's failed and finished
        // callbacks do not reach finish, which would erase from active_ inside this loop.
        active.signals.clear();
        webkit_download_cancel(download);
        if (!active.path.empty()) (void)g_remove(active.path.c_str());
    }
}

bool DownloadHandler::is_own(WebKitDownload* download, const std::string& url) const {
    if (webkit_download_get_web_view(download) != view_) return false;
    return url.starts_with("blob:" + origin_ + "/") || url.starts_with(origin_ + "/");
}

void DownloadHandler::on_started(WebKitWebContext* /*context*/, WebKitDownload* download,
                                 gpointer self) {
    auto* handler = static_cast<DownloadHandler*>(self);
    std::string url = uri_of(download);
    if (!handler->is_own(download, url)) {
        g_warning("refused a download the window's own pages did not start: %s", url.c_str());
        webkit_download_cancel(download);
        return;
    }
    // operator[] creates the entry. Retaining the download keeps the object alive, so the raw
    // pointer used as the key stays valid until finish erases it.
    Active& active = handler->active_[download];
    active.download = retain(download);
    active.url = std::move(url);
    active.signals.emplace_back(
        download, g_signal_connect(download, "decide-destination",
                                   G_CALLBACK(&DownloadHandler::on_decide_destination), self));
    active.signals.emplace_back(
        download,
        g_signal_connect(download, "failed", G_CALLBACK(&DownloadHandler::on_failed), self));
    active.signals.emplace_back(
        download,
        g_signal_connect(download, "finished", G_CALLBACK(&DownloadHandler::on_finished), self));
}

gboolean DownloadHandler::on_decide_destination(WebKitDownload* download, gchar* suggested,
                                                gpointer self) {
    auto* handler = static_cast<DownloadHandler*>(self);
    const auto found = handler->active_.find(download);
    // For a download that is not tracked, FALSE leaves the choice to other handlers; TRUE tells
    // WebKit the destination is set.
    if (found == handler->active_.end()) return FALSE;
    choose_destination(found->second, suggested);
    return TRUE;
}

void DownloadHandler::choose_destination(Active& active, const char* suggested) {
    const auto reserved =
        reserve_file(download_folder(), safe_file_name(suggested != nullptr ? suggested : ""));
    if (!reserved) {
        // The reason is stored before the cancel, so when the cancel triggers failed, WebKit's
        // cancelled reason does not replace this one.
        active.failure = reserved.error().message;
        webkit_download_cancel(active.download.get());
        return;
    }
    active.path = *reserved;
    const TextPtr uri(g_filename_to_uri(active.path.c_str(), nullptr, nullptr));
    // The file was just created empty and exclusively for this save, so writing over it
    // replaces nothing of the user's.
    webkit_download_set_allow_overwrite(active.download.get(), TRUE);
    webkit_download_set_destination(active.download.get(), uri.get());
}

void DownloadHandler::on_failed(WebKitDownload* download, GError* error, gpointer self) {
    auto* handler = static_cast<DownloadHandler*>(self);
    const auto found = handler->active_.find(download);
    if (found == handler->active_.end()) return;
    // Only the first reason is kept; removing the file and reporting are left to finish.
    if (found->second.failure.empty()) found->second.failure = reason_of(error);
}

void DownloadHandler::on_finished(WebKitDownload* download, gpointer self) {
    static_cast<DownloadHandler*>(self)->finish(download);
}

void DownloadHandler::finish(WebKitDownload* download) {
    const auto found = active_.find(download);
    if (found == active_.end()) return;
    const Active& active = found->second;
    ipc::Json payload{{"url", active.url}};
    // Success needs both no recorded failure and a reserved path, so a download that ends before a
    // destination was chosen is reported as failed.
    if (active.failure.empty() && !active.path.empty()) {
        const TextPtr base(g_path_get_basename(active.path.c_str()));
        payload["ok"] = true;
        payload["fileName"] = base.get();
    } else {
        // A half-written file is not the user's document; the page says the save failed.
        if (!active.path.empty()) (void)g_remove(active.path.c_str());
        payload["ok"] = false;
        payload["reason"] = active.failure.empty() ? "the download failed" : active.failure;
    }
    // The payload has already copied what it needs; `active` refers into the entry, which no
    // longer exists once it is erased, and report_ runs after that.
    active_.erase(found);
    report_(payload);
}

}  // namespace dovrane::downloads

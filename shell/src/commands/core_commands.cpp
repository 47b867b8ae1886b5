#include "commands/core_commands.hpp"

#include <webkit2/webkit2.h>


namespace dovrane::commands {

namespace {

using ipc::Json;

Json size_json(int width, int height) { return Json{{"width", width}, {"height", height}}; }
Json position_json(int x, int y) { return Json{{"x", x}, {"y", y}}; }

Json monitor_json(GdkMonitor* monitor) {
    if (monitor == nullptr) return nullptr;
    GdkRectangle geometry{};
    gdk_monitor_get_geometry(monitor, &geometry);
    const int scale = gdk_monitor_get_scale_factor(monitor);
    const char* model = gdk_monitor_get_model(monitor);
    return Json{{"name", model != nullptr ? model : ""},
                {"position", position_json(geometry.x * scale, geometry.y * scale)},
                {"size", size_json(geometry.width * scale, geometry.height * scale)},
                {"scaleFactor", scale}};
}

bool has_state(GtkWindow* window, GdkWindowState state) {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
    return gdk != nullptr && (gdk_window_get_state(gdk) & state) != 0;
}

}  // namespace

std::int64_t EventListeners::add(const std::string& event) {
    const auto id = next_id_++;
    by_id_.emplace(id, event);
    return id;
}

bool EventListeners::remove(std::int64_t id) { return by_id_.erase(id) > 0; }

std::vector<std::int64_t> EventListeners::listening_to(const std::string& event) const {
    std::vector<std::int64_t> ids;
    for (const auto& [id, name] : by_id_) {
        if (name == event) ids.push_back(id);
    }
    return ids;
}

void register_core_commands(ipc::CommandRegistry& registry, AppIdentity identity,
                            CoreTargets t, EventListeners& listeners) {
    auto constant = [&registry](const char* name, Json value) {
        registry[name] = [value = std::move(value)](const ipc::Call&, ipc::ResponderPtr r) {
            r->resolve(value);
        };
    };
    constant("core:app|name", identity.name);
    constant("core:app|version", identity.version);
    constant("core:app|identifier", identity.identifier);
    constant("core:app|bundle_type", nullptr);
    constant("core:app|shell_version", identity.version);

    auto query = [&registry](const char* name, std::function<Json()> read) {
        registry[name] = [read = std::move(read)](const ipc::Call&, ipc::ResponderPtr r) {
            r->resolve(read());
        };
    };
    GtkWindow* w = t.window;
    query("core:window|get_all_windows", [t] { return Json::array({t.label}); });
    query("core:window|scale_factor", [w] { return Json(gtk_widget_get_scale_factor(GTK_WIDGET(w))); });
    query("core:window|inner_size", [w] {
        GtkAllocation a{};
        gtk_widget_get_allocation(gtk_bin_get_child(GTK_BIN(w)), &a);
        const int s = gtk_widget_get_scale_factor(GTK_WIDGET(w));
        return size_json(a.width * s, a.height * s);
    });
    query("core:window|outer_size", [w] {
        int width = 0, height = 0;
        gtk_window_get_size(w, &width, &height);
        const int s = gtk_widget_get_scale_factor(GTK_WIDGET(w));
        return size_json(width * s, height * s);
    });
    query("core:window|inner_position", [w] {
        int x = 0, y = 0;
        if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w))) gdk_window_get_origin(gdk, &x, &y);
        const int s = gtk_widget_get_scale_factor(GTK_WIDGET(w));
        return position_json(x * s, y * s);
    });
    query("core:window|outer_position", [w] {
        int x = 0, y = 0;
        gtk_window_get_position(w, &x, &y);
        const int s = gtk_widget_get_scale_factor(GTK_WIDGET(w));
        return position_json(x * s, y * s);
    });
    query("core:window|title", [w] {
        const char* title = gtk_window_get_title(w);
        return Json(title != nullptr ? title : "");
    });
    query("core:window|theme", [w] {
        gboolean dark = FALSE;
        g_object_get(gtk_widget_get_settings(GTK_WIDGET(w)), "gtk-application-prefer-dark-theme", &dark, nullptr);
        return Json(dark != FALSE ? "dark" : "light");
    });
    query("core:window|cursor_position", [w] {
        int x = 0, y = 0;
        GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(w));
        GdkSeat* seat = gdk_display_get_default_seat(display);
        if (GdkDevice* pointer = gdk_seat_get_pointer(seat)) gdk_device_get_position(pointer, nullptr, &x, &y);
        return position_json(x, y);
    });
    query("core:window|current_monitor", [w] {
        GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w));
        GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(w));
        return gdk != nullptr ? monitor_json(gdk_display_get_monitor_at_window(display, gdk)) : Json(nullptr);
    });
    query("core:window|primary_monitor", [w] {
        return monitor_json(gdk_display_get_primary_monitor(gtk_widget_get_display(GTK_WIDGET(w))));
    });
    query("core:window|available_monitors", [w] {
        GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(w));
        Json list = Json::array();
        for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
            list.push_back(monitor_json(gdk_display_get_monitor(display, i)));
        }
        return list;
    });
    query("core:window|is_fullscreen", [w] { return Json(has_state(w, GDK_WINDOW_STATE_FULLSCREEN)); });
    query("core:window|is_minimized", [w] { return Json(has_state(w, GDK_WINDOW_STATE_ICONIFIED)); });
    query("core:window|is_maximized", [w] { return Json(gtk_window_is_maximized(w) != FALSE); });
    query("core:window|is_focused", [w] { return Json(gtk_window_is_active(w) != FALSE); });
    query("core:window|is_decorated", [w] { return Json(gtk_window_get_decorated(w) != FALSE); });
    query("core:window|is_resizable", [w] { return Json(gtk_window_get_resizable(w) != FALSE); });
    query("core:window|is_maximizable", [w] { return Json(gtk_window_get_resizable(w) != FALSE); });
    query("core:window|is_minimizable", [] { return Json(true); });
    query("core:window|is_closable", [w] { return Json(gtk_window_get_deletable(w) != FALSE); });
    query("core:window|is_visible", [w] { return Json(gtk_widget_is_visible(GTK_WIDGET(w)) != FALSE); });
    // The title bar's double-click toggle; granted with the window queries by default.
    registry["core:window|internal_toggle_maximize"] = [w](const ipc::Call&, ipc::ResponderPtr r) {
        if (gtk_window_is_maximized(w) != FALSE) {
            gtk_window_unmaximize(w);
        } else {
            gtk_window_maximize(w);
        }
        r->resolve(nullptr);
    };

    WebKitWebView* v = t.view;
    query("core:webview|get_all_webviews", [t] { return Json::array({Json{{"label", t.label}, {"windowLabel", t.label}}}); });
    query("core:webview|webview_position", [] { return position_json(0, 0); });
    query("core:webview|webview_size", [v] {
        GtkAllocation a{};
        gtk_widget_get_allocation(GTK_WIDGET(v), &a);
        const int s = gtk_widget_get_scale_factor(GTK_WIDGET(v));
        return size_json(a.width * s, a.height * s);
    });
    registry["core:webview|internal_toggle_devtools"] = [v](const ipc::Call&, ipc::ResponderPtr r) {
        WebKitSettings* settings = webkit_web_view_get_settings(v);
        if (webkit_settings_get_enable_developer_extras(settings) == FALSE) {
            r->reject("developer tools are not enabled in this build");
            return;
        }
        WebKitWebInspector* inspector = webkit_web_view_get_inspector(v);
        if (webkit_web_inspector_is_attached(inspector) != FALSE) {
            webkit_web_inspector_close(inspector);
        } else {
            webkit_web_inspector_show(inspector);
        }
        r->resolve(nullptr);
    };

    registry["core:event|listen"] = [&listeners](const ipc::Call& call, ipc::ResponderPtr r) {
        const auto event = call.args.find("event");
        if (event == call.args.end() || !event->is_string() || event->get<std::string>().empty()) {
            r->reject("invalid arguments for core:event|listen: `event` must be a non-empty string");
            return;
        }
        r->resolve(listeners.add(event->get<std::string>()));
    };
    registry["core:event|unlisten"] = [&listeners](const ipc::Call& call, ipc::ResponderPtr r) {
        const auto id = call.args.find("id");
        if (id == call.args.end() || !id->is_number_integer()) {
            r->reject("invalid arguments for core:event|unlisten: `id` must be a number");
            return;
        }
        listeners.remove(id->get<std::int64_t>());
        r->resolve(nullptr);
    };
    registry["core:event|emit"] = [&listeners, v](const ipc::Call& call, ipc::ResponderPtr r) {
        const auto event = call.args.find("event");
        if (event == call.args.end() || !event->is_string()) {
            r->reject("invalid arguments for core:event|emit: `event` must be a string");
            return;
        }
        const auto payload = call.args.find("payload");
        const Json message{{"event", *event},
                           {"payload", payload != call.args.end() ? *payload : Json(nullptr)}};
        for (const auto id : listeners.listening_to(event->get<std::string>())) {
            // The payload is serialised JSON, so it cannot break out of the call expression.
            const std::string script = "window.__DOVRANE_INTERNALS__.dispatchEvent(" +
                                       std::to_string(id) + ", " +
                                       message.dump(-1, ' ', true, Json::error_handler_t::replace) + ");";
            webkit_web_view_evaluate_javascript(v, script.c_str(), -1, nullptr, nullptr, nullptr,
                                                nullptr, nullptr);
        }
        r->resolve(nullptr);
    };
    registry["core:resources|close"] = [](const ipc::Call& call, ipc::ResponderPtr r) {
        // The shell hands out no closable resources besides the bridge's, which close themselves.
        const auto rid = call.args.find("rid");
        if (rid == call.args.end() || !rid->is_number_integer()) {
            r->reject("invalid arguments for core:resources|close: `rid` must be a number");
            return;
        }
        r->reject("unknown resource id " + std::to_string(rid->get<std::int64_t>()));
    };
}

}  // namespace dovrane::commands

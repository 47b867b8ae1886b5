/*
 * Registers the core commands the page's runtime calls: fixed app facts, queries and toggles on
 * the single window and web view, event listen, unlisten and emit, and resource close. Every
 * command is a closure stored through add_command, which dereferences the shared Responder and
 * passes the handler a plain reference, and each handler answers before it returns. Window and
 * view pointers are captured by value when the commands are registered. The event closures capture
 * the listener set by reference, so these targets and the listener set must outlive the registry
 * entries.
 */
#include "commands/core_commands.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ipc/arguments.hpp"

namespace dovrane::commands {

namespace {

using ipc::Call;
using ipc::Json;
using ipc::Responder;
using ipc::ResponderPtr;

Json size_json(int width, int height) { return Json{{"width", width}, {"height", height}}; }
Json position_json(int x, int y) { return Json{{"x", x}, {"y", y}}; }

// Sizes and positions are answered in device pixels, as the page's own APIs count them.
int scale_of(GtkWindow* window) { return gtk_widget_get_scale_factor(GTK_WIDGET(window)); }

// A null monitor becomes JSON null. Geometry is multiplied by the monitor's own scale, so a
// 1920x1080 monitor at scale 2 reports 3840x2160, and its position is doubled too.
Json monitor_json(GdkMonitor* monitor) {
    if (monitor == nullptr) return nullptr;
    GdkRectangle geometry{};
    gdk_monitor_get_geometry(monitor, &geometry);
    const int scale = gdk_monitor_get_scale_factor(monitor);
    // A monitor with no model reports an empty name instead of null.
    const char* model = gdk_monitor_get_model(monitor);
    return Json{{"name", model != nullptr ? model : ""},
                {"position", position_json(geometry.x * scale, geometry.y * scale)},
                {"size", size_json(geometry.width * scale, geometry.height * scale)},
                {"scaleFactor", scale}};
}

bool has_state(GtkWindow* window, GdkWindowState state) {
    // Answers false before the window is realized, because until then there is no GdkWindow whose
    // state could be read.
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
    return gdk != nullptr && (gdk_window_get_state(gdk) & state) != 0;
}

// The web view fills the window, so the window's content size is the view's.
Json inner_size(GtkWindow* window) {
    GtkAllocation content{};
    // The allocation of the window's single child is multiplied by the window's scale; an 800x600
    // allocation at scale 2 answers 1600x1200.
    gtk_widget_get_allocation(gtk_bin_get_child(GTK_BIN(window)), &content);
    const int scale = scale_of(window);
    return size_json(content.width * scale, content.height * scale);
}

Json outer_size(GtkWindow* window) {
    int width = 0;
    int height = 0;
    gtk_window_get_size(window, &width, &height);
    // gtk_window_get_size's numbers are scaled the same way as the content size.
    const int scale = scale_of(window);
    return size_json(width * scale, height * scale);
}

Json inner_position(GtkWindow* window) {
    int x = 0;
    int y = 0;
    // Before the window is realized there is no GdkWindow, so the answer stays 0,0.
    if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window))) {
        // Gives the origin in root-window coordinates through GDK, whereas outer_position asks
        // GtkWindow instead.
        gdk_window_get_origin(gdk, &x, &y);
    }
    const int scale = scale_of(window);
    return position_json(x * scale, y * scale);
}

Json outer_position(GtkWindow* window) {
    int x = 0;
    int y = 0;
    gtk_window_get_position(window, &x, &y);
    const int scale = scale_of(window);
    return position_json(x * scale, y * scale);
}

Json title(GtkWindow* window) {
    const char* text = gtk_window_get_title(window);
    return text != nullptr ? text : "";
}

Json theme(GtkWindow* window) {
    gboolean dark = FALSE;
    // Only the prefer-dark setting is read, and any value other than dark answers "light".
    g_object_get(gtk_widget_get_settings(GTK_WIDGET(window)), "gtk-application-prefer-dark-theme",
                 &dark, nullptr);
    return dark != FALSE ? "dark" : "light";
}

Json cursor_position(GtkWindow* window) {
    int x = 0;
    int y = 0;
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(window)));
    // A seat with no pointer device leaves the answer at 0,0.
    if (GdkDevice* pointer = gdk_seat_get_pointer(seat)) {
        gdk_device_get_position(pointer, nullptr, &x, &y);
    }
    return position_json(x, y);
}

Json current_monitor(GtkWindow* window) {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
    // Answers null until the window is realized, because the monitor is looked up from the
    // window's GdkWindow.
    if (gdk == nullptr) return nullptr;
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
    return monitor_json(gdk_display_get_monitor_at_window(display, gdk));
}

Json primary_monitor(GtkWindow* window) {
    return monitor_json(
        gdk_display_get_primary_monitor(gtk_widget_get_display(GTK_WIDGET(window))));
}

Json available_monitors(GtkWindow* window) {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
    Json monitors = Json::array();
    // Monitors are listed in the display's index order, each shaped as monitor_json builds it,
    // including its own scale.
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
        monitors.push_back(monitor_json(gdk_display_get_monitor(display, i)));
    }
    return monitors;
}

using WindowQuery = Json (*)(GtkWindow*);

// Every query answers from the window as it is at the time of the call.
constexpr std::array<std::pair<const char*, WindowQuery>, 21> kWindowQueries{{
    {"core:window|scale_factor", [](GtkWindow* window) { return Json(scale_of(window)); }},
    {"core:window|inner_size", inner_size},
    {"core:window|outer_size", outer_size},
    {"core:window|inner_position", inner_position},
    {"core:window|outer_position", outer_position},
    {"core:window|title", title},
    {"core:window|theme", theme},
    {"core:window|cursor_position", cursor_position},
    {"core:window|current_monitor", current_monitor},
    {"core:window|primary_monitor", primary_monitor},
    {"core:window|available_monitors", available_monitors},
    {"core:window|is_fullscreen",
     [](GtkWindow* window) { return Json(has_state(window, GDK_WINDOW_STATE_FULLSCREEN)); }},
    {"core:window|is_minimized",
     [](GtkWindow* window) { return Json(has_state(window, GDK_WINDOW_STATE_ICONIFIED)); }},
    {"core:window|is_maximized",
     [](GtkWindow* window) { return Json(gtk_window_is_maximized(window) != FALSE); }},
    {"core:window|is_focused",
     [](GtkWindow* window) { return Json(gtk_window_is_active(window) != FALSE); }},
    {"core:window|is_decorated",
     [](GtkWindow* window) { return Json(gtk_window_get_decorated(window) != FALSE); }},
    {"core:window|is_resizable",
     [](GtkWindow* window) { return Json(gtk_window_get_resizable(window) != FALSE); }},
    {"core:window|is_maximizable",
     [](GtkWindow* window) { return Json(gtk_window_get_resizable(window) != FALSE); }},
    {"core:window|is_minimizable", [](GtkWindow* /*window*/) { return Json(true); }},
    {"core:window|is_closable",
     [](GtkWindow* window) { return Json(gtk_window_get_deletable(window) != FALSE); }},
    {"core:window|is_visible",
     [](GtkWindow* window) { return Json(gtk_widget_is_visible(GTK_WIDGET(window)) != FALSE); }},
}};

// The title bar's double-click toggle; granted with the window queries by default.
void toggle_maximize(GtkWindow* window, Responder& responder) {
    // Maximize and unmaximize are requests to the window manager, so the call resolves without
    // waiting for the state to change.
    if (gtk_window_is_maximized(window) != FALSE) {
        gtk_window_unmaximize(window);
    } else {
        gtk_window_maximize(window);
    }
    responder.resolve(nullptr);
}

Json webview_size(WebKitWebView* view) {
    GtkAllocation allocation{};
    gtk_widget_get_allocation(GTK_WIDGET(view), &allocation);
    // Scaled like the window sizes: the view's allocation multiplied by the view's scale factor.
    const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(view));
    return size_json(allocation.width * scale, allocation.height * scale);
}

void toggle_devtools(WebKitWebView* view, Responder& responder) {
    // Refused while developer extras are off in the view's settings, so the inspector can only
    // open where those settings allow it.
    if (webkit_settings_get_enable_developer_extras(webkit_web_view_get_settings(view)) == FALSE) {
        responder.reject("developer tools are not enabled in this build");
        return;
    }
    WebKitWebInspector* inspector = webkit_web_view_get_inspector(view);
    // Only an attached inspector is closed; a detached or hidden one is shown instead, so the same
    // command can bring up a detached inspector window.
    if (webkit_web_inspector_is_attached(inspector) != FALSE) {
        webkit_web_inspector_close(inspector);
    } else {
        webkit_web_inspector_show(inspector);
    }
    responder.resolve(nullptr);
}

void listen(EventListeners& listeners, const Call& call, Responder& responder) {
    const Json* event = ipc::checked_arg(
        call, "event",
        [](const Json& value) {
            return value.is_string() && !value.get_ref<const std::string&>().empty();
        },
        "a non-empty string", responder);
    // Resolves with the id returned by listeners.add, which the page passes to unlisten later;
    // nothing is resolved here when the helper returns null.
    if (event != nullptr) responder.resolve(listeners.add(event->get<std::string>()));
}

void unlisten(EventListeners& listeners, const Call& call, Responder& responder) {
    const Json* id = ipc::integer_arg(call, "id", responder);
    if (id == nullptr) return;
    // The call resolves once remove has run, whatever id was given.
    listeners.remove(id->get<std::int64_t>());
    responder.resolve(nullptr);
}

// Delivers the event to this page's own listeners of it; nothing leaves the page.
void emit(const EventListeners& listeners, WebKitWebView* view, const Call& call,
          Responder& responder) {
    const std::string* event = ipc::string_arg(call, "event", responder);
    if (event == nullptr) return;
    // A call without a payload delivers JSON null as the payload.
    deliver_event(listeners, view, *event, call.args.value("payload", Json(nullptr)));
    responder.resolve(nullptr);
}

// The shell hands out no closable resources besides the bridge's, which close themselves.
void close_resource(const Call& call, Responder& responder) {
    // A well-formed integer rid still rejects, with its number in the message.
    if (const Json* rid = ipc::integer_arg(call, "rid", responder)) {
        responder.reject("unknown resource id " + std::to_string(rid->get<std::int64_t>()));
    }
}

void add_command(ipc::CommandRegistry& registry, const char* name,
                 std::function<void(const Call&, Responder&)> run) {
    // Assigning through operator[] replaces any earlier entry of the same name. Handlers receive
    // only a reference and cannot keep the ResponderPtr.
    registry[name] = [run = std::move(run)](const Call& call, const ResponderPtr& responder) {
        run(call, *responder);
    };
}

void add_value(ipc::CommandRegistry& registry, const char* name, Json value) {
    // The value is fixed when the command is registered, and every call resolves with that same
    // value.
    add_command(registry, name, [value = std::move(value)](const Call&, Responder& responder) {
        responder.resolve(value);
    });
}

void register_app_queries(ipc::CommandRegistry& registry, const AppIdentity& identity) {
    add_value(registry, "core:app|name", identity.name);
    add_value(registry, "core:app|version", identity.version);
    add_value(registry, "core:app|identifier", identity.identifier);
    // bundle_type always answers JSON null.
    add_value(registry, "core:app|bundle_type", nullptr);
    // shell_version answers with the same version string as core:app|version.
    add_value(registry, "core:app|shell_version", identity.version);
}

void register_window_commands(ipc::CommandRegistry& registry, const CoreTargets& targets) {
    // There is one window, so the list holds only its label.
    add_value(registry, "core:window|get_all_windows", Json::array({targets.label}));
    for (const auto& [name, query] : kWindowQueries) {
        add_command(registry, name,
                    [window = targets.window, query](const Call&, Responder& responder) {
                        responder.resolve(query(window));
                    });
    }
    add_command(registry, "core:window|internal_toggle_maximize",
                [window = targets.window](const Call&, Responder& responder) {
                    toggle_maximize(window, responder);
                });
}

void register_webview_commands(ipc::CommandRegistry& registry, const CoreTargets& targets) {
    // The single webview uses the window's label for both fields, and its position is fixed at
    // 0,0.
    add_value(registry, "core:webview|get_all_webviews",
              Json::array({Json{{"label", targets.label}, {"windowLabel", targets.label}}}));
    add_value(registry, "core:webview|webview_position", position_json(0, 0));
    add_command(registry, "core:webview|webview_size",
                [view = targets.view](const Call&, Responder& responder) {
                    responder.resolve(webview_size(view));
                });
    add_command(registry, "core:webview|internal_toggle_devtools",
                [view = targets.view](const Call&, Responder& responder) {
                    toggle_devtools(view, responder);
                });
}

void register_event_commands(ipc::CommandRegistry& registry, WebKitWebView* view,
                             EventListeners& listeners) {
    add_command(registry, "core:event|listen",
                [&listeners](const Call& call, Responder& responder) {
                    listen(listeners, call, responder);
                });
    add_command(registry, "core:event|unlisten",
                [&listeners](const Call& call, Responder& responder) {
                    unlisten(listeners, call, responder);
                });
    add_command(registry, "core:event|emit",
                [&listeners, view](const Call& call, Responder& responder) {
                    emit(listeners, view, call, responder);
                });
}

}  // namespace

void deliver_event(const EventListeners& listeners, WebKitWebView* view, const std::string& event,
                   const ipc::Json& payload) {
    // One script is built and evaluated for each listener id; the evaluation's result is neither
    // awaited nor checked.
    for (const auto id : listeners.listening_to(event)) {
        const std::string script = event_delivery_script(id, event, payload);
        webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
    }
}

void register_core_commands(ipc::CommandRegistry& registry, const AppIdentity& identity,
                            const CoreTargets& targets, EventListeners& listeners) {
    // Each group is registered in turn; a later registration of a name used by an earlier group
    // would replace it.
    register_app_queries(registry, identity);
    register_window_commands(registry, targets);
    register_webview_commands(registry, targets);
    register_event_commands(registry, targets.view, listeners);
    add_command(registry, "core:resources|close", close_resource);
}

}  // namespace dovrane::commands

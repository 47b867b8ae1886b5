#pragma once

#include <glib-object.h>

#include <memory>
#include <utility>

namespace dovrane {

// Owns one reference to a GObject and drops it with g_object_unref.
struct GObjectUnref {
    void operator()(gpointer object) const noexcept {
        if (object != nullptr) g_object_unref(object);
    }
};

template <typename T>
using g_object_ptr = std::unique_ptr<T, GObjectUnref>;

// Takes ownership of a reference the caller already holds ("transfer full").
template <typename T>
g_object_ptr<T> adopt(T* object) noexcept {
    return g_object_ptr<T>(object);
}

// Adds a reference of our own to an object we were lent ("transfer none").
template <typename T>
g_object_ptr<T> retain(T* object) noexcept {
    if (object != nullptr) g_object_ref(object);
    return g_object_ptr<T>(object);
}

// Owns any C handle with a release function (GBytes, GError, GUri, GMainContext...).
template <typename T, void (*Release)(T*)>
struct HandleRelease {
    void operator()(T* handle) const noexcept {
        if (handle != nullptr) Release(handle);
    }
};

template <typename T, void (*Release)(T*)>
using handle = std::unique_ptr<T, HandleRelease<T, Release>>;

// The GLib handles more than one part of the shell owns.
using ErrorPtr = handle<GError, g_error_free>;
using UriPtr = handle<GUri, g_uri_unref>;
using BytesPtr = handle<GBytes, g_bytes_unref>;
using SourcePtr = handle<GSource, g_source_unref>;
using MainContextPtr = handle<GMainContext, g_main_context_unref>;
using MainLoopPtr = handle<GMainLoop, g_main_loop_unref>;
using StringListPtr = handle<gchar*, g_strfreev>;

// Owns memory GLib hands over to be released with g_free (strings, decoded buffers).
struct GFree {
    void operator()(gpointer memory) const noexcept { g_free(memory); }
};

template <typename T>
using g_free_ptr = std::unique_ptr<T, GFree>;

using TextPtr = g_free_ptr<gchar>;

// Keeps a signal connection and disconnects it when destroyed, so no handler outlives its owner.
class SignalConnection {
  public:
    SignalConnection() = default;
    SignalConnection(gpointer instance, gulong id) : instance_(instance), id_(id) {}
    SignalConnection(const SignalConnection&) = delete;
    SignalConnection& operator=(const SignalConnection&) = delete;
    SignalConnection(SignalConnection&& other) noexcept
        : instance_(std::exchange(other.instance_, nullptr)), id_(std::exchange(other.id_, 0)) {}
    SignalConnection& operator=(SignalConnection&& other) noexcept {
        if (this != &other) {
            disconnect();
            instance_ = std::exchange(other.instance_, nullptr);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~SignalConnection() { disconnect(); }

    void disconnect() noexcept {
        if (instance_ != nullptr && id_ != 0 &&
            g_signal_handler_is_connected(instance_, id_) != FALSE) {
            g_signal_handler_disconnect(instance_, id_);
        }
        instance_ = nullptr;
        id_ = 0;
    }

  private:
    gpointer instance_ = nullptr;
    gulong id_ = 0;
};

}  // namespace dovrane

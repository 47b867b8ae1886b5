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
        if (instance_ != nullptr && id_ != 0 && g_signal_handler_is_connected(instance_, id_)) {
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

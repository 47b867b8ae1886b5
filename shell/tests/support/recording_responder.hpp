#pragma once

// A Responder that keeps what a command answered, and a way to wait for that answer by
// running the calling thread's main context, the way the GUI thread would.

#include <glib.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ipc/command.hpp"
#include "util/gobject_ptr.hpp"

namespace dovrane::testing {

struct Answer {
    enum class Kind { none, value, bytes, rejection };
    Kind kind = Kind::none;
    ipc::Json value;
    std::vector<std::uint8_t> bytes;
    std::string rejection;
    int answers = 0;  // how many times the command answered (only the first counts)
};

class RecordingResponder : public ipc::Responder {
  public:
    void resolve(const ipc::Json& value) override {
        if (record(Answer::Kind::value)) answer_.value = value;
    }
    void resolve_bytes(std::vector<std::uint8_t> bytes) override {
        if (record(Answer::Kind::bytes)) answer_.bytes = std::move(bytes);
    }
    void reject(const std::string& message) override {
        if (record(Answer::Kind::rejection)) answer_.rejection = message;
    }
    const Answer& answer() const { return answer_; }
    bool answered() const { return answer_.kind != Answer::Kind::none; }

  private:
    bool record(Answer::Kind kind) {
        ++answer_.answers;
        if (answer_.kind != Answer::Kind::none) return false;
        answer_.kind = kind;
        return true;
    }
    Answer answer_;
};

// Iterates the thread-default main context until `done` holds or `limit` passes; returns
// whether `done` held.
inline bool run_until(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    GMainContext* context = g_main_context_get_thread_default();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // A short tick keeps the blocking iteration from sleeping past the deadline.
    const SourcePtr tick(g_timeout_source_new(10));
    g_source_set_callback(
        tick.get(), [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr, nullptr);
    g_source_attach(tick.get(), context);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        g_main_context_iteration(context, TRUE);
    }
    g_source_destroy(tick.get());
    return done();
}

}  // namespace dovrane::testing

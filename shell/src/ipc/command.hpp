#pragma once

// The contract between the IPC channel and the native commands it dispatches to. The
// channel (ipc/) decodes a page call, checks the permission table and hands the command a
// Call and a Responder; the command answers through the Responder exactly once, possibly
// later (asynchronous commands keep the Responder alive until they finish).

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace dovrane::ipc {

using Json = nlohmann::json;

// Identifies one loaded document in the window. Every main-frame navigation gets a new
// value, so resources created by a page are invisible to the page that replaces it.
using PageId = std::uint64_t;

struct Call {
    std::string command;  // "plugin:http|fetch", "core:app|version", ...
    // The arguments object. Typed arrays the page passed (Uint8Array and friends) arrive as
    // Json binary values (Json::binary_t), so bytes never travel as lists of numbers.
    Json args;
    PageId page = 0;
};

// Completes one page call. Must be used on the GUI thread; only the first answer counts.
class Responder {
  public:
    Responder() = default;
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;
    Responder(Responder&&) = delete;
    Responder& operator=(Responder&&) = delete;
    virtual ~Responder() = default;

    virtual void resolve(const Json& value) = 0;                      // any JSON value
    virtual void resolve_bytes(std::vector<std::uint8_t> bytes) = 0;  // arrives as a Uint8Array
    virtual void reject(const std::string& message) = 0;  // the promise rejects with this text
};

using ResponderPtr = std::shared_ptr<Responder>;
using CommandHandler = std::function<void(const Call&, ResponderPtr)>;

}  // namespace dovrane::ipc

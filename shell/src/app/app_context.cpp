/*
 * Builds the read-only application context: the main capability is resolved against the built-in
 * permission sets for the asset origin, then identity, default window, policy, bridge scope and
 * asset table are filled in. `build_context_on_large_stack` runs that same build on a pthread with
 * a larger stack and waits for it. A `BuildJob` on the caller's stack carries pointers in and the
 * outcome back. A thrown exception is turned into a "context_panic" error instead of leaving the
 * thread.
 */
#include "app/app_context.hpp"

#include <pthread.h>

#include <exception>
#include <optional>

namespace dovrane::app {

namespace {

// This is 8 × 1024 × 1024 = 8,388,608 bytes, the 8 MiB named in the thread error.
constexpr std::size_t kContextStackSize = std::size_t{8} * 1024 * 1024;

struct BuildJob {
    const BuildSettings* settings = nullptr;
    const assets::AssetTable* assets = nullptr;
    // Empty until `run_build` stores an outcome; the caller checks this after joining.
    std::optional<Result<AppContext>> result;
};

void* run_build(void* data) {
    auto* job = static_cast<BuildJob*>(data);
    // Exceptions must not cross the thread boundary; they become the "panicked" failure.
    try {
        job->result = build_context(*job->settings, *job->assets);
    } catch (const std::exception& error) {
        job->result = std::unexpected(Error::make(
            ErrorCategory::internal, "context_panic",
            std::string("the generated application context panicked during creation: ") +
                error.what()));
    } catch (...) {
        job->result = std::unexpected(
            Error::make(ErrorCategory::internal, "context_panic",
                        "the generated application context panicked during creation"));
    }
    return nullptr;
}

}  // namespace

Result<AppContext> build_context(const BuildSettings& settings, const assets::AssetTable& assets) {
    auto permissions = acl::PermissionTable::resolve(acl::main_capability(kAssetOrigin),
                                                     acl::builtin_permission_sets());
    // A permission-table error is passed on unchanged, and no context is built.
    if (!permissions) return std::unexpected(permissions.error());
    AppContext context{
        .identity = {.name = settings.product_name,
                     .version = settings.version,
                     .identifier = settings.identifier},
        .window = WindowConfig{},
        .origin = kAssetOrigin,
        .base_policy = settings.base_policy,
        .bridge_scope = settings.bridge_scope,
        .assets = &assets,
        .permissions = std::move(*permissions),
    };
    return context;
}

Result<AppContext> build_context_on_large_stack(const BuildSettings& settings,
                                                const assets::AssetTable& assets) {
    BuildJob job{.settings = &settings, .assets = &assets, .result = std::nullopt};
    pthread_attr_t attributes;
    pthread_t thread{};
    // Each step runs only if the one before returned 0, so `started` is false if any step failed.
    const bool started = pthread_attr_init(&attributes) == 0 &&
                         pthread_attr_setstacksize(&attributes, kContextStackSize) == 0 &&
                         pthread_create(&thread, &attributes, run_build, &job) == 0;
    // The thread keeps its own stack size once created, so the attributes can go at once.
    pthread_attr_destroy(&attributes);
    if (!started) {
        return std::unexpected(Error::make(ErrorCategory::internal, "context_thread",
                                           "unable to create thread with 8MiB stack"));
    }
    // Joining keeps `job`, which lives on this stack, valid for as long as the thread uses it.
    pthread_join(thread, nullptr);
    if (!job.result) {
        return std::unexpected(
            Error::make(ErrorCategory::internal, "context_panic",
                        "the generated application context panicked during creation"));
    }
    return std::move(*job.result);
}

}  // namespace dovrane::app

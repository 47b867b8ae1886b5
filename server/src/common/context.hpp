#pragma once

#include "common/config.hpp"
#include "db/pg.hpp"
#include "mail/mailer.hpp"

namespace dovrane::backend {

/** What the request handlers share for the life of the server. */
struct Context {
    explicit Context(Config settings)
        : config(std::move(settings)),
          pool(config.database_url, config.pool_size),
          mailer(config) {}
    Config config;
    pg::Pool pool;
    mail::Mailer mailer;
};

}  // namespace dovrane::backend

#pragma once

#include <expected>
#include <memory>
#include <mutex>
#include <string>

#include "db/pg.hpp"
#include "rest/catalogue.hpp"

namespace dovrane::backend::rest {

/** Reads the tables, views and procedures of `schema` from PostgreSQL's catalogue. */
std::expected<Catalogue, std::string> load_catalogue(pg::Connection& connection,
                                                     const std::string& schema);

/**
 * The catalogue, read on first use and kept; a failed read is retried by the next request,
 * so a backend started before its database still comes good.
 */
class SchemaCache {
  public:
    std::expected<std::shared_ptr<const Catalogue>, std::string> get(pg::Pool& pool);
    /** Forgets the catalogue so that the next request reads it again. */
    void invalidate();

  private:
    std::mutex mutex_;
    std::shared_ptr<const Catalogue> catalogue_;
};

}  // namespace dovrane::backend::rest

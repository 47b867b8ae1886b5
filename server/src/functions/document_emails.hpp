#pragma once

#include <expected>
#include <nlohmann/json.hpp>
#include <string>

#include "mail/mailer.hpp"

namespace dovrane::backend::functions {
using mail::escape_html;
}

// The e-mails the functions send, built from rows the database returned. Every value is
// escaped for HTML; nothing from the request body reaches the text.
namespace dovrane::backend::functions {

/** "£" and pence ÷ 100 with two decimals, as everywhere in the product. */
std::string money(std::int64_t pence);

/**
 * `data` holds `quote` (a quotes row), `items`, `client` and `sender` (display_name,
 * company, email, phone) and `organisation` (or null). The error says what is missing.
 */
std::expected<mail::Message, std::string> quote_email(const nlohmann::json& data,
                                                      const std::string& site_origin);
/** As quote_email, with `invoice` in place of `quote`. */
std::expected<mail::Message, std::string> invoice_email(const nlohmann::json& data,
                                                        const std::string& site_origin);
/** `certificate` (type_name, expiry_date), `property` (address, postcode, owner_name, owner_email),
 * `sender`. */
std::expected<mail::Message, std::string> landlord_reminder_email(const nlohmann::json& data,
                                                                  const std::string& today);

}  // namespace dovrane::backend::functions

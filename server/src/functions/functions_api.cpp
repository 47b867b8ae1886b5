/*
 * Serves the backend's function endpoints. These are POSTs to a named function and a GET calendar
 * feed authorised by a token in the query. Before dispatch, a POST is checked against a list of
 * unconfigured names and must come from a signed-in caller with a JSON object body. The e-mail
 * functions read the rows they need through the connection pool as the caller, so row-level
 * security decides what may be mailed; they then build the message with the document_emails
 * builders and send it through the context's mailer. For quotes and invoices, the sending is
 * recorded afterwards. Errors reach the client as a JSON object with one error field and a status
 * chosen per failure.
 */
#include "functions/functions_api.hpp"

#include <algorithm>
#include <array>
#include <regex>
#include <string_view>

#include "common/utc_time.hpp"
#include "db/transaction.hpp"
#include "functions/document_emails.hpp"
#include "functions/icalendar.hpp"

namespace dovrane::backend::functions {
namespace {

// Payment and accounting services stay off until they are configured by their own release.
constexpr std::array<std::string_view, 11> kUnconfigured{
    "stripe-connect",  "stripe-disconnect", "stripe-create-payment", "qb-token-exchange",
    "qb-disconnect",   "qb-sync-invoice",   "qb-check-payment",      "xero-token-exchange",
    "xero-disconnect", "xero-sync-invoice", "xero-check-payment"};

// Spliced as a scalar subquery into both e-mail statements. It yields null when no users row
// matches.
constexpr const char* kSenderSql =
    "(SELECT json_build_object('display_name', u.display_name, 'company', u.company, 'email', "
    "u.email, 'phone', u.phone) "
    "FROM dovrane.users u WHERE u.uid = auth.uid())";

// Every function error has the same body shape, {"error": message}, whatever the status.
http::ApiError function_error(int status, const std::string& message) {
    return {.status = status, .body = {{"error", message}}};
}

/** A database failure, with the status it maps to (503 when the database went away). */
http::ApiError failure_of(const pg::Error& error) {
    // signed_in is always true because every caller reaching this point has a user id. A
    // permission error therefore gives 403 rather than 401.
    return function_error(db::status_of(error, true), error.message);
}

bool is_uuid(const nlohmann::json& value) {
    // Anchored, so the whole string must be five hyphen-separated hex groups of 8, 4, 4, 4 and 12
    // characters. Non-strings fail before the regex runs.
    static const std::regex kUuid(
        "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$");
    return value.is_string() && std::regex_match(value.get<std::string>(), kUuid);
}

class FunctionsApi {
  public:
    explicit FunctionsApi(Context& context) : context_(context) {}
    FunctionsApi(const FunctionsApi&) = delete;
    FunctionsApi& operator=(const FunctionsApi&) = delete;
    FunctionsApi(FunctionsApi&&) = delete;
    FunctionsApi& operator=(FunctionsApi&&) = delete;
    ~FunctionsApi() = default;

    void invoke(const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        // Unconfigured names answer 501 before authentication, so they are refused even to
        // anonymous callers.
        if (std::ranges::find(kUnconfigured, name) != kUnconfigured.end()) {
            return http::send_error(response, function_error(501, "not configured"));
        }
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Rest);
        if (!caller) {
            return http::send_error(response, function_error(401, "Sign in to use this function"));
        }
        // A caller whose token carries no user id is refused the same way as one with no valid
        // token.
        if (caller->user_id.empty()) {
            return http::send_error(response, function_error(401, "Sign in to use this function"));
        }
        auto body = http::json_body(request, http::ErrorShape::Rest);
        if (!body) {
            // The parse error's message is carried over but re-wrapped in the function error
            // shape.
            return http::send_error(response,
                                    function_error(400, body.error().body.value("message", "")));
        }
        if (!body->is_object()) {
            return http::send_error(response,
                                    function_error(400, "The body must be a JSON object"));
        }
        if (name == "send-quote-email") return send_document(*caller, *body, response, true);
        if (name == "send-invoice-email") return send_document(*caller, *body, response, false);
        if (name == "send-landlord-reminder") return send_reminder(*caller, *body, response);
        // Reached only after the authentication and body checks, so an unknown name called without
        // signing in gets 401 rather than 404.
        http::send_error(response, function_error(404, "Function not found"));
    }

    void calendar_feed(const httplib::Request& request, httplib::Response& response) {
        const nlohmann::json token = request.get_param_value("token");
        // A missing or malformed token gets the same 404 as an unknown one.
        if (!is_uuid(token)) {
            return http::send_error(response, function_error(404, "Calendar not found"));
        }
        auto lease = context_.pool.acquire();
        if (!lease) return http::send_error(response, function_error(503, lease.error()));
        // The token is the only credential a calendar application can send, so the feed is read
        // as the backend itself and limited to the token owner's own rows.
        auto results = (*lease)->pipeline(
            {db::set_caller_statement(db::service_caller()),
             {"SELECT json_build_object("
              "'certificates', coalesce((SELECT json_agg(json_build_object('id', c.id, 'date', "
              "c.expiry_date, 'type', c.type_name, "
              "'address', p.address, 'postcode', p.postcode) ORDER BY c.expiry_date) FROM "
              "dovrane.certificates c "
              "LEFT JOIN dovrane.properties p ON p.id = c.property_id WHERE c.issued_by_uid = "
              "u.uid "
              "AND c.expiry_date IS NOT NULL AND NOT c.is_superseded), '[]'), "
              "'jobs', coalesce((SELECT json_agg(json_build_object('id', j.id, 'date', "
              "j.scheduled_date, 'title', j.title, "
              "'number', j.job_number, 'status', j.status, 'address', p.address) ORDER BY "
              "j.scheduled_date) FROM dovrane.jobs j "
              "LEFT JOIN dovrane.properties p ON p.id = j.property_id WHERE (j.created_by_uid = "
              "u.uid OR j.assigned_to_uid = u.uid) "
              "AND j.scheduled_date IS NOT NULL AND j.status <> 'cancelled'), '[]'))::text "
              "FROM dovrane.users u WHERE u.calendar_token = $1",
              {token.get<std::string>()}}});
        // Any database failure is reported as 500 here, unlike the e-mail functions, which map the
        // SQLSTATE.
        if (!results) {
            return http::send_error(response,
                                    function_error(500, "The calendar could not be read"));
        }
        // back() is the result of the second statement. No user row for the token means zero rows,
        // and so 404.
        if (results->back().rows() != 1) {
            return http::send_error(response, function_error(404, "Calendar not found"));
        }
        // The JSON arrives as text through ::text and is parsed back. The coalesce calls guarantee
        // that both arrays exist even when empty.
        const auto data = nlohmann::json::parse(results->back().value(0, 0));
        std::vector<CalendarEvent> events;
        for (const auto& certificate : data["certificates"]) {
            std::string where =
                certificate["address"].is_string() ? certificate["address"].get<std::string>() : "";
            // The postcode is added only after a non-empty address, so a location never starts
            // with a comma.
            if (certificate["postcode"].is_string() && !where.empty()) {
                where += ", " + certificate["postcode"].get<std::string>();
            }
            // Event identifiers are built from the row id, so they stay the same from one fetch to
            // the next.
            events.push_back({"certificate-" + certificate["id"].get<std::string>() + "@dovrane",
                              certificate["date"].get<std::string>(),
                              certificate["type"].get<std::string>() + " expires" +
                                  (where.empty() ? "" : " — " + where),
                              "Certificate expiry"});
        }
        for (const auto& job : data["jobs"]) {
            // A job number becomes a prefix such as "12: " before the title. A null number leaves
            // just the title.
            const std::string number =
                job["number"].is_string() ? job["number"].get<std::string>() + ": " : "";
            events.push_back({"job-" + job["id"].get<std::string>() + "@dovrane",
                              job["date"].get<std::string>(),
                              number + job["title"].get<std::string>(),
                              job["address"].is_string() ? job["address"].get<std::string>() : ""});
        }
        response.status = 200;
        // no-cache makes clients revalidate on each fetch, so calendar applications see changes.
        response.set_header("Cache-Control", "no-cache");
        response.set_content(calendar("Dovrane", events, utc_now("%Y%m%dT%H%M%SZ")),
                             "text/calendar; charset=utf-8");
    }

  private:
    void send_document(const http::Caller& caller, const nlohmann::json& body,
                       httplib::Response& response, bool quote) {
        // The body key and every SQL fragment below are chosen from the quote flag alone. Only the
        // id is request data, and it is bound as $1.
        const char* key = quote ? "quoteId" : "invoiceId";
        if (!body.contains(key) || !is_uuid(body[key])) {
            return http::send_error(
                response, function_error(400, std::string(key) + " must be a document id"));
        }
        const std::string table = quote ? "quotes" : "invoices";
        const std::string sql =
            "SELECT json_build_object('" + std::string(quote ? "quote" : "invoice") +
            "', to_json(d), "
            "'items', coalesce((SELECT json_agg(i ORDER BY i.sort_order) FROM dovrane." +
            (quote ? "quote_items" : "invoice_items") + " i WHERE i." +
            (quote ? "quote_id" : "invoice_id") +
            " = d.id), '[]'), "
            "'client', (SELECT json_build_object('name', c.name, 'email', c.email) FROM "
            "dovrane.clients c WHERE c.id = d.client_id), "
            "'organisation', (SELECT json_build_object('name', o.name) FROM dovrane.organisations "
            "o WHERE o.id = d.org_id), "
            "'sender', " +
            kSenderSql + ")::text FROM dovrane." + table +
            " d WHERE d.id = $1::uuid FOR UPDATE OF d";
        const std::string id = body[key].get<std::string>();
        const char* missing = quote ? "Quote not found" : "Invoice not found";
        // The document is read (and, by the row lock, shown to be writable by the caller) in a
        // short transaction that ends before the mail server is contacted, so a slow mail
        // server never holds a database connection or a lock.
        std::string data_text;
        {
            auto lease = context_.pool.acquire();
            if (!lease) return http::send_error(response, function_error(503, lease.error()));
            if (auto begun = db::begin_as(**lease, caller); !begun) {
                return http::send_error(response, failure_of(begun.error()));
            }
            auto row = (*lease)->exec(sql, {id});
            // Zero rows covers both an unknown id and a row the caller's policies hide.
            if (!row || row->rows() != 1) {
                db::rollback(**lease);
                // Only failures mapping to 500 or above, such as a lost connection, are reported
                // as such. Other errors, including permission errors, are shown as not found.
                if (!row && db::status_of(row.error(), true) >= 500) {
                    return http::send_error(response, failure_of(row.error()));
                }
                return http::send_error(response, function_error(404, missing));
            }
            // Copied out before the block ends, because the Result holding the value is released
            // when row goes out of scope.
            data_text = row->value(0, 0);
            if (auto committed = db::commit(**lease); !committed) {
                return http::send_error(response, failure_of(committed.error()));
            }
        }
        // Parsed only after the block ends, so the lease has gone back to the pool before the
        // mailer runs.
        const auto data = nlohmann::json::parse(data_text);
        auto message = quote ? quote_email(data, context_.config.site_origin)
                             : invoice_email(data, context_.config.site_origin);
        // A missing client e-mail ends here with 400, and nothing is sent.
        if (!message) return http::send_error(response, function_error(400, message.error()));
        if (auto sent = context_.mailer.send(*message); !sent) {
            return http::send_error(response, function_error(502, sent.error()));
        }
        // Recorded once the e-mail has gone, in a transaction of its own.
        auto lease = context_.pool.acquire();
        if (!lease) {
            return http::send_error(
                response, function_error(503,
                                         "The e-mail was sent but could not be recorded as "
                                         "sent: " +
                                             lease.error()));
        }
        // The UPDATE runs in the same pipeline as the caller's settings, so the write is made as
        // the caller. status moves from draft to sent only, while sent_at is stamped on every
        // send.
        auto marked = (*lease)->pipeline(
            {db::set_caller_statement(caller),
             {"UPDATE dovrane." + table +
                  " SET status = CASE WHEN status = 'draft' THEN 'sent' ELSE status END, "
                  "sent_at = now() WHERE id = $1::uuid",
              {id}}});
        // The mail is already out at this point, and the error text says so alongside the database
        // message.
        if (!marked) {
            return http::send_error(
                response, function_error(db::status_of(marked.error(), true),
                                         "The e-mail was sent but could not be recorded as sent: " +
                                             marked.error().message));
        }
        http::send_json(response, 200, {{"success", true}});
    }

    void send_reminder(const http::Caller& caller, const nlohmann::json& body,
                       httplib::Response& response) {
        // Both ids must be UUID strings before any connection is taken.
        if (!body.contains("certificateId") || !is_uuid(body["certificateId"]) ||
            !body.contains("propertyId") || !is_uuid(body["propertyId"])) {
            return http::send_error(
                response, function_error(400, "certificateId and propertyId must be ids"));
        }
        // Who is written to and what is said come from the rows the caller may read, never
        // from the request, so the function cannot be used to mail arbitrary people.
        const std::string sql =
            "SELECT json_build_object('certificate', (SELECT json_build_object('type_name', "
            "c.type_name, 'expiry_date', c.expiry_date) "
            "FROM dovrane.certificates c WHERE c.id = $1::uuid AND c.property_id = $2::uuid AND "
            "c.issued_by_uid = auth.uid()), "
            "'property', (SELECT json_build_object('address', p.address, 'postcode', p.postcode, "
            "'owner_name', p.owner_name, "
            "'owner_email', p.owner_email) FROM dovrane.properties p WHERE p.id = $2::uuid), "
            "'organisation', (SELECT json_build_object('name', o.name) FROM dovrane.organisations "
            "o JOIN dovrane.users u "
            "ON u.org_id = o.id WHERE u.uid = auth.uid()), 'sender', " +
            std::string(kSenderSql) + ")::text";
        auto lease = context_.pool.acquire();
        if (!lease) return http::send_error(response, function_error(503, lease.error()));
        // The statement reads no table at top level, so it returns one row even when nothing
        // matches. The certificate is null unless it belongs to the given property and was issued
        // by the caller, and landlord_reminder_email reports a null certificate as not found.
        auto results = (*lease)->pipeline(
            {db::set_caller_statement(caller),
             {sql,
              {body["certificateId"].get<std::string>(), body["propertyId"].get<std::string>()}}});
        if (!results) return http::send_error(response, failure_of(results.error()));
        // today is the current UTC date in YYYY-MM-DD form, for the text comparison against
        // expiry_date there.
        auto message = landlord_reminder_email(nlohmann::json::parse(results->back().value(0, 0)),
                                               utc_now("%Y-%m-%d"));
        if (!message) return http::send_error(response, function_error(400, message.error()));
        if (auto sent = context_.mailer.send(*message); !sent) {
            return http::send_error(response, function_error(502, sent.error()));
        }
        http::send_json(response, 200, {{"success", true}});
    }

    Context& context_;
};

}  // namespace

void register_routes(httplib::Server& server, Context& context) {
    // Both handlers capture the same shared instance, which lives as long as the server keeps
    // either handler.
    auto api = std::make_shared<FunctionsApi>(context);
    server.Get("/functions/v1/calendar-feed",
               [api](const auto& q, auto& r) { api->calendar_feed(q, r); });
    // The pattern's one capture group becomes request.matches[1] in invoke, limiting names to
    // lowercase letters, digits and hyphens.
    server.Post(R"(/functions/v1/([a-z0-9-]+))",
                [api](const auto& q, auto& r) { api->invoke(q, r); });
}

}  // namespace dovrane::backend::functions

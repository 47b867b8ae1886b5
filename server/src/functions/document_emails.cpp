/*
 * Builds plain-text and HTML e-mails for quotes, invoices and landlord certificate reminders from
 * JSON assembled out of database rows. The public builders check that the rows they need are
 * present and that there is an address to write to; if not, they return a message naming what is
 * missing. Quotes and invoices share one layout in document_email, driven by a Document of labels
 * and pence amounts. Field lookups go through text_of and number_of, which turn absent or mistyped
 * fields into empty text or zero, and every amount is formatted by money.
 */
#include "functions/document_emails.hpp"

#include <array>
#include <charconv>
#include <string_view>

namespace dovrane::backend::functions {
namespace {

// Returns empty text when object is not an object, lacks the key or holds a non-string there.
// Callers therefore test for emptiness rather than presence.
std::string text_of(const nlohmann::json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return "";
    return object[key].get<std::string>();
}

// Returns zero on the same misses as text_of. A number with a fraction is converted by
// get<std::int64_t>.
std::int64_t number_of(const nlohmann::json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_number()) return 0;
    return object[key].get<std::int64_t>();
}

/** The business the e-mail comes from: organisation, company, or the person's name. */
std::string sender_name(const nlohmann::json& data) {
    // The first non-empty of the three wins. When all are empty, the fixed name below is used.
    for (const std::string& name :
         {text_of(data["organisation"], "name"), text_of(data["sender"], "company"),
          text_of(data["sender"], "display_name")}) {
        if (!name.empty()) return name;
    }
    return "Dovrane";
}

/** "2026-02-01" → "1 February 2026"; other text unchanged. */
std::string long_date(const std::string& date) {
    static constexpr std::array<std::string_view, 12> kMonths{
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    // Anything not shaped like YYYY-MM-DD in its first ten characters is returned as is. Longer
    // text, such as a timestamp, is shortened to its date.
    if (date.size() < 10 || date[4] != '-' || date[7] != '-') return date;
    const auto number = [&](std::size_t at) {
        int value = 0;
        // Reads the two characters at `at`. A failed parse leaves value at 0, so a bad month falls
        // to the range check below.
        std::from_chars(date.data() + at, date.data() + at + 2, value);
        return value;
    };
    const int month = number(5);
    const int day = number(8);
    if (month < 1 || month > 12) return date;
    // The day is printed without a leading zero and the year is the first four characters, e.g.
    // "2026-11-09" gives "9 November 2026".
    return std::to_string(day) + " " +
           std::string(kMonths.at(static_cast<std::size_t>(month - 1))) + " " + date.substr(0, 4);
}

// Amounts are in pence. due differs from total only for a part-paid invoice, and that difference
// is what turns on the "Amount due" line.
struct Document {
    const char* kind;  // "Quote" / "Invoice"
    std::string number;
    std::string link;
    std::string date_line;  // "Valid until …" / "Due …"
    std::int64_t subtotal, vat, total, due;
};

mail::Message document_email(const nlohmann::json& data, const Document& document) {
    const std::string from = sender_name(data);
    const std::string client = text_of(data["client"], "name");
    std::string lines_text;
    std::string lines_html;
    for (const auto& item : data["items"]) {
        const std::string description = text_of(item, "description");
        // A numeric quantity is printed as JSON prints it, so 2 gives "2" and 1.5 gives "1.5". A
        // missing or non-numeric quantity shows as 1.
        const std::string quantity = item.contains("quantity") && item["quantity"].is_number()
                                         ? item["quantity"].dump()
                                         : "1";
        const std::string total = money(number_of(item, "line_total"));
        lines_text.append("  ").append(description).append(" × ").append(quantity);
        lines_text.append(": ").append(total).append("\n");
        // Description and quantity are escaped for HTML. total comes from money, whose output
        // holds only a sign, the pound sign, digits and a point.
        lines_html += "<tr><td>" + escape_html(description) +
                      "</td><td style=\"text-align:right\">" + escape_html(quantity) +
                      "</td><td style=\"text-align:right\">" + total + "</td></tr>";
    }
    mail::Message message;
    message.to = text_of(data["client"], "email");
    message.to_name = client;
    message.reply_to = text_of(data["sender"], "email");
    message.subject = std::string(document.kind) + " " + document.number + " from " + from;
    // Optional lines appear only when they have content: the due line when due and total differ,
    // the date line when it is set, and the link when it is non-empty.
    message.text =
        "Dear " + (client.empty() ? std::string("customer") : client) + ",\n\n" + from +
        " has sent you " + (std::string(document.kind) == "Quote" ? "a quote" : "an invoice") +
        " (" + document.number + ").\n\n" + lines_text + "\nSubtotal: " + money(document.subtotal) +
        "\nVAT: " + money(document.vat) + "\nTotal: " + money(document.total) + "\n" +
        (document.due != document.total ? "Amount due: " + money(document.due) + "\n" : "") +
        (document.date_line.empty() ? "" : document.date_line + "\n") +
        (document.link.empty() ? "" : "\nView it online: " + document.link + "\n") +
        "\nKind regards,\n" + from + "\n";
    message.html =
        "<!DOCTYPE html><html><body style=\"font-family:sans-serif\"><p>Dear " +
        escape_html(client.empty() ? std::string("customer") : client) + ",</p><p>" +
        escape_html(from) + " has sent you " +
        (std::string(document.kind) == "Quote" ? "a quote" : "an invoice") + " (" +
        escape_html(document.number) + ").</p><table cellpadding=\"4\">" + lines_html +
        "</table><p>Subtotal: " + money(document.subtotal) + "<br>VAT: " + money(document.vat) +
        "<br><strong>Total: " + money(document.total) + "</strong>" +
        (document.due != document.total ? "<br>Amount due: " + money(document.due) : "") + "</p>" +
        (document.date_line.empty() ? "" : "<p>" + escape_html(document.date_line) + "</p>") +
        (document.link.empty()
             ? ""
             : "<p><a href=\"" + escape_html(document.link) + "\">View it online</a></p>") +
        "<p>Kind regards,<br>" + escape_html(from) + "</p></body></html>";
    return message;
}

}  // namespace

std::string money(std::int64_t pence) {
    const bool negative = pence < 0;
    // Negating pence + 1 and then adding 1 back gives the magnitude without overflowing on the
    // most negative int64 value.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(pence + 1)) + 1 : static_cast<std::uint64_t>(pence);
    // For example, -105 gives magnitude 105, that is 1 pound and 5 pennies, which the ".0" branch
    // pads to "-£1.05". 12345 gives "£123.45".
    const std::uint64_t pennies = magnitude % 100;
    return std::string(negative ? "-" : "") + "£" + std::to_string(magnitude / 100) +
           (pennies < 10 ? ".0" : ".") + std::to_string(pennies);
}

std::expected<mail::Message, std::string> quote_email(const nlohmann::json& data,
                                                      const std::string& site_origin) {
    const auto& quote = data["quote"];
    if (!quote.is_object()) return std::unexpected("Quote not found");
    if (text_of(data["client"], "email").empty()) {
        return std::unexpected("Client has no email address");
    }
    const std::string valid_until = text_of(quote, "valid_until");
    // The quote links to site_origin + "/quote/" + its id. Because due equals total, no Amount due
    // line is shown.
    return document_email(
        data, {.kind = "Quote",
               .number = text_of(quote, "quote_number"),
               .link = site_origin + "/quote/" + text_of(quote, "id"),
               .date_line = valid_until.empty() ? "" : "Valid until " + long_date(valid_until),
               .subtotal = number_of(quote, "subtotal"),
               .vat = number_of(quote, "vat_amount"),
               .total = number_of(quote, "total"),
               .due = number_of(quote, "total")});
}

std::expected<mail::Message, std::string> invoice_email(const nlohmann::json& data,
                                                        const std::string& /*site_origin*/) {
    const auto& invoice = data["invoice"];
    if (!invoice.is_object()) return std::unexpected("Invoice not found");
    if (text_of(data["client"], "email").empty()) {
        return std::unexpected("Client has no email address");
    }
    const std::string due = text_of(invoice, "due_date");
    const std::int64_t total = number_of(invoice, "total");
    // No link is given, so the invoice e-mail has no View it online line. due is total minus
    // amount_paid, e.g. 12000 − 2000 shows "Amount due: £100.00".
    return document_email(data, {.kind = "Invoice",
                                 .number = text_of(invoice, "invoice_number"),
                                 .link = "",
                                 .date_line = due.empty() ? "" : "Payment due by " + long_date(due),
                                 .subtotal = number_of(invoice, "subtotal"),
                                 .vat = number_of(invoice, "vat_amount"),
                                 .total = total,
                                 .due = total - number_of(invoice, "amount_paid")});
}

std::expected<mail::Message, std::string> landlord_reminder_email(const nlohmann::json& data,
                                                                  const std::string& today) {
    const auto& certificate = data["certificate"];
    const auto& property = data["property"];
    if (!certificate.is_object()) return std::unexpected("Certificate not found");
    if (!property.is_object()) return std::unexpected("Property not found");
    const std::string email = text_of(property, "owner_email");
    if (email.empty()) return std::unexpected("The property has no owner email address");
    const std::string owner = text_of(property, "owner_name");
    const std::string type = text_of(certificate, "type_name");
    const std::string expiry = text_of(certificate, "expiry_date");
    std::string address = text_of(property, "address");
    // The postcode is appended after a comma only when it is present.
    if (!text_of(property, "postcode").empty()) address += ", " + text_of(property, "postcode");
    const std::string from = sender_name(data);
    std::string state = "needs your attention";
    if (!expiry.empty()) {
        // ISO dates compare correctly as text, so an expiry before today reads "expired on" and
        // one on or after today reads "expires on". For example, "2026-01-31" against "2026-02-01"
        // gives "expired on 31 January 2026".
        state = (expiry < today ? "expired on " : "expires on ") + long_date(expiry);
    }
    mail::Message message;
    message.to = email;
    message.to_name = owner;
    message.reply_to = text_of(data["sender"], "email");
    message.subject = "Reminder: " + type + " at " + address;
    message.text =
        "Dear " + (owner.empty() ? std::string("landlord") : owner) + ",\n\nThe " + type + " for " +
        address + " " + state +
        ".\nPlease arrange a new inspection so the property stays compliant.\n\nKind regards,\n" +
        from + "\n";
    // Every interpolated value is escaped here, whereas the plain-text version above uses them as
    // they are.
    message.html = "<!DOCTYPE html><html><body style=\"font-family:sans-serif\"><p>Dear " +
                   escape_html(owner.empty() ? std::string("landlord") : owner) + ",</p><p>The " +
                   escape_html(type) + " for " + escape_html(address) + " " + escape_html(state) +
                   ".</p><p>Please arrange a new inspection so the property stays "
                   "compliant.</p><p>Kind regards,<br>" +
                   escape_html(from) + "</p></body></html>";
    return message;
}

}  // namespace dovrane::backend::functions

/*
 * Covers the pure helpers behind calendar feeds, document e-mails, mail composition and storage
 * names; each takes plain values or JSON and returns text or a yes/no, so the tests look for exact
 * substrings. Calendar output is checked for escaping, line folding and all-day end dates; the
 * quote e-mail for HTML escaping, money and date formatting and its public link; mail for header
 * injection and address shape; object and bucket names for path escapes.
 */
#include <gtest/gtest.h>

#include "functions/document_emails.hpp"
#include "functions/icalendar.hpp"
#include "mail/mailer.hpp"
#include "storage/object_path.hpp"

namespace dovrane::backend {
namespace {

TEST(Calendar, EscapesFoldsAndEndsAllDayEventsTheNextDay) {
    // The last argument is the stamp written into the feed; the third event's date cannot be
    // parsed, so that event is left out entirely.
    const std::string text = functions::calendar(
        "Dovrane",
        {{.uid = "certificate-1@dovrane",
          .date = "2028-02-28",
          .summary = "Gas Safety Record, flat 2; rear",
          .description = "line1\nline2"},
         {.uid = "job-2@dovrane",
          .date = "2026-12-31",
          .summary = std::string(100, 'x'),
          .description = ""},
         {.uid = "bad@dovrane", .date = "not a date", .summary = "skipped", .description = ""}},
        "20261216T100000Z");
    // An all-day event ends on the following day: 2028 is a leap year, so 28 February ends on the
    // 29th, and 31 December 2026 ends on 1 January 2027.
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20280228\r\nDTEND;VALUE=DATE:20280229\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("DTEND;VALUE=DATE:20270101\r\n"), std::string::npos);
    // Commas and semicolons are backslash-escaped, and a newline becomes a backslash followed by
    // n.
    EXPECT_NE(text.find("SUMMARY:Gas Safety Record\\, flat 2\\; rear\r\n"), std::string::npos);
    EXPECT_NE(text.find("DESCRIPTION:line1\\nline2\r\n"), std::string::npos);
    EXPECT_EQ(text.find("skipped"), std::string::npos);
    // Walks the output line by line; every line, the last included, must end in CRLF and hold at
    // most 75 bytes, which forces the 100-character summary to be folded.
    for (std::size_t start = 0; start < text.size();) {
        const auto end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - start, 75U) << text.substr(start, end - start);
        start = end + 2;
    }
}

TEST(Calendar, FoldingNeverSplitsACharacter) {
    std::string accented;
    // Sixty two-byte characters plus the 8-byte "SUMMARY:" make 128 bytes, so the line must fold.
    for (int i = 0; i < 60; ++i) accented += "\xC3\xA9";
    const std::string folded = functions::fold_line("SUMMARY:" + accented);
    const auto cut = folded.find("\r\n ");
    ASSERT_NE(cut, std::string::npos);
    // The byte after CRLF and the space may not be a UTF-8 continuation byte, whose top two bits
    // are 10.
    EXPECT_NE(static_cast<unsigned char>(folded[cut + 3]) & 0xC0, 0x80);
}

TEST(Money, PenceAsPounds) {
    // Amounts are in pence; a negative sign goes before the pound sign.
    EXPECT_EQ(functions::money(0), "£0.00");
    EXPECT_EQ(functions::money(99900), "£999.00");
    EXPECT_EQ(functions::money(-5), "-£0.05");
}

TEST(QuoteEmail, EscapesValuesAndLinksThePublicPage) {
    // Money fields are in pence, so a total of 119880 shows as £1198.80; the organisation may be
    // null.
    const nlohmann::json data = {
        {"quote",
         {{"id", "q1"},
          {"quote_number", "Q-0001"},
          {"subtotal", 99900},
          {"vat_amount", 19980},
          {"total", 119880},
          {"valid_until", "2027-01-31"}}},
        {"items",
         {{{"description", "<script>x</script>"}, {"quantity", 3}, {"line_total", 99900}}}},
        {"client", {{"name", "Ann & Co"}, {"email", "ann@example.com"}}},
        {"organisation", nullptr},
        {"sender",
         {{"display_name", "Bob"}, {"company", "Sparks Ltd"}, {"email", "bob@example.com"}}}};
    // The site origin is joined with "/quote/" and the quote id to form the public link.
    auto message = functions::quote_email(data, "https://dovrane.app");
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->subject, "Quote Q-0001 from Sparks Ltd");
    EXPECT_EQ(message->to, "ann@example.com");
    EXPECT_NE(message->html.find("&lt;script&gt;"), std::string::npos);
    EXPECT_EQ(message->html.find("<script>"), std::string::npos);
    EXPECT_NE(message->text.find("Total: £1198.80"), std::string::npos);
    EXPECT_NE(message->text.find("https://dovrane.app/quote/q1"), std::string::npos);
    EXPECT_NE(message->text.find("Valid until 31 January 2027"), std::string::npos);

    nlohmann::json no_email = data;
    no_email["client"]["email"] = nullptr;
    // A null client address is an error rather than an empty recipient.
    EXPECT_EQ(functions::quote_email(no_email, "").error(), "Client has no email address");
}

TEST(Mail, ComposesAMultipartMessageWithoutHeaderInjection) {
    mail::Message message{.to = "ann@example.com",
                          .subject = "Hello\r\nBcc: evil@example.com",
                          .text = "text",
                          .html = "<p>html</p>",
                          .to_name = "Zoë",
                          .reply_to = ""};
    const std::string text = mail::compose(message, "Dovrane <no-reply@dovrane.local>",
                                           "id@dovrane.local", "Wed, 16 Dec 2026");
    EXPECT_EQ(text.find("\r\nBcc:"), std::string::npos);
    // CR and LF are each replaced by a space, hence the two spaces, so the Bcc text stays inside
    // the subject.
    EXPECT_NE(text.find("Subject: Hello  Bcc: evil@example.com\r\n"), std::string::npos);
    // A non-ASCII display name is sent as a base64 UTF-8 encoded word.
    EXPECT_NE(text.find("To: =?UTF-8?B?"), std::string::npos);
    EXPECT_NE(text.find("Content-Type: multipart/alternative; boundary="), std::string::npos);
    EXPECT_NE(text.find("Content-Type: text/plain; charset=UTF-8"), std::string::npos);
    EXPECT_NE(text.find("Content-Type: text/html; charset=UTF-8"), std::string::npos);
}

TEST(Mail, AcceptsOnlyPlainAddresses) {
    EXPECT_TRUE(mail::is_valid_address("ann.smith+x@example.co.uk"));
    // Spaces, CR/LF, angle brackets, commas, a doubled '@' and a missing local part or domain are
    // all refused.
    for (const char* bad :
         {"", "ann", "ann@", "@example.com", "a b@example.com", "ann@example.com\r\nBcc: x@y.z",
          "<ann@example.com>", "ann@example.com,bob@example.com", "ann@@example.com"}) {
        EXPECT_FALSE(mail::is_valid_address(bad)) << bad;
    }
}

TEST(ObjectNames, StayInsideTheirBucket) {
    EXPECT_TRUE(
        storage::is_valid_object_name("certificates/u1/1700000000000_boiler_photo__1_.jpg"));
    // Refused: empty names, a leading or trailing slash, empty, "." or ".." segments, backslashes
    // and newlines.
    for (const char* bad :
         {"", "/etc/passwd", "a//b", "a/../../b", "..", "a/./b", "a\\b", "a\nb", "a/"}) {
        EXPECT_FALSE(storage::is_valid_object_name(bad)) << bad;
    }
    // One character over kMaxObjectName is refused.
    EXPECT_FALSE(storage::is_valid_object_name(std::string(storage::kMaxObjectName + 1, 'a')));
    EXPECT_TRUE(storage::is_valid_bucket("public-assets"));
    EXPECT_FALSE(storage::is_valid_bucket("../x"));
}

}  // namespace
}  // namespace dovrane::backend

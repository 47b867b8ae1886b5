/*
 * Builds an iCalendar feed of all-day events as one CRLF-terminated string. calendar writes the
 * fixed header, then one VEVENT per event whose date passes is_date; the others are skipped
 * without notice. Free text goes through escape_text before fold_line, so the escapes are counted
 * in the folded width. The start date is the event's date with its dashes removed, and the end
 * date is the following day from next_day.
 */
#include "functions/icalendar.hpp"

#include <chrono>

namespace dovrane::backend::functions {
namespace {

/** "2026-01-31" → "20260131"; the day after for the exclusive end of an all-day event. */
std::string compact(const std::string& date) {
    std::string out;
    for (const char c : date) {
        if (c != '-') out += c;
    }
    return out;
}

/** The number with leading zeros up to `width` digits. */
std::string zero_padded(unsigned value, std::size_t width) {
    // For example, zero_padded(7, 2) gives "07" and zero_padded(2026, 2) gives "2026", because a
    // longer number is never cut.
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string next_day(const std::string& date) {
    using namespace std::chrono;
    // Expects the shape that is_date checks; the characters at positions 4 and 7 are skipped.
    const year_month_day given{year{std::stoi(date.substr(0, 4))},
                               month{static_cast<unsigned>(std::stoi(date.substr(5, 2)))},
                               day{static_cast<unsigned>(std::stoi(date.substr(8, 2)))}};
    // sys_days arithmetic carries over month and year ends, so "2026-12-31" gives "20270101".
    const year_month_day next{sys_days{given} + days{1}};
    return zero_padded(static_cast<unsigned>(static_cast<int>(next.year())), 4) +
           zero_padded(static_cast<unsigned>(next.month()), 2) +
           zero_padded(static_cast<unsigned>(next.day()), 2);
}

bool is_date(const std::string& date) {
    // Checks only the shape and the ranges: the day may be 1 to 31 in any month.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    for (std::size_t i = 0; i < date.size(); ++i) {
        if (i != 4 && i != 7 && (date[i] < '0' || date[i] > '9')) return false;
    }
    const int month = std::stoi(date.substr(5, 2));
    const int day = std::stoi(date.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

std::string escape_text(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // For example, "a,b;c" becomes "a\,b\;c".
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            // A CRLF pair is consumed as one break, so "x\r\ny" gives one "\n" escape and not two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string fold_line(const std::string& line) {
    std::string out;
    std::size_t width = 0;
    for (char i : line) {
        const auto byte = static_cast<unsigned char>(i);
        // Never split inside a UTF-8 sequence: break before a lead byte only.
        const bool continuation = (byte & 0xC0) == 0x80;
        // The threshold counts octets, not characters. The first physical line ends after 74
        // octets, and each continuation holds the space plus 73 more. A multibyte character that
        // starts at the limit stays whole on the current line.
        if (width >= 74 && !continuation) {
            out += "\r\n ";
            // The leading space of the continuation counts toward the width of the new line.
            width = 1;
        }
        out += i;
        ++width;
    }
    return out + "\r\n";
}

std::string calendar(const std::string& name, const std::vector<CalendarEvent>& events,
                     const std::string& stamp) {
    std::string out;
    out += "BEGIN:VCALENDAR\r\n";
    out += "VERSION:2.0\r\n";
    out += "PRODID:-//Dovrane//Certificate calendar//EN\r\n";
    out += "CALSCALE:GREGORIAN\r\n";
    out += "METHOD:PUBLISH\r\n";
    // The fixed lines above are short enough that they are never folded. Only the lines that carry
    // caller text go through fold_line.
    out += fold_line("X-WR-CALNAME:" + escape_text(name));
    for (const auto& event : events) {
        if (!is_date(event.date)) continue;
        out += "BEGIN:VEVENT\r\n";
        out += fold_line("UID:" + escape_text(event.uid));
        // The same stamp is used for every event in the feed.
        out += "DTSTAMP:" + stamp + "\r\n";
        out += "DTSTART;VALUE=DATE:" + compact(event.date) + "\r\n";
        out += "DTEND;VALUE=DATE:" + next_day(event.date) + "\r\n";
        out += fold_line("SUMMARY:" + escape_text(event.summary));
        if (!event.description.empty()) {
            out += fold_line("DESCRIPTION:" + escape_text(event.description));
        }
        // Marks the event as free time, so it never blocks a slot in a subscriber's schedule.
        out += "TRANSP:TRANSPARENT\r\n";
        out += "END:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

}  // namespace dovrane::backend::functions

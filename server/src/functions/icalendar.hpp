#pragma once

#include <string>
#include <vector>

// An RFC 5545 calendar of all-day events, the form calendar applications subscribe to.
namespace dovrane::backend::functions {

struct CalendarEvent {
    /** Globally unique and stable, so a refreshed feed updates rather than duplicates. */
    std::string uid;
    /** YYYY-MM-DD. */
    std::string date;
    std::string summary;
    std::string description;
};

/** `stamp` is the feed's time in UTC as YYYYMMDDTHHMMSSZ. */
std::string calendar(const std::string& name, const std::vector<CalendarEvent>& events,
                     const std::string& stamp);

/** TEXT escaping: backslash, semicolon, comma and line breaks. */
std::string escape_text(const std::string& text);

/** Content lines longer than 75 octets continue on lines starting with a space. */
std::string fold_line(const std::string& line);

}  // namespace dovrane::backend::functions

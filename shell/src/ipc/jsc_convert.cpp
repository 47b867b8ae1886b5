/*
 * Converts values posted by the page into nlohmann JSON and builds the reply values going the
 * other way. convert dispatches on the JavaScriptCore type and recurses through list_from_jsc and
 * object_from_jsc with a depth counter. An object whose only property is one of the two byte tags
 * becomes a Json binary value. That happens either by decoding Base64 in place or by taking staged
 * parts through the caller's TakeStaged. Every refusal is an invalid_input error with code
 * bad_args, and the first failing item stops the whole conversion.
 */
#include "ipc/jsc_convert.hpp"

#include <glib.h>

#include <cmath>
#include <cstring>
#include <string>

#include "util/gobject_ptr.hpp"

namespace dovrane::ipc {

namespace {

constexpr int kMaxDepth = 64;
// Lengths are compared as doubles before any cast to guint, so a NaN, negative or huge length is
// refused instead of wrapping.
constexpr double kMaxListLength = 64.0 * 1024 * 1024;
// More parts than any value the program takes could need.
constexpr double kMaxStagedParts = 1024;

Error bad_value(std::string message) {
    return Error::make(ErrorCategory::invalid_input, "bad_args", std::move(message));
}

Result<Json> bytes_from_tag(JSCValue* tagged) {
    const auto text = adopt(jsc_value_object_get_property(tagged, kBytesKey));
    if (jsc_value_is_string(text.get()) == FALSE) {
        return std::unexpected(bad_value("tagged bytes must be Base64 text"));
    }
    const std::string base64 = string_from_jsc(text.get());
    gsize size = 0;
    // g_free_ptr frees the buffer from g_base64_decode after its bytes have been copied into the
    // vector.
    const g_free_ptr<guchar> decoded(g_base64_decode(base64.c_str(), &size));
    return Json::binary(std::vector<std::uint8_t>(decoded.get(), decoded.get() + size));
}

// Staged bytes named by the tokens of their parts, in order; taking them uses the tokens up.
Result<Json> bytes_from_staged(JSCValue* tagged, const TakeStaged& take_staged) {
    const auto tokens = adopt(jsc_value_object_get_property(tagged, kStagedKey));
    const Error not_a_list = bad_value("staged bytes must be named by a list of tokens");
    if (jsc_value_is_array(tokens.get()) == FALSE) return std::unexpected(not_a_list);
    const auto count_value = adopt(jsc_value_object_get_property(tokens.get(), "length"));
    const double count = jsc_value_to_double(count_value.get());
    // A count such as 2.5 passes this check and the cast below truncates it to 2; a count of 1025
    // is refused.
    if (std::isnan(count) || count < 0 || count > kMaxStagedParts) {
        return std::unexpected(not_a_list);
    }
    std::vector<std::uint8_t> bytes;
    for (guint i = 0; i < static_cast<guint>(count); ++i) {
        const auto token = adopt(jsc_value_object_get_property_at_index(tokens.get(), i));
        if (jsc_value_is_string(token.get()) == FALSE) {
            return std::unexpected(bad_value("a staged bytes token must be text"));
        }
        // Each token is taken, and so used up, as soon as the loop reaches it. A refusal from
        // take_staged is passed straight back to the caller.
        auto part = take_staged(string_from_jsc(token.get()));
        if (!part) return std::unexpected(part.error());
        // The first part is moved rather than copied and later parts are appended, so tokens [a,
        // b] give a's bytes followed by b's.
        if (bytes.empty()) {
            bytes = std::move(*part);
        } else {
            bytes.insert(bytes.end(), part->begin(), part->end());
        }
    }
    return Json::binary(std::move(bytes));
}

Result<Json> convert(JSCValue* value, int depth, const TakeStaged& take_staged);

Result<Json> number_from_jsc(JSCValue* value) {
    const double number = jsc_value_to_double(value);
    if (!std::isfinite(number)) {
        return std::unexpected(bad_value("arguments hold a non-finite number"));
    }
    // Whole numbers a double holds exactly become JSON integers, as the page meant them.
    if (std::trunc(number) == number && std::fabs(number) < 9007199254740992.0) {
        // Below 2^53 every whole double is exact and fits in int64_t. So 3.0 becomes 3 and -0.0
        // becomes 0, while 3.5 and 1e300 stay doubles.
        return Json(static_cast<std::int64_t>(number));
    }
    return Json(number);
}

Result<Json> list_from_jsc(JSCValue* value, int depth, const TakeStaged& take_staged) {
    const auto length_value = adopt(jsc_value_object_get_property(value, "length"));
    const double raw_length = jsc_value_to_double(length_value.get());
    // Bytes travel as Base64 text; a list this long is a mistake or an attack.
    if (std::isnan(raw_length) || raw_length < 0 || raw_length > kMaxListLength) {
        return std::unexpected(bad_value("arguments hold a list that is too long"));
    }
    const auto length = static_cast<guint>(raw_length);
    Json list = Json::array();
    for (guint i = 0; i < length; ++i) {
        const auto item = adopt(jsc_value_object_get_property_at_index(value, i));
        // Each item is converted one level deeper. A hole in the array reads as undefined and so
        // becomes null.
        auto converted = convert(item.get(), depth + 1, take_staged);
        if (!converted) return converted;
        list.push_back(std::move(*converted));
    }
    return list;
}

Result<Json> object_from_jsc(JSCValue* value, int depth, const TakeStaged& take_staged) {
    const StringListPtr names(jsc_value_object_enumerate_properties(value));
    // Only an object with exactly one property counts as a byte tag. An object holding kBytesKey
    // next to any other property stays an ordinary object.
    if (names && names.get()[0] != nullptr && names.get()[1] == nullptr) {
        if (std::strcmp(names.get()[0], kBytesKey) == 0) return bytes_from_tag(value);
        if (std::strcmp(names.get()[0], kStagedKey) == 0) {
            return bytes_from_staged(value, take_staged);
        }
    }
    Json object = Json::object();
    // Both a null property list and an empty one give an empty object.
    for (gchar** name = names.get(); name != nullptr && *name != nullptr; ++name) {
        const auto item = adopt(jsc_value_object_get_property(value, *name));
        auto converted = convert(item.get(), depth + 1, take_staged);
        if (!converted) return converted;
        object[*name] = std::move(*converted);
    }
    return object;
}

Result<Json> convert(JSCValue* value, int depth, const TakeStaged& take_staged) {
    // json_from_jsc starts depth at 0, so values nested up to 64 levels below the top are accepted
    // and level 65 is refused.
    if (depth > kMaxDepth) return std::unexpected(bad_value("arguments are nested too deeply"));
    if (jsc_value_is_undefined(value) != FALSE || jsc_value_is_null(value) != FALSE) {
        return Json(nullptr);
    }
    if (jsc_value_is_boolean(value) != FALSE) return Json(jsc_value_to_boolean(value) != FALSE);
    if (jsc_value_is_number(value) != FALSE) return number_from_jsc(value);
    if (jsc_value_is_string(value) != FALSE) return Json(string_from_jsc(value));
    // Functions and arrays are tested before the general object case because JavaScriptCore
    // reports both as objects. Anything left over, such as a symbol, falls through to the final
    // refusal.
    if (jsc_value_is_function(value) != FALSE) {
        return std::unexpected(bad_value("arguments hold a function"));
    }
    if (jsc_value_is_array(value) != FALSE) return list_from_jsc(value, depth, take_staged);
    if (jsc_value_is_object(value) != FALSE) return object_from_jsc(value, depth, take_staged);
    return std::unexpected(bad_value("arguments hold a value that cannot cross to the program"));
}

}  // namespace

std::string string_from_jsc(JSCValue* value) {
    const TextPtr text(jsc_value_to_string(value));
    // A null result from the engine gives an empty string rather than a failure.
    return text ? std::string(text.get()) : std::string();
}

Result<Json> json_from_jsc(JSCValue* value, const TakeStaged& take_staged) {
    return convert(value, 0, take_staged);
}

JSCValue* jsc_from_json(JSCContext* context, const Json& value) {
    if (value.is_binary()) return jsc_bytes(context, value.get_binary());
    // Only a top-level binary value becomes tagged bytes here. The replace handler makes dump
    // substitute invalid UTF-8 instead of throwing, and JavaScriptCore then parses the text in the
    // reply's context.
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return jsc_value_new_from_json(context, text.c_str());
}

JSCValue* jsc_bytes(JSCContext* context, const std::vector<std::uint8_t>& bytes) {
    const TextPtr base64(g_base64_encode(bytes.data(), bytes.size()));
    auto text = adopt(jsc_value_new_string(context, base64.get()));
    // The new object is returned with its reference owned by the caller. The Base64 string's
    // reference is dropped when text leaves scope.
    JSCValue* tagged = jsc_value_new_object(context, nullptr, nullptr);
    jsc_value_object_set_property(tagged, kBytesKey, text.get());
    return tagged;
}

}  // namespace dovrane::ipc

#include "ipc/jsc_convert.hpp"

#include <glib.h>

#include <cmath>
#include <cstring>
#include <string>

#include "util/gobject_ptr.hpp"

namespace dovrane::ipc {

namespace {

constexpr int kMaxDepth = 64;
constexpr double kMaxListLength = 64.0 * 1024 * 1024;

Error bad_value(std::string message) {
    return Error::make(ErrorCategory::invalid_input, "bad_args", std::move(message));
}

std::string take_string(char* text) {
    std::string result = text != nullptr ? text : "";
    g_free(text);
    return result;
}

Result<Json> bytes_from_tag(JSCValue* tagged) {
    auto text = adopt(jsc_value_object_get_property(tagged, kBytesKey));
    if (!jsc_value_is_string(text.get())) {
        return std::unexpected(bad_value("tagged bytes must be Base64 text"));
    }
    const std::string base64 = take_string(jsc_value_to_string(text.get()));
    gsize size = 0;
    guchar* decoded = g_base64_decode(base64.c_str(), &size);
    Json bytes = Json::binary(std::vector<std::uint8_t>(decoded, decoded + size));
    g_free(decoded);
    return bytes;
}

Result<Json> convert(JSCValue* value, int depth) {
    if (depth > kMaxDepth) return std::unexpected(bad_value("arguments are nested too deeply"));
    if (jsc_value_is_undefined(value) || jsc_value_is_null(value)) return Json(nullptr);
    if (jsc_value_is_boolean(value)) return Json(jsc_value_to_boolean(value) != FALSE);
    if (jsc_value_is_number(value)) {
        const double number = jsc_value_to_double(value);
        if (!std::isfinite(number)) return std::unexpected(bad_value("arguments hold a non-finite number"));
        if (std::trunc(number) == number && std::fabs(number) < 9007199254740992.0) {
            return Json(static_cast<std::int64_t>(number));
        }
        return Json(number);
    }
    if (jsc_value_is_string(value)) return Json(take_string(jsc_value_to_string(value)));
    if (jsc_value_is_function(value)) return std::unexpected(bad_value("arguments hold a function"));
    if (jsc_value_is_array(value)) {
        auto length_value = adopt(jsc_value_object_get_property(value, "length"));
        const double raw_length = jsc_value_to_double(length_value.get());
        // Bytes travel as Base64 text; a list this long is a mistake or an attack.
        if (!(raw_length >= 0 && raw_length <= kMaxListLength)) {
            return std::unexpected(bad_value("arguments hold a list that is too long"));
        }
        const auto length = static_cast<guint>(raw_length);
        Json list = Json::array();
        for (guint i = 0; i < length; ++i) {
            auto item = adopt(jsc_value_object_get_property_at_index(value, i));
            auto converted = convert(item.get(), depth + 1);
            if (!converted) return converted;
            list.push_back(std::move(*converted));
        }
        return list;
    }
    if (jsc_value_is_object(value)) {
        Json object = Json::object();
        gchar** names = jsc_value_object_enumerate_properties(value);
        if (names != nullptr && names[0] != nullptr && names[1] == nullptr &&
            std::strcmp(names[0], kBytesKey) == 0) {
            g_strfreev(names);
            return bytes_from_tag(value);
        }
        for (gchar** name = names; name != nullptr && *name != nullptr; ++name) {
            auto item = adopt(jsc_value_object_get_property(value, *name));
            auto converted = convert(item.get(), depth + 1);
            if (!converted) {
                g_strfreev(names);
                return converted;
            }
            object[*name] = std::move(*converted);
        }
        g_strfreev(names);
        return object;
    }
    return std::unexpected(bad_value("arguments hold a value that cannot cross to the program"));
}

}  // namespace

Result<Json> json_from_jsc(JSCValue* value) { return convert(value, 0); }

JSCValue* jsc_from_json(JSCContext* context, const Json& value) {
    if (value.is_binary()) return jsc_bytes(context, value.get_binary());
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return jsc_value_new_from_json(context, text.c_str());
}

JSCValue* jsc_bytes(JSCContext* context, const std::vector<std::uint8_t>& bytes) {
    gchar* base64 = g_base64_encode(bytes.data(), bytes.size());
    auto text = adopt(jsc_value_new_string(context, base64));
    g_free(base64);
    JSCValue* tagged = jsc_value_new_object(context, nullptr, nullptr);
    jsc_value_object_set_property(tagged, kBytesKey, text.get());
    return tagged;
}

}  // namespace dovrane::ipc

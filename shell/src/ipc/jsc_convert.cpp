#include "ipc/jsc_convert.hpp"

#include <glib.h>

#include <cmath>
#include <cstring>
#include <string>

#include "util/gobject_ptr.hpp"

namespace dovrane::ipc {

namespace {

constexpr int kMaxDepth = 64;

Error bad_value(std::string message) {
    return Error::make(ErrorCategory::invalid_input, "bad_args", std::move(message));
}

std::string take_string(char* text) {
    std::string result = text != nullptr ? text : "";
    g_free(text);
    return result;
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
    if (jsc_value_is_typed_array(value) || jsc_value_is_array_buffer(value)) {
        gsize size = 0;
        const auto* data = static_cast<const std::uint8_t*>(
            jsc_value_is_typed_array(value) ? jsc_value_typed_array_get_data(value, &size)
                                            : jsc_value_array_buffer_get_data(value, &size));
        if (jsc_value_is_typed_array(value)) size = jsc_value_typed_array_get_size(value);
        std::vector<std::uint8_t> bytes(size);
        if (size > 0) std::memcpy(bytes.data(), data, size);
        return Json::binary(std::move(bytes));
    }
    if (jsc_value_is_function(value)) return std::unexpected(bad_value("arguments hold a function"));
    if (jsc_value_is_array(value)) {
        auto length_value = adopt(jsc_value_object_get_property(value, "length"));
        const auto length = static_cast<guint>(jsc_value_to_int32(length_value.get()));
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
    if (value.is_binary()) {
        const auto& bytes = value.get_binary();
        return jsc_uint8_array(context, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return jsc_value_new_from_json(context, text.c_str());
}

JSCValue* jsc_uint8_array(JSCContext* context, const std::vector<std::uint8_t>& bytes) {
    JSCValue* array = jsc_value_new_typed_array(context, JSC_TYPED_ARRAY_UINT8, bytes.size());
    if (!bytes.empty()) {
        gsize size = 0;
        void* data = jsc_value_typed_array_get_data(array, &size);
        std::memcpy(data, bytes.data(), std::min<std::size_t>(size, bytes.size()));
    }
    return array;
}

}  // namespace dovrane::ipc

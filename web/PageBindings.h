#pragma once
// What the page's bindings share: the page's five number fields by name, today's date as the
// page writes dates, and the small pieces every binding writes its JSON texts and file bytes
// with.
#include "core/DeckTableText.h"
#include "core/InputField.h"
#include "sheet/JsonWriter.h"

#include <emscripten/val.h>

#include <array>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

// Today in the browser's time zone in the desktop's form, "2026/02/03", whatever the
// browser's language: the date of the sheet's footer, the tables' heading and their CSV files.
inline std::string TodayCsvDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CsvDateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

inline constexpr std::array kFields = {InputField::unitWeight, InputField::span,
                                       InputField::slabThickness, InputField::workLoad,
                                       InputField::otherLoad};

inline InputField FieldNamed(const std::string &name) {
    for (const InputField field : kFields)
        if (InputFieldName(field) == name)
            return field;
    throw std::invalid_argument("no input field " + name);
}

inline void WriteStrings(JsonWriter &json, const std::vector<std::string> &texts) {
    json.StartArray();
    for (const std::string &text : texts)
        json.String(text);
    json.EndArray();
}

inline void WriteOptionalString(JsonWriter &json, const std::optional<std::string> &text) {
    if (text)
        json.String(*text);
    else
        json.Null();
}

inline std::string Finished(JsonWriter &json) {
    return std::string(json.Text());
}

// A text's bytes as a Uint8Array for the page (a file to download).
inline emscripten::val BytesOf(const std::string &bytes) {
    return emscripten::val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(),
                                            reinterpret_cast<const unsigned char *>(bytes.data())));
}

} // namespace korvane

// The page's texts and messages, exported to JavaScript with embind: the captions, hints and
// bounds of the main window's controls, the program's own texts (title, usage notice,
// messages the page adds), the reader's messages for a file the browser could not read, the
// case link's encoding, the summary's rich text and today's date. Every text comes from
// core; the page only shows it.
#include "PageBindings.h"
#include "core/CaseLink.h"
#include "core/DataFile.h"
#include "core/FileReading.h"
#include "core/InputCaptions.h"
#include "core/InputForm.h"
#include "core/InputHints.h"
#include "core/PrintSettings.h"
#include "core/ProgramTexts.h"
#include "formats/RtfReader.h"
#include "sheet/BookSummary.h"
#include "sheet/JsonWriter.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "version/ProgramVersion.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string>

namespace korvane {

namespace {

// The controls' hints by role: the hint line's text and the pop-up tip (null: none).
void WriteHints(JsonWriter &json) {
    json.Key("hints");
    json.StartObject();
    for (const hint::ControlHint &control : hint::kMainWindowHints) {
        json.Key(control.role);
        json.StartObject();
        json.Key("line");
        json.String(hint::LongPart(control.text));
        json.Key("tip");
        if (control.withTip)
            json.String(hint::ShortPart(control.text));
        else
            json.Null();
        json.EndObject();
    }
    json.EndObject();
}

// The bounds and step of the fields with arrows.
void WriteFieldBounds(JsonWriter &json) {
    json.Key("fieldBounds");
    json.StartObject();
    for (const InputField field : kFields) {
        const FieldBounds bounds = BoundsOf(field);
        if (bounds.step == 1 && bounds.lower == bounds.upper)
            continue; // no arrows
        json.Key(InputFieldName(field));
        json.StartObject();
        json.Key("lower");
        json.Int(bounds.lower);
        json.Key("upper");
        json.Int(bounds.upper);
        json.Key("step");
        json.Int(bounds.step);
        json.EndObject();
    }
    json.EndObject();
}

// The captions of the main window's groups and choices, with the codes the choices stand for.
std::string Captions() {
    namespace c = caption;
    JsonWriter json;
    json.StartObject();
    const auto group = [&](std::string_view key, std::string_view text) {
        json.Key(key);
        json.String(text);
    };
    group("shoringGroup", c::kShoringGroup);
    json.Key("shoringOptions");
    json.StartArray();
    for (std::size_t i = 0; i < c::kShoringOptions.size(); ++i) {
        json.StartObject();
        group("caption", c::kShoringOptions[i]);
        json.Key("code");
        json.Int(code::kShoringNone + static_cast<int>(i));
        json.EndObject();
    }
    json.EndArray();
    group("alphaClassGroup", c::kAlphaClassGroup);
    json.Key("alphaClassOptions");
    json.StartArray();
    for (const c::ClassOption &option : c::kAlphaClassOptions) {
        json.StartObject();
        group("caption", option.caption);
        json.Key("code");
        json.Int(option.code);
        json.EndObject();
    }
    json.EndArray();
    group("concreteKindGroup", c::kConcreteKindGroup);
    json.Key("concreteKinds");
    json.StartArray();
    for (std::size_t i = 0; i < c::kConcreteKinds.size(); ++i) {
        json.StartObject();
        group("caption", c::kConcreteKinds[i]);
        json.Key("code");
        json.Int(code::kConcreteNormal + static_cast<int>(i));
        json.EndObject();
    }
    json.EndArray();
    group("slabThicknessGroup", c::kSlabThicknessGroup);
    group("workLoadGroup", c::kWorkLoadGroup);
    group("standardWorkLoadOption", c::kStandardWorkLoadOption);
    group("otherWorkLoadOption", c::kOtherWorkLoadOption);
    group("otherLoadGroup", c::kOtherLoadGroup);
    group("coatingLabel", c::kCoatingLabel);
    group("unitWeightLabel", c::kUnitWeightLabel);
    group("loadUnit", c::kLoadUnit);
    group("lengthUnit", c::kLengthUnit);
    WriteHints(json);
    WriteFieldBounds(json);
    json.Key("pageNumberPositions");
    json.StartArray();
    for (const std::int32_t position : page_number::kPositions)
        json.Int(position);
    json.EndArray();
    group("titlePlaceholder", kTitlePlaceholder);
    group("defaultPageText", kDefaultPageText);
    const std::string version = std::string("ver ") + version::kVersion;
    const std::string releaseDate = std::to_string(version::kReleaseYear) + "年" +
                                    std::to_string(version::kReleaseMonth) + "月" +
                                    std::to_string(version::kReleaseDay) + "日";
    group("legalLine",
          "Korvane for Win " + version + " (" + releaseDate +
              ")  本プログラムの著作権は提供者に帰属します。無断転載・改変を禁じます。");
    group("titleHint", "Korvane for Win " + version);
    json.EndObject();
    return Finished(json);
}

void WriteRunStyle(JsonWriter &json, const RichTextStyle &style) {
    json.StartObject();
    json.Key("bold");
    json.Bool(style.bold);
    json.Key("italic");
    json.Bool(style.italic);
    json.Key("underline");
    json.Bool(style.underline);
    json.Key("halfPoints");
    json.Int(style.halfPoints);
    json.Key("colour");
    if (style.colour)
        json.Int(static_cast<int>(*style.colour));
    else
        json.Null();
    json.Key("position");
    json.String(style.position == VerticalPosition::Sub     ? "sub"
                : style.position == VerticalPosition::Super ? "super"
                                                            : "normal");
    json.EndObject();
}

void WriteParagraphStyle(JsonWriter &json, const ParagraphStyle &style) {
    static constexpr std::array kAlignments = {"left", "center", "right", "justify"};
    json.StartObject();
    json.Key("alignment");
    json.String(kAlignments.at(static_cast<std::size_t>(style.alignment)));
    const std::pair<const char *, int> lengths[] = {{"leftIndent", style.leftIndent},
                                                    {"rightIndent", style.rightIndent},
                                                    {"firstIndent", style.firstIndent},
                                                    {"spaceBefore", style.spaceBefore},
                                                    {"spaceAfter", style.spaceAfter}};
    for (const auto &[key, twips] : lengths) {
        json.Key(key);
        json.Int(twips);
    }
    json.EndObject();
}

// The texts of the program's own windows and message boxes.
std::string ProgramTexts() {
    JsonWriter json;
    json.StartObject();
    const auto text = [&](std::string_view key, std::string_view value) {
        json.Key(key);
        json.String(value);
    };
    text("appTitle", kAppTitle);
    text("usageCaption", usage_notice::kCaption);
    text("usageLink", usage_notice::kLink);
    text("usageHeading", usage_notice::kHeading);
    text("usageMaker", usage_notice::kMaker);
    text("usageText", usage_notice::kText);
    text("usageConfirm", usage_notice::kConfirm);
    text("oneFileAtATime", page_message::kOneFileAtATime);
    text("nothingToPrint", page_message::kNothingToPrint);
    text("bookEmpty", page_message::kBookEmpty);
    text("bookCsvName", std::string(kBookSummaryTitle) + ".csv");
    text("bookPattern", BookNumbering{}.pattern);
    json.EndObject();
    return Finished(json);
}

std::string NoticeCaptionOf(const std::string &notice) {
    return std::string(NoticeCaption(notice));
}

// The reader's message for a file the browser could not read: the failures a user meets by
// the browser's name for them (a file gone since it was chosen, one the browser may not
// read), in Japanese; the browser's own text beyond those.
std::string UnreadableFileMessageOf(const std::string &name, const std::string &errorName,
                                    const std::string &errorText) {
    if (errorName == "NotFoundError")
        return UnreadableFileMessage(name, FileFailureReason(FileFailure::notFound));
    if (errorName == "NotReadableError" || errorName == "SecurityError")
        return UnreadableFileMessage(name, FileFailureReason(FileFailure::noPermission));
    return UnreadableFileMessage(name, errorText);
}

// A chosen file that reads as empty (a pipe or a device reads so too): kept from the form.
std::string EmptyFileMessage(const std::string &name) {
    return UnreadableFileMessage(name, page_message::kEmptyFileReason);
}

// The case link's text of a case's data-file bytes (given as a Uint8Array).
std::string CaseLinkTextOf(const std::string &bytes) {
    return CaseLinkText(bytes);
}

// The data-file bytes a link's case part carries, as { bytes } or { error }: a link too long
// for any case is refused before any of it is decoded.
emscripten::val CaseLinkBytesOf(const std::string &text) {
    emscripten::val result = emscripten::val::object();
    try {
        result.set("bytes", BytesOf(CaseLinkBytes(text)));
    } catch (const std::exception &error) {
        result.set("error", std::string(error.what()));
    }
    return result;
}

// "概　　要": the summary's rich text at `path`, read by the program's own reader, as
// paragraphs of styled runs (lengths in twips, sizes in half points).
std::string Summary(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const RichText text = ParseRtf(bytes);
    JsonWriter json;
    json.StartArray();
    for (const RichTextParagraph &paragraph : text.paragraphs) {
        json.StartObject();
        json.Key("style");
        if (paragraph.style)
            WriteParagraphStyle(json, *paragraph.style);
        else
            json.Null();
        json.Key("runs");
        json.StartArray();
        for (const RichTextRun &run : paragraph.runs) {
            json.StartObject();
            json.Key("text");
            json.String(run.text);
            json.Key("style");
            WriteRunStyle(json, run.style);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    return Finished(json);
}

} // namespace

EMSCRIPTEN_BINDINGS(korvane_texts) {
    emscripten::function("captions", &Captions);
    emscripten::function("summary", &Summary);
    emscripten::function("unreadableFileMessage", &UnreadableFileMessageOf);
    emscripten::function("emptyFileMessage", &EmptyFileMessage);
    emscripten::function("caseLinkText", &CaseLinkTextOf);
    emscripten::function("caseLinkBytes", &CaseLinkBytesOf);
    emscripten::function("programTexts", &ProgramTexts);
    emscripten::function("noticeCaption", &NoticeCaptionOf);
    emscripten::function("today", &TodayCsvDate);
    emscripten::constant("dataFileByteCap", static_cast<double>(kDataFileByteCap));
}

} // namespace korvane

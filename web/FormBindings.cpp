// The page's view of the program's input form, exported to JavaScript with embind. The page
// is a thin view: every list refill, enabled state, hint, message and corrected field comes
// from the input form, the sheet's drawing steps from the sheet, the file bytes from the
// data-file reader and writer, the deck tables from core; the script only copies them into
// the page's controls. Results cross as JSON texts, file bytes as Uint8Array.
#include "PageBindings.h"
#include "cli/CalcJson.h"
#include "core/DataFile.h"
#include "core/DeckComparison.h"
#include "core/DeckComparisonText.h"
#include "core/DeckTableText.h"
#include "core/Errors.h"
#include "core/FieldArrows.h"
#include "core/FileCase.h"
#include "core/FileReading.h"
#include "core/InputCaptions.h"
#include "core/InputForm.h"
#include "core/PrintSettingsEntry.h"
#include "core/ProgramTexts.h"
#include "core/ShownValues.h"
#include "core/SpanChartLines.h"
#include "core/SpanTable.h"
#include "sheet/JsonWriter.h"
#include "sheet/SheetContent.h"
#include "sheet/SheetDrawLog.h"
#include "sheet/SheetFontMeasure.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

namespace {

// A reaction of the form: the message to show first, then the field to focus.
void WriteReaction(JsonWriter &json, const FormReaction &reaction) {
    json.Key("message");
    WriteOptionalString(json, reaction.message);
    json.Key("focus");
    if (reaction.focus)
        json.String(InputFieldName(*reaction.focus));
    else
        json.Null();
}

std::string ReactionJson(const FormReaction &reaction) {
    JsonWriter json;
    json.StartObject();
    WriteReaction(json, reaction);
    json.EndObject();
    return Finished(json);
}

void WriteChartPoint(JsonWriter &json, const SpanChartPoint &point) {
    json.StartArray();
    json.Number(point.thickness);
    json.Int(point.span);
    json.EndArray();
}

// Each model's marker points, and for each model and shoring option the earlier model whose
// line it repeats (null where the line is its own), as the desktop's legend grid shows them.
void WriteChartModels(JsonWriter &json, const std::vector<SpanTableRow> &rows) {
    json.Key("modelPoints");
    json.StartArray();
    for (const std::vector<SpanChartPoint> &points : SpanChartModelPoints(rows)) {
        json.StartArray();
        for (const SpanChartPoint &point : points)
            WriteChartPoint(json, point);
        json.EndArray();
    }
    json.EndArray();
    json.Key("repeats");
    json.StartArray();
    for (const SpanChartRepeat &repeat : SpanChartRepeats(rows)) {
        json.StartArray();
        for (const std::optional<std::size_t> &earlier : repeat) {
            if (earlier)
                json.Int(static_cast<int>(*earlier));
            else
                json.Null();
        }
        json.EndArray();
    }
    json.EndArray();
    json.Key("shoringCaptions");
    json.StartArray();
    for (std::string_view caption : caption::kShoringOptions)
        json.String(CompactCaption(caption));
    json.EndArray();
}

// The span table's chart: its models (in colour order), their markers and repeats, and the
// lines, each line's segments as [thickness mm, span mm] points.
void WriteSpanChart(JsonWriter &json, const std::vector<SpanTableRow> &rows) {
    json.Key("chart");
    json.StartObject();
    json.Key("models");
    WriteStrings(json, SpanChartModels(rows));
    WriteChartModels(json, rows);
    json.Key("lines");
    json.StartArray();
    for (const SpanChartLine &line : SpanChartLines(rows)) {
        json.StartObject();
        json.Key("model");
        json.Int(static_cast<int>(line.model));
        json.Key("shoring");
        json.Int(static_cast<int>(line.shoring));
        json.Key("name");
        json.String(line.name);
        json.Key("segments");
        json.StartArray();
        for (const std::vector<SpanChartPoint> &segment : line.segments) {
            json.StartArray();
            for (const SpanChartPoint &point : segment)
                WriteChartPoint(json, point);
            json.EndArray();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

} // namespace

// The main window's inputs, as the page shows them.
class PageForm {
public:
    // The default case, as the window shows it after start-up.
    PageForm() {
        m_form.ShowCase(DefaultDesignCase());
        m_print = m_form.Print();
    }

    // Everything the page shows of the form, as one JSON object.
    std::string State() const {
        JsonWriter json;
        json.StartObject();
        json.Key("ridgeFamily");
        json.Bool(m_form.RidgeFamily());
        json.Key("modelItems");
        WriteStrings(json, m_form.ModelItems());
        json.Key("modelPosition");
        json.Int(m_form.ModelPosition());
        json.Key("thicknessItems");
        WriteStrings(json, m_form.ThicknessItems());
        json.Key("thicknessPosition");
        json.Int(m_form.ThicknessPosition());
        json.Key("coatingItems");
        WriteStrings(json, InputForm::CoatingItems());
        json.Key("coatingPosition");
        json.Int(m_form.CoatingPosition());
        json.Key("shoringCode");
        json.Int(m_form.ShoringCode());
        json.Key("alphaClass");
        json.Int(m_form.AlphaClass());
        json.Key("concreteKind");
        json.Int(m_form.ConcreteKind());
        json.Key("otherWorkLoad");
        json.Bool(m_form.OtherWorkLoad());
        json.Key("workLoadEnabled");
        json.Bool(m_form.WorkLoadFieldEnabled());
        json.Key("unitWeightEditable");
        json.Bool(m_form.UnitWeightEditable());
        json.Key("unitWeightHint");
        json.String(m_form.UnitWeightHint());
        json.Key("allowableStressShown");
        json.Bool(m_form.AllowableStressShown());
        json.Key("sheetCurrent");
        json.Bool(SheetCurrent());
        json.Key("spanHint");
        json.String(m_form.SpanHint());
        json.Key("texts");
        json.StartObject();
        for (const InputField field : kFields) {
            json.Key(InputFieldName(field));
            json.String(m_form.Text(field));
        }
        json.EndObject();
        json.Key("print");
        json.StartObject();
        json.Key("projectTitle");
        json.String(m_print.projectTitle);
        json.Key("pageText");
        json.String(m_print.pageText);
        json.Key("pageNumberPos");
        json.Int(m_print.pageNumberPos);
        json.EndObject();
        json.EndObject();
        return Finished(json);
    }

    std::string ChooseFamily(bool ridge) { return ReactionJson(m_form.ChooseFamily(ridge)); }
    std::string ChooseModel(int position) { return ReactionJson(m_form.ChooseModel(position)); }
    std::string ChooseThickness(int position) {
        return ReactionJson(m_form.ChooseThickness(position));
    }
    std::string ChooseCoating(int position) { return ReactionJson(m_form.ChooseCoating(position)); }
    void ChooseShoring(int code) { m_form.ChooseShoring(code); }
    void ChooseAlphaClass(int alphaClass) { m_form.ChooseAlphaClass(alphaClass); }
    void ChooseConcreteKind(int kind) { m_form.ChooseConcreteKind(kind); }
    std::string ChooseOtherWorkLoad(bool other) {
        return ReactionJson(m_form.ChooseOtherWorkLoad(other));
    }
    // The user's text in a field; the work load's as its four positions, unfilled ones
    // blank, as the desktop's masked field reads.
    void SetText(const std::string &name, const std::string &text) {
        const InputField field = FieldNamed(name);
        m_form.SetText(field, field == InputField::workLoad ? WorkLoadMaskText(text) : text);
    }
    std::string LeaveField(const std::string &field) {
        return ReactionJson(m_form.LeaveField(FieldNamed(field)));
    }
    // A click on a field's arrows (or Up/Down in the field): +1 up, -1 down.
    void StepArrows(const std::string &name, int direction) {
        const InputField field = FieldNamed(name);
        auto [at, fresh] = m_arrowPositions.try_emplace(field, FirstArrowPosition(field));
        at->second = ArrowStep(field, m_form.Text(field), at->second, direction);
        m_form.SetText(field, std::to_string(at->second));
    }
    // A text typed, composed or pasted into the field as the field takes it: full-width
    // digits as the digits the desktop's field receives with the input method off.
    static std::string TypedText(const std::string &field, const std::string &text) {
        return InputForm::AsTyped(FieldNamed(field), text);
    }
    // 設　定 of the print settings window: title, page text, page-number position as
    // entered. Without a page number the page text is greyed and not taken: the text
    // before it stays, as the desktop's window keeps it.
    void ConfirmPrintSettings(const std::string &title, const std::string &pageText, int position) {
        const bool withPageNumber = KnownPageNumberPos(position) != page_number::kNone;
        m_print =
            EnteredPrintSettings(title, withPageNumber ? pageText : m_print.pageText, position);
    }
    // キャンセル of the print settings window: the title and page text typed are dropped,
    // the page-number position chosen stays (「ページ番号表示位置のキャンセルは無効です」).
    void KeepPageNumberPosition(int position) {
        m_print = EnteredPrintSettings(m_print.projectTitle, m_print.pageText, position);
    }

    // Runs a pre-check; a refusal is written as "precheck" with its corrected text put into
    // the field, and true returned. A work-load text that is no number is refused by name.
    template <class Check> bool Refused(JsonWriter &json, Check check) {
        std::optional<PreCheckFailure> refusal;
        try {
            refusal = check();
        } catch (const ConversionError &error) {
            refusal =
                PreCheckFailure{kWorkLoadConversionCheck, error.what(), InputField::workLoad, {}};
        }
        json.Key("precheck");
        if (!refusal) {
            json.Null();
            return false;
        }
        m_form.ApplyCorrection(*refusal);
        DropSheet();
        WritePreCheck(json, *refusal);
        json.EndObject();
        return true;
    }

    // "計　算": the form read, pre-checked (a refusal puts its corrected text into the
    // field), calculated; the sheet's drawing steps for the screen, one JSON line each.
    std::string Calculate() {
        JsonWriter json;
        json.StartObject();
        if (Refused(json, [this] { return m_form.PreCheck(); }))
            return Finished(json);
        m_calculated = Record();
        m_form.MarkSheetShown();
        const CaseResult result = CalculateCase(*m_calculated);
        json.Key("drawLog");
        json.String(SheetDrawLogLines(*m_calculated, result.calculation, m_print,
                                      SheetTarget::kScreen, "", SheetFontTextWidth));
        json.EndObject();
        return Finished(json);
    }

    // "印刷": the printed page of the sheet shown, with the print settings as they are now:
    // its drawing steps on an A4 page at 600 dpi, one JSON line each, and the title the PDF
    // file is filed under. Empty steps when no current sheet is shown: before a
    // calculation, and once the inputs have changed since.
    std::string PrintPage(const std::string &dateText) const {
        JsonWriter json;
        json.StartObject();
        json.Key("drawLog");
        if (SheetCurrent()) {
            DesignCase record = *m_calculated;
            record.projectTitle = m_print.projectTitle;
            record.pageText = m_print.pageText;
            record.pageNumberPos = m_print.pageNumberPos;
            const CaseResult result = CalculateCase(record);
            json.String(SheetDrawLogLines(record, result.calculation, m_print,
                                          SheetTarget::kPrinter, dateText, SheetFontTextWidth));
        } else {
            json.String("");
        }
        json.Key("projectTitle");
        json.String(m_print.projectTitle);
        json.EndObject();
        return Finished(json);
    }

    // "データ読込": the data file at `path` (the page writes the chosen file there, under
    // the name the user knows it by) read as the open command reads it, shown in the form;
    // its notices, the one message of what the file did not give or the form shows
    // otherwise (or null), or the error that kept it from opening.
    std::string Open(const std::string &path) {
        JsonWriter json;
        json.StartObject();
        try {
            DataFileCase opened = ReadDataFile(path);
            m_openedName = path;
            const std::vector<std::string> notices = m_form.OpenCase(opened.record);
            DropSheet();
            m_print = m_form.Print();
            for (std::string &warning : ValuesShownOtherwise(opened.record, m_form.ReadCase()))
                opened.warnings.push_back(std::move(warning));
            json.Key("error");
            json.Null();
            json.Key("windowTitle");
            json.String(MainWindowTitleWithFile(DisplayPath(path)));
            json.Key("notices");
            WriteStrings(json, notices);
            json.Key("warning");
            WriteOptionalString(
                json, opened.warnings.empty()
                          ? std::nullopt
                          : std::optional(ReadingWarningsText(DisplayPath(path), opened.warnings)));
        } catch (const std::exception &error) {
            json.Key("error");
            json.String(error.what());
        }
        json.EndObject();
        return Finished(json);
    }

    // "データ保存": the bytes the desktop writes for the form's case (code page 932).
    emscripten::val SaveBytes() const {
        std::vector<std::string> lines;
        Record().WriteLines(lines);
        return BytesOf(DataFileBytes(lines));
    }

    // The name "データ保存" gives the download, as the desktop's save dialog proposes it: the
    // name of the file opened last (a browser tells no folder, nor where a download went).
    std::string ProposedSaveName() const { return korvane::ProposedSaveName(m_openedName); }

    // "最大スパン表": the inputs pre-checked as the table's conditions (a refusal as the
    // calculate command's), then the table for them: the line above the conditions (the
    // project title and `dateText`, today as the page shows dates), conditions, headings,
    // each row's cells, the row of the case's deck.
    std::string SpanTable(const std::string &dateText) {
        JsonWriter json;
        json.StartObject();
        if (Refused(json, [this] { return m_form.PreCheckConditions(); }))
            return Finished(json);
        m_spanConditions = Record();
        m_spanRows = BuildSpanTable(m_spanConditions);
        json.Key("title");
        json.String(kSpanTableTitle);
        json.Key("heading");
        json.String(TableHeadingLine(m_spanConditions, dateText));
        json.Key("note");
        json.String(kSpanTableTakeNote);
        json.Key("conditions");
        WriteStrings(json, ConditionsText(m_spanConditions));
        json.Key("headings");
        WriteStrings(json, SpanTableHeadings());
        json.Key("rows");
        json.StartArray();
        for (const SpanTableRow &row : m_spanRows)
            WriteStrings(json, SpanTableCells(row));
        json.EndArray();
        json.Key("marked");
        json.Int(RowHoldingDeck(m_spanRows, m_spanConditions));
        WriteSpanChart(json, m_spanRows);
        json.EndObject();
        return Finished(json);
    }

    // A cell of the span table taken into the inputs: the deck, with the cell's shoring and
    // span where it has one; the form's reaction.
    std::string TakeSpanTableCell(int row, int column) {
        const SpanTableRow &taken = m_spanRows.at(static_cast<std::size_t>(row));
        return ReactionJson(
            m_form.TakeDeck(TakenFromSpanTable(taken, ShoringOfSpanTableColumn(column))));
    }

    // "CSV出力" of the span table: the file's bytes (UTF-8 with its byte-order mark).
    emscripten::val SpanTableCsvBytes() const {
        return BytesOf(SpanTableCsv(m_spanRows, m_spanConditions, TodayCsvDate()));
    }

    // "デッキ比較": the calculate command's pre-check, then every deck calculated for the
    // inputs: the line above the conditions (as the span table's), conditions, two-line
    // headings, each row's cells (failing ones marked), the row of the case's deck.
    std::string Comparison(const std::string &dateText) {
        JsonWriter json;
        json.StartObject();
        if (Refused(json, [this] { return m_form.PreCheck(); }))
            return Finished(json);
        const DesignCase conditions = Record();
        m_comparisonRows = CompareDecks(conditions);
        m_comparisonCase = conditions;
        m_comparisonConditions = DeckComparisonConditions(conditions);
        json.Key("title");
        json.String(kDeckComparisonTitle);
        json.Key("heading");
        json.String(TableHeadingLine(conditions, dateText));
        json.Key("note");
        json.String(kDeckComparisonTakeNote);
        json.Key("conditions");
        WriteStrings(json, m_comparisonConditions);
        json.Key("headings");
        json.StartArray();
        for (const ColumnHeading &heading : DeckComparisonHeadings())
            WriteStrings(json, {heading.top, heading.bottom});
        json.EndArray();
        json.Key("rows");
        json.StartArray();
        for (const DeckComparisonRow &row : m_comparisonRows) {
            json.StartArray();
            for (const ComparisonCell &cell : DeckComparisonCells(DeckComparisonTexts(row))) {
                json.StartObject();
                json.Key("text");
                json.String(cell.text);
                json.Key("failing");
                json.Bool(cell.failing);
                json.EndObject();
            }
            json.EndArray();
        }
        json.EndArray();
        json.Key("marked");
        json.Int(RowHoldingDeck(m_comparisonRows, conditions));
        json.EndObject();
        return Finished(json);
    }

    // A comparison row taken into the inputs, with its least shoring where the case's does
    // not suffice; the form's reaction and the note that says so.
    std::string TakeComparisonRow(int row) {
        const DeckComparisonRow &taken = m_comparisonRows.at(static_cast<std::size_t>(row));
        const FormReaction reaction = m_form.TakeDeck(TakenFromComparison(taken));
        JsonWriter json;
        json.StartObject();
        WriteReaction(json, reaction);
        json.Key("note");
        json.String(ComparisonTakeNote(taken));
        json.EndObject();
        return Finished(json);
    }

    // "CSV出力" of the comparison.
    emscripten::val ComparisonCsvBytes() const {
        return BytesOf(DeckComparisonCsv(m_comparisonRows, m_comparisonCase, TodayCsvDate()));
    }

private:
    // Whether the sheet the page shows is the one of the case the form shows now.
    bool SheetCurrent() const { return m_calculated && m_form.SheetCurrent(); }
    void DropSheet() {
        m_form.DropSheet();
        m_calculated.reset();
    }

    // The form's case with the print settings the page holds.
    DesignCase Record() const {
        DesignCase record = m_form.ReadCase();
        record.projectTitle = m_print.projectTitle;
        record.pageText = m_print.pageText;
        record.pageNumberPos = m_print.pageNumberPos;
        return record;
    }

    InputForm m_form;
    PrintSettings m_print;
    std::map<InputField, int> m_arrowPositions;
    std::optional<DesignCase> m_calculated;
    DesignCase m_spanConditions;
    std::vector<SpanTableRow> m_spanRows;
    std::vector<DeckComparisonRow> m_comparisonRows;
    DesignCase m_comparisonCase;
    std::vector<std::string> m_comparisonConditions;
    std::string m_openedName;
};

EMSCRIPTEN_BINDINGS(korvane_page) {
    emscripten::class_<PageForm>("PageForm")
        .constructor<>()
        .function("state", &PageForm::State)
        .function("chooseFamily", &PageForm::ChooseFamily)
        .function("chooseModel", &PageForm::ChooseModel)
        .function("chooseThickness", &PageForm::ChooseThickness)
        .function("chooseCoating", &PageForm::ChooseCoating)
        .function("chooseShoring", &PageForm::ChooseShoring)
        .function("chooseAlphaClass", &PageForm::ChooseAlphaClass)
        .function("chooseConcreteKind", &PageForm::ChooseConcreteKind)
        .function("chooseOtherWorkLoad", &PageForm::ChooseOtherWorkLoad)
        .function("setText", &PageForm::SetText)
        .function("leaveField", &PageForm::LeaveField)
        .function("stepArrows", &PageForm::StepArrows)
        .class_function("typedText", &PageForm::TypedText)
        .function("confirmPrintSettings", &PageForm::ConfirmPrintSettings)
        .function("keepPageNumberPosition", &PageForm::KeepPageNumberPosition)
        .function("calculate", &PageForm::Calculate)
        .function("printPage", &PageForm::PrintPage)
        .function("open", &PageForm::Open)
        .function("saveBytes", &PageForm::SaveBytes)
        .function("proposedSaveName", &PageForm::ProposedSaveName)
        .function("spanTable", &PageForm::SpanTable)
        .function("takeSpanTableCell", &PageForm::TakeSpanTableCell)
        .function("spanTableCsv", &PageForm::SpanTableCsvBytes)
        .function("comparison", &PageForm::Comparison)
        .function("takeComparisonRow", &PageForm::TakeComparisonRow)
        .function("comparisonCsv", &PageForm::ComparisonCsvBytes);
}

} // namespace korvane

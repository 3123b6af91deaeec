// The page's calculation book, exported to JavaScript with embind: the files the user chose
// (their bytes, or why the browser could not read them), each taken through the reader, the
// form and the calculation once as it is added; the summary rows, the CSV file and the
// drawing steps of every page of the book made from them, as korvane-calc --book makes them.
#include "PageBindings.h"
#include "core/CalculationBook.h"
#include "core/DeckComparisonText.h"
#include "sheet/BookPages.h"
#include "sheet/BookSummary.h"
#include "sheet/JsonWriter.h"
#include "sheet/SheetFontMeasure.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

namespace {

const char *OutcomeName(BookCaseOutcome outcome) {
    switch (outcome) {
    case BookCaseOutcome::calculated:
        return "calculated";
    case BookCaseOutcome::refused:
        return "refused";
    case BookCaseOutcome::unreadable:
        break;
    }
    return "unreadable";
}

} // namespace

class PageBook {
public:
    // A file the browser read: its name and bytes, calculated now.
    void Add(const std::string &name, const std::string &bytes) {
        Keep(BookFile{name, bytes, std::nullopt}, m_files.size());
    }
    // A file the browser could not read, with the reader's message naming it.
    void AddUnreadable(const std::string &name, const std::string &message) {
        Keep(BookFile{name, {}, message}, m_files.size());
    }
    // The file at `index` read again when the book is made: its bytes now, or why it is gone.
    void Reread(int index, const std::string &bytes) {
        Replace(index, BookFile{At(index).name, bytes, std::nullopt});
    }
    void RereadFailed(int index, const std::string &message) {
        Replace(index, BookFile{At(index).name, {}, message});
    }
    void Remove(int index) {
        const auto at = static_cast<std::size_t>(index);
        if (at >= m_files.size())
            return;
        m_files.erase(m_files.begin() + index);
        m_cases.erase(m_cases.begin() + index);
    }
    // Moves the file at `index` one place up (-1) or down (+1).
    void Move(int index, int direction) {
        const int other = index + direction;
        if (index < 0 || other < 0 || index >= Count() || other >= Count())
            return;
        std::swap(m_files[static_cast<std::size_t>(index)],
                  m_files[static_cast<std::size_t>(other)]);
        std::swap(m_cases[static_cast<std::size_t>(index)],
                  m_cases[static_cast<std::size_t>(other)]);
    }
    int Count() const { return static_cast<int>(m_files.size()); }
    std::string FileName(int index) const { return At(index).name; }
    emscripten::val FileBytes(int index) const { return BytesOf(At(index).bytes); }

    // The numbering's problem for the user, or null; the book's title, its counts, the
    // headings and every row's cells with what became of its case.
    std::string Table(int firstPage, const std::string &pattern, const std::string &date) const {
        JsonWriter json;
        json.StartObject();
        json.Key("problem");
        const BookNumbering numbering{firstPage, pattern};
        if (const auto problem = NumberingProblem(numbering)) {
            json.String(*problem);
            json.EndObject();
            return std::string(json.Text());
        }
        json.Null();
        const Book book = Made(numbering, date);
        json.Key("title");
        json.String(book.options.projectTitle);
        json.Key("counts");
        json.String(BookCountsText(CountCases(book.rows)));
        json.Key("headings");
        WriteStrings(json, BookSummaryHeadings());
        json.Key("rows");
        json.StartArray();
        for (const BookSummaryRow &row : book.rows) {
            json.StartObject();
            json.Key("outcome");
            json.String(OutcomeName(row.outcome));
            json.Key("passes");
            json.Bool(row.passes);
            json.Key("cells");
            WriteStrings(json, BookSummaryCells(row, numbering, kShownUtilisationDecimals));
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
        return std::string(json.Text());
    }

    // The summary as a CSV file (UTF-8 with its byte-order mark), as korvane-calc --book-csv.
    emscripten::val Csv(int firstPage, const std::string &pattern, const std::string &date) const {
        return BytesOf(BookSummaryCsv(Made({firstPage, pattern}, date), date));
    }

    // Every page of the book: its drawing steps on an A4 page at 600 dpi (JSON lines each),
    // and the title the PDF file is filed under.
    std::string Pages(int firstPage, const std::string &pattern, const std::string &date) const {
        const Book book = Made({firstPage, pattern}, date);
        JsonWriter json;
        json.StartObject();
        json.Key("title");
        json.String(book.options.projectTitle);
        json.Key("pages");
        json.StartArray();
        for (const BookPage &page : BookPages(book))
            json.String(BookPageDrawLogLines(book, page, SheetFontTextWidth));
        json.EndArray();
        json.EndObject();
        return std::string(json.Text());
    }

private:
    const BookFile &At(int index) const { return m_files.at(static_cast<std::size_t>(index)); }
    void Keep(BookFile file, std::size_t at) {
        m_cases.insert(m_cases.begin() + static_cast<std::ptrdiff_t>(at), CalculateBookCase(file));
        m_files.insert(m_files.begin() + static_cast<std::ptrdiff_t>(at), std::move(file));
    }
    void Replace(int index, BookFile file) {
        const auto at = static_cast<std::size_t>(index);
        m_cases.at(at) = CalculateBookCase(file);
        m_files.at(at) = std::move(file);
    }
    Book Made(const BookNumbering &numbering, const std::string &date) const {
        BookOptions options;
        options.numbering = numbering;
        options.date = date;
        return MakeBook(m_cases, std::move(options));
    }

    std::vector<BookFile> m_files;
    std::vector<BookCase> m_cases;
};

EMSCRIPTEN_BINDINGS(korvane_book) {
    emscripten::class_<PageBook>("PageBook")
        .constructor<>()
        .function("add", &PageBook::Add)
        .function("addUnreadable", &PageBook::AddUnreadable)
        .function("reread", &PageBook::Reread)
        .function("rereadFailed", &PageBook::RereadFailed)
        .function("remove", &PageBook::Remove)
        .function("move", &PageBook::Move)
        .function("count", &PageBook::Count)
        .function("fileName", &PageBook::FileName)
        .function("fileBytes", &PageBook::FileBytes)
        .function("table", &PageBook::Table)
        .function("csv", &PageBook::Csv)
        .function("pages", &PageBook::Pages);
}

} // namespace korvane

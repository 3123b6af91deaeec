#pragma once
// korvane-calc's calculation book (--book OUT.pdf, --book-csv OUT.csv): the cases of the files
// given, one summary row each, written as one PDF file (the summary page(s), then the sheet of
// every calculated case, numbered one after the other) and as the summary's CSV file. Every
// case is also printed as a run without the book prints it (its JSON line, its warnings).

#include "cli/DrawingOptions.h"
#include "core/CalculationBook.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCommandLineParser;

namespace korvane {

class CheckedOutput;

namespace book_option {
constexpr const char *kBook = drawing_option::kBook;
constexpr const char *kBookCsv = "book-csv";
constexpr const char *kFirstPage = "first-page";
constexpr const char *kPageText = "page-text";
// The options that take a value.
constexpr const char *kWithValue[] = {kBook, kBookCsv, kFirstPage, kPageText};
} // namespace book_option

void AddBookOptions(QCommandLineParser &parser);

// What the book options ask for.
struct BookRequest {
    QString pdf;     // empty: no PDF
    std::string csv; // the file's name as bytes; empty: no CSV; "-": standard output
    BookNumbering numbering;
    std::string date;    // the pages' date
    std::string csvDate; // the CSV heading's date
    bool CsvToStandardOutput() const { return csv == "-"; }
};

// The book the parsed options ask for, none when they ask for none. Writes a message on
// standard error and gives `refused` when the options cannot make a book (a numbering that
// cannot be used, book options beside the deck-choice tables, no file).
struct BookRequestOrRefusal {
    std::optional<BookRequest> request;
    bool refused = false;
};
BookRequestOrRefusal BookRequestOf(const QCommandLineParser &parser, bool tablesRequested,
                                   bool filesGiven, const std::string &pageDate,
                                   const std::string &csvDate);

// What the run prints of a case as without the book: its warnings and JSON line, its other
// sheet files. Returns the case's exit status.
using PrintBookCase = std::function<int(const FileCase &fileCase)>;

// Makes the book of `files` (their names as bytes): each case read, printed by `printCase`,
// taken into the book; an unreadable file is reported on standard error and becomes a row
// with its reason. Writes the requested files (a CSV to standard output through `out`, which
// the run checks as a whole); returns the worst exit status (1 for a file not read or not
// written, 2 for a refused case).
int RunBook(const BookRequest &request, const std::vector<std::string> &files,
            const PrintBookCase &printCase, CheckedOutput &out);

} // namespace korvane

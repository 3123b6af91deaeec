#pragma once
// The calculation book as the surfaces hand it out: its cases made into a book (numbered
// summary rows and a heading), the rows as texts (the window's table, the summary page, the
// CSV file), and the summary as a CSV file. The pages themselves are in sheet/BookPages.
//
// Every surface goes the same way: read each file into a BookFile (korvane-calc and the
// desktop window from the disk with ReadBookFile, the browser page from the bytes it was
// given), take each through CalculateBookCase (one at a time, so that a long list can show
// its progress), then MakeBook with the options; the rows, the CSV bytes and the pages all
// come from the book.

#include "core/CalculationBook.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr const char *kBookSummaryTitle = "計算書一覧";
// The rows one summary page holds; the book's page numbers follow from it.
inline constexpr int kBookRowsPerSummaryPage = 24;

struct BookOptions {
    BookNumbering numbering;
    std::string date; // printed on every page, as the sheet's footer prints it
    // The title the summary is headed with and the PDF filed under; empty: the first case's.
    std::string projectTitle;
};

struct Book {
    std::vector<BookCase> cases;      // in the order given; each keeps its case for its sheet
    std::vector<BookSummaryRow> rows; // one per case, the sheets numbered
    BookOptions options;              // the project title filled in
    int summaryPages = 1;
};

// The book of the cases in their order. The numbering must be usable (NumberingProblem).
Book MakeBook(std::vector<BookCase> cases, BookOptions options);

// How many cases were calculated, refused by the pre-check, or could not be read.
struct BookCounts {
    int calculated = 0;
    int failing = 0; // calculated, and some check fails
    int refused = 0;
    int unreadable = 0;
};
BookCounts CountCases(const std::vector<BookSummaryRow> &rows);
// "5 件（計算 3 件、うち不可 1 件／計算せず 2 件）"
std::string BookCountsText(const BookCounts &counts);

// What the verdict column reads: "O.K.", "不可", or "未計算" for a case without a sheet.
inline constexpr const char *kNotCalculatedText = "未計算";
std::string VerdictText(const BookSummaryRow &row);

// The main window's caption of a concrete kind without its padding: "普通", "軽量１種".
std::string ConcreteKindText(int concreteKind);

// The columns of a row, for the window's table and the CSV file: 頁, ファイル, 物件名,
// デッキ, 板厚 (mm), スパン (mm), 支保工, コンクリート, コンクリート厚 (mm), 総荷重 (N/㎡),
// per check its verdict and utilisation (rounded up as the deck comparison rounds them),
// 最大検定比, 判定, 計算しなかった理由. A case without a sheet has only its page (empty),
// file, title, verdict and reason.
std::vector<std::string> BookSummaryHeadings();
std::vector<std::string> BookSummaryCells(const BookSummaryRow &row, const BookNumbering &numbering,
                                          int decimals);

// The summary as a CSV file, as the deck tables' CSV files are laid out: the UTF-8 byte-order
// mark, the heading (the summary's name and `date`, the project title), the counts, an empty
// row, the headings, one row per case; utilisations with four decimals.
std::string BookSummaryCsv(const Book &book, std::string_view date);

} // namespace korvane

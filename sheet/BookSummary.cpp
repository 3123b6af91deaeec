#include "sheet/BookSummary.h"

#include "core/CsvText.h"
#include "core/DeckComparisonText.h"
#include "core/DeckTableText.h"
#include "core/InputCaptions.h"
#include "sheet/SheetContent.h"

#include <algorithm>
#include <utility>

namespace korvane {

namespace {

double LargestUtilisation(const BookSummaryRow &row) {
    double largest = 0;
    for (const CheckUtilisation &check : row.checks)
        if (check.applies)
            largest = std::max(largest, check.utilisation);
    return largest;
}

} // namespace

std::string ConcreteKindText(int concreteKind) {
    const int kind = concreteKind - code::kConcreteNormal;
    if (kind < 0 || kind >= static_cast<int>(caption::kConcreteKinds.size()))
        return "?";
    return CompactCaption(caption::kConcreteKinds[static_cast<std::size_t>(kind)]);
}

Book MakeBook(std::vector<BookCase> cases, BookOptions options) {
    Book book;
    book.rows.reserve(cases.size());
    for (const BookCase &bookCase : cases)
        book.rows.push_back(SummaryRowOf(bookCase));
    book.cases = std::move(cases);
    if (options.projectTitle.empty())
        options.projectTitle = BookProjectTitle(book.rows);
    book.options = std::move(options);
    book.summaryPages = SummaryPageCount(book.rows.size(), kBookRowsPerSummaryPage);
    NumberSheets(book.rows, book.summaryPages, book.options.numbering);
    return book;
}

BookCounts CountCases(const std::vector<BookSummaryRow> &rows) {
    BookCounts counts;
    for (const BookSummaryRow &row : rows) {
        switch (row.outcome) {
        case BookCaseOutcome::calculated:
            ++counts.calculated;
            counts.failing += row.passes ? 0 : 1;
            break;
        case BookCaseOutcome::refused:
            ++counts.refused;
            break;
        case BookCaseOutcome::unreadable:
            ++counts.unreadable;
            break;
        }
    }
    return counts;
}

std::string BookCountsText(const BookCounts &counts) {
    const int all = counts.calculated + counts.refused + counts.unreadable;
    std::string text = std::to_string(all) + " 件（計算 " + std::to_string(counts.calculated) +
                       " 件、うち不可 " + std::to_string(counts.failing) + " 件";
    const int notCalculated = counts.refused + counts.unreadable;
    if (notCalculated > 0)
        text += "／計算せず " + std::to_string(notCalculated) + " 件";
    return text + "）";
}

std::string VerdictText(const BookSummaryRow &row) {
    if (row.outcome != BookCaseOutcome::calculated)
        return kNotCalculatedText;
    return row.passes ? kCheckPassText : kCheckFailText;
}

std::vector<std::string> BookSummaryHeadings() {
    std::vector<std::string> headings{"頁",           "ファイル",     "物件名",
                                      "デッキ",       "板厚 (mm)",    "スパン (mm)",
                                      "支保工",       "コンクリート", "コンクリート厚 (mm)",
                                      "総荷重 (N/㎡)"};
    for (const CheckName check : kChecksInSheetOrder) {
        headings.push_back(std::string(CheckMark(check)) + "判定");
        headings.push_back(std::string(CheckMark(check)) + "検定比");
    }
    headings.insert(headings.end(), {"最大検定比", "判定", "計算しなかった理由"});
    return headings;
}

std::vector<std::string> BookSummaryCells(const BookSummaryRow &row, const BookNumbering &numbering,
                                          int decimals) {
    std::vector<std::string> cells{row.pageNumber ? PageNumberText(numbering, *row.pageNumber)
                                                  : std::string(),
                                   row.fileName, row.projectTitle};
    if (row.outcome != BookCaseOutcome::calculated) {
        cells.resize(BookSummaryHeadings().size() - 2);
        cells.push_back(VerdictText(row));
        cells.push_back(row.reason);
        return cells;
    }
    cells.insert(cells.end(),
                 {row.deckLabel, PlateThicknessText(row.plateThickness), std::to_string(row.span),
                  ShoringCaption(row.shoringCode), ConcreteKindText(row.concreteKind),
                  std::to_string(row.slabThickness), TotalLoadText(row.totalLoad)});
    for (const CheckUtilisation &check : row.checks) {
        CheckCellTexts texts = CheckTextsOf(check, decimals);
        cells.push_back(std::move(texts.verdict));
        cells.push_back(std::move(texts.utilisation));
    }
    cells.push_back(UtilisationText(LargestUtilisation(row), row.passes, decimals));
    cells.push_back(VerdictText(row));
    cells.push_back(row.reason);
    return cells;
}

std::string BookSummaryCsv(const Book &book, std::string_view date) {
    std::string text(kUtf8ByteOrderMark);
    AppendCsvHeading(text, kBookSummaryTitle, book.options.projectTitle, date);
    AppendCsvRow(text, {"ケース：" + BookCountsText(CountCases(book.rows))});
    AppendCsvRow(text, {});
    AppendCsvRow(text, BookSummaryHeadings());
    for (const BookSummaryRow &row : book.rows) {
        std::vector<std::string> cells =
            BookSummaryCells(row, book.options.numbering, kCsvUtilisationDecimals);
        // The page text, file name and title are typed by people: none may start a
        // spreadsheet formula.
        for (const std::size_t typed : {std::size_t{0}, std::size_t{1}, std::size_t{2}})
            cells[typed] = CsvTextField(cells[typed]);
        AppendCsvRow(text, cells);
    }
    return text;
}

} // namespace korvane

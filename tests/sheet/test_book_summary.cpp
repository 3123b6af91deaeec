// The calculation book as texts, CSV file and pages: the summary's cells round as the deck
// comparison rounds, the pages are numbered one after the other, and the summary page keeps
// its texts inside the table.

#include "sheet/BookPages.h"
#include "sheet/BookSummary.h"

#include "core/Catalogue.h"
#include "core/CsvText.h"
#include "core/DataFile.h"
#include "sheet/SheetDrawLog.h"
#include "sheet/SheetFontMeasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

BookCase CaseOf(const std::string &name, const DesignCase &record) {
    std::vector<std::string> lines;
    record.WriteLines(lines);
    return CalculateBookCase({name, DataFileBytes(lines), std::nullopt});
}

BookCase Unreadable(const std::string &name) {
    return CalculateBookCase(
        {name, "", "ファイル \"" + name + "\" を読み込めません。(消えました)"});
}

DesignCase Titled(const std::string &title, int span = 2500, int pageNumberPos = 0) {
    DesignCase record = DefaultDesignCase();
    record.projectTitle = title;
    record.spanLength = span;
    record.pageNumberPos = pageNumberPos;
    return record;
}

BookOptions Options(int firstPage = 1, const std::string &pattern = "－N－") {
    return {{firstPage, pattern}, "2026/12/01", ""};
}

BookSummaryRow CalculatedRow() {
    BookSummaryRow row;
    row.fileName = "a.fdt";
    row.outcome = BookCaseOutcome::calculated;
    row.deckLabel = "PX75LA-10";
    row.plateThickness = 1.0;
    row.span = 2500;
    row.shoringCode = 2;
    row.concreteKind = 5;
    row.slabThickness = 150;
    row.totalLoad = 5494.5;
    row.checks = {{{CheckName::ribBearing, true, true, 0.871},
                   {CheckName::bending, true, false, 0.99999},
                   {CheckName::deflection, true, true, 0.5},
                   {CheckName::maxSpan, false, true, 0}}};
    row.passes = false;
    row.pageNumber = 12;
    return row;
}

TEST(BookSummary, CellsRoundUpAsTheComparisonAndShowTheSheetsFigures) {
    const std::vector<std::string> cells = BookSummaryCells(CalculatedRow(), {1, "P-N"}, 2);
    ASSERT_EQ(cells.size(), BookSummaryHeadings().size());
    const std::vector<std::string> expected = {
        "P-１２",   "a.fdt", "",     "PX75LA-10", "1.0",  "2500", "有り-１本",
        "軽量１種", "150",   "5495", "O.K.",      "0.88", "不可", "1.01",
        "O.K.",     "0.50",  "－",   "－",        "1.01", "不可", ""};
    EXPECT_EQ(cells, expected);
    // The CSV file's four decimals: a failing check still reads above 1.
    EXPECT_EQ(BookSummaryCells(CalculatedRow(), {}, 4)[13], "1.0001");
}

TEST(BookSummary, CaseWithoutASheetHasItsReasonAndNoFigures) {
    const BookSummaryRow row = SummaryRowOf(Unreadable("gone.fdt"));
    const std::vector<std::string> cells = BookSummaryCells(row, {}, 2);
    ASSERT_EQ(cells.size(), BookSummaryHeadings().size());
    EXPECT_EQ(cells[0], "");
    EXPECT_EQ(cells[1], "gone.fdt");
    for (std::size_t i = 3; i + 2 < cells.size(); ++i)
        EXPECT_EQ(cells[i], "") << i;
    EXPECT_EQ(cells[cells.size() - 2], kNotCalculatedText);
    EXPECT_EQ(cells.back(), "ファイル \"gone.fdt\" を読み込めません。(消えました)");
}

TEST(BookSummary, CsvIsHeadedLikeTheDeckTablesAndKeepsTypedTextsFromFormulas) {
    DesignCase refused = Titled("本館");
    refused.otherLoadValue = -5;
    const Book book =
        MakeBook({CaseOf("=a.fdt", Titled("本館")), CaseOf("b.fdt", refused), Unreadable("c.fdt")},
                 Options(3, "-N-"));
    const std::string csv = BookSummaryCsv(book, "2026/12/01");
    ASSERT_TRUE(csv.starts_with(kUtf8ByteOrderMark));
    std::string expectedHead(kUtf8ByteOrderMark);
    AppendCsvRow(expectedHead, {kBookSummaryTitle, "2026/12/01"});
    AppendCsvRow(expectedHead, {"物件名：本館"});
    AppendCsvRow(expectedHead, {"ケース：3 件（計算 1 件、うち不可 1 件／計算せず 2 件）"});
    AppendCsvRow(expectedHead, {});
    AppendCsvRow(expectedHead, BookSummaryHeadings());
    ASSERT_TRUE(csv.starts_with(expectedHead)) << csv;
    const std::string rows = csv.substr(expectedHead.size());
    // The first sheet follows the one summary page; "-" would start a formula, so does "=".
    EXPECT_TRUE(rows.starts_with("'-４-,'=a.fdt,本館,")) << rows;
    EXPECT_NE(rows.find("\r\n,b.fdt,本館,"), std::string::npos) << rows;
    EXPECT_NE(rows.find("未計算,\"ファイル \"\"c.fdt\"\" を読み込めません。"), std::string::npos);
}

TEST(BookSummary, SheetsFollowEverySummaryPageWithConsecutiveNumbers) {
    std::vector<BookCase> cases;
    for (int i = 0; i < kBookRowsPerSummaryPage + 2; ++i)
        cases.push_back(i == 1 ? Unreadable("x.fdt") : CaseOf("c.fdt", Titled("")));
    const Book book = MakeBook(std::move(cases), Options(5));
    ASSERT_EQ(book.summaryPages, 2);
    const std::vector<BookPage> pages = BookPages(book);
    ASSERT_EQ(pages.size(), 2 + book.rows.size() - 1);
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].number, 5 + static_cast<int>(i));
    EXPECT_EQ(pages[1].summaryPage, 1);
    EXPECT_EQ(pages[2].caseIndex, 0u);
    EXPECT_EQ(pages[3].caseIndex, 2u); // the unreadable case has no sheet
    EXPECT_EQ(book.rows[2].pageNumber, 8);
}

TEST(BookSummary, CaseSheetTakesTheBooksPageTextAndANumberOnEveryPage) {
    const DesignCase topRight = Titled("A", 2500, page_number::kTopRight);
    EXPECT_EQ(BookSheetPrintSettings(topRight, {1, "－N－"}, 4).pageNumberPos,
              page_number::kTopRight);
    const PrintSettings none = BookSheetPrintSettings(Titled("A"), {1, "－N－"}, 4);
    EXPECT_EQ(none.pageNumberPos, page_number::kBottomCentre);
    EXPECT_EQ(none.pageText, "－４－");
    EXPECT_EQ(none.projectTitle, "A");

    const Book book = MakeBook({CaseOf("a.fdt", Titled("本館 ３階"))}, Options(7));
    const BookPage sheetPage = BookPages(book).at(1);
    RecordingCanvas canvas(kPdfResolution, A4WidthAt(kPdfResolution), kPdfResolution,
                           SheetFontTextWidth);
    DrawBookPage(canvas, book, sheetPage);
    EXPECT_TRUE(canvas.FindText("－８－"));
    EXPECT_TRUE(canvas.FindText("物件名：本館 ３階"));
}

// Every text of the summary page stands inside the table's width and inside the page, long
// names and reasons cut with "…" (the file's name keeps its end); each row shows its page.
TEST(BookSummary, SummaryPageKeepsEveryTextInsideTheTable) {
    const std::string longName =
        "/very/long/folder/建物Ａ/３階/床スラブ_S1_通り芯X3-X4_Y2-Y3_ケース12.fdt";
    DesignCase refused = Titled("");
    refused.spanLength = 100;
    const Book book =
        MakeBook({CaseOf(longName, Titled(std::string(60, 'W'))), CaseOf("b.fdt", refused),
                  Unreadable("/missing/folder/with/a/very/long/name/and/more/names/c.fdt")},
                 Options(1));
    RecordingCanvas canvas(kPdfResolution, A4WidthAt(kPdfResolution), kPdfResolution,
                           SheetFontTextWidth);
    DrawBookPage(canvas, book, BookPages(book).front());

    const int dpi = kPdfResolution;
    const auto px = [&](double mm) { return static_cast<int>(mm * dpi / 25.4); };
    int texts = 0;
    for (const CanvasOp &op : canvas.Ops()) {
        if (op.op != "text")
            continue;
        ++texts;
        const int width = SheetFontTextWidth(op.text, FontPixelSize(op.size, dpi));
        EXPECT_GE(op.x, px(15) - 1) << op.text;
        EXPECT_LE(op.x + width, px(195) + 1) << op.text;
        EXPECT_LT(op.y, px(285)) << op.text;
    }
    EXPECT_GT(texts, 20);
    EXPECT_TRUE(canvas.FindText(kBookSummaryTitle));
    EXPECT_TRUE(canvas.FindText("2026/12/01"));
    EXPECT_TRUE(canvas.FindText("－１－")); // the summary's own page number
    EXPECT_TRUE(canvas.FindText("－２－")); // the first case's page, in its row
    bool nameCutAtItsStart = false;
    for (const CanvasOp &op : canvas.Ops())
        nameCutAtItsStart |= op.text.starts_with("…") && op.text.ends_with("ケース12.fdt");
    EXPECT_TRUE(nameCutAtItsStart);
}

} // namespace
} // namespace korvane

// The calculation book's cases and summary rows (each case taken as the window takes its
// file), and the page numbering of the book.

#include "core/CalculationBook.h"

#include "core/Catalogue.h"
#include "core/DataFile.h"
#include "core/DeckComparison.h"
#include "core/PreCheck.h"
#include "tests/RowPrinting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

std::string FileBytes(const DesignCase &record) {
    std::vector<std::string> lines;
    record.WriteLines(lines);
    return DataFileBytes(lines);
}

DesignCase Changed(const std::function<void(DesignCase &)> &change) {
    DesignCase record = DefaultDesignCase();
    change(record);
    return record;
}

struct BookCaseRow {
    std::string name;
    BookFile file;
    BookCaseOutcome outcome;
    std::string reasonHolds; // a part of the reason; empty for a calculated case
};

void PrintTo(const BookCaseRow &row, std::ostream *os) {
    PrintRow(os, "name", row.name, "file", row.file.name, "reasonHolds", row.reasonHolds);
}

BookFile Saved(const std::string &name, const DesignCase &record) {
    return {name, FileBytes(record), std::nullopt};
}

const BookCaseRow kBookCaseRows[] = {
    {"defaultCase", Saved("default.fdt", DefaultDesignCase()), BookCaseOutcome::calculated, ""},
    {"failingCase", Saved("fails.fdt", Changed([](DesignCase &r) { r.spanLength = 4900; })),
     BookCaseOutcome::calculated, ""},
    {"negativeOtherLoad",
     Saved("negative.fdt", Changed([](DesignCase &r) { r.otherLoadValue = -10; })),
     BookCaseOutcome::refused, "その他荷重"},
    {"spanBelowRange", Saved("short.fdt", Changed([](DesignCase &r) { r.spanLength = 500; })),
     BookCaseOutcome::refused, "スパン"},
    {"readFailure",
     {"gone.fdt", "", "ファイル \"gone.fdt\" を読み込めません。(消えました)"},
     BookCaseOutcome::unreadable,
     "消えました"},
    {"unitWeightNotANumber",
     {"broken.fdt", "korvane 3.6\r\n1\r\n0\r\n5\r\n0\r\nabc\r\n", std::nullopt},
     BookCaseOutcome::unreadable,
     "broken.fdt"},
};

class BookCases : public testing::TestWithParam<BookCaseRow> {};

TEST_P(BookCases, GiveTheirOutcomeAndReason) {
    const BookCaseRow &row = GetParam();
    const BookCase bookCase = CalculateBookCase(row.file);
    EXPECT_EQ(bookCase.fileName, row.file.name);
    EXPECT_EQ(bookCase.outcome, row.outcome);
    if (row.reasonHolds.empty())
        EXPECT_EQ(bookCase.reason, "");
    else
        EXPECT_NE(bookCase.reason.find(row.reasonHolds), std::string::npos) << bookCase.reason;

    const BookSummaryRow summary = SummaryRowOf(bookCase);
    EXPECT_EQ(summary.outcome, row.outcome);
    EXPECT_EQ(summary.reason, bookCase.reason);
    EXPECT_FALSE(summary.pageNumber);
    if (row.outcome != BookCaseOutcome::calculated) {
        EXPECT_EQ(summary.deckLabel, "");
        return;
    }
    // The figures are those of the deck comparison's row for the case's own deck: the book
    // and the comparison never tell the engineer two stories about one case.
    const DesignCase &record = bookCase.fileCase->record;
    const std::vector<DeckComparisonRow> compared = CompareDecks(record);
    const int own = RowHoldingDeck(compared, record);
    ASSERT_GE(own, 0);
    const DeckComparisonRow &deckRow = compared[static_cast<std::size_t>(own)];
    EXPECT_EQ(summary.deckLabel, deckRow.deckLabel);
    EXPECT_EQ(summary.passes, deckRow.passes);
    for (std::size_t i = 0; i < summary.checks.size(); ++i) {
        EXPECT_EQ(summary.checks[i].applies, deckRow.checks[i].applies) << i;
        EXPECT_EQ(summary.checks[i].passes, deckRow.checks[i].passes) << i;
        EXPECT_DOUBLE_EQ(summary.checks[i].utilisation, deckRow.checks[i].utilisation) << i;
    }
    EXPECT_EQ(summary.span, record.spanLength);
    EXPECT_EQ(summary.totalLoad, bookCase.fileCase->result.calculation.totalLoad);
}

INSTANTIATE_TEST_SUITE_P(CalculationBook, BookCases, testing::ValuesIn(kBookCaseRows),
                         [](const auto &info) { return info.param.name; });

TEST(CalculationBook, FailingCaseFailsWithAUtilisationAboveOne) {
    const BookSummaryRow row = SummaryRowOf(
        CalculateBookCase(Saved("fails.fdt", Changed([](DesignCase &r) { r.spanLength = 4900; }))));
    ASSERT_EQ(row.outcome, BookCaseOutcome::calculated);
    EXPECT_FALSE(row.passes);
    bool someCheckFails = false;
    for (const CheckUtilisation &check : row.checks)
        if (check.applies && !check.passes) {
            someCheckFails = true;
            EXPECT_GT(check.utilisation, 1.0);
        }
    EXPECT_TRUE(someCheckFails);
}

// The row shows the case the window calculates, not the file's own figures: a work load of
// five digits reads as its first four in the window's field.
TEST(CalculationBook, RowIsTheWindowsReadingOfTheFile) {
    const DesignCase file = Changed([](DesignCase &r) {
        r.workLoadValue = 12000;
        r.projectTitle = "　本館 ３階　";
    });
    const BookCase bookCase = CalculateBookCase(Saved("a.fdt", file));
    ASSERT_EQ(bookCase.outcome, BookCaseOutcome::calculated);
    EXPECT_EQ(bookCase.fileCase->record.workLoadValue, 1200);
    const BookSummaryRow row = SummaryRowOf(bookCase);
    EXPECT_EQ(row.totalLoad, CalculateCase(bookCase.fileCase->record).calculation.totalLoad);
    EXPECT_NE(row.totalLoad, CalculateCase(file).calculation.totalLoad);
    EXPECT_EQ(row.projectTitle, "本館 ３階");
}

TEST(CalculationBook, RefusedRowKeepsItsTitleAndPlaceholderTitleIsNone) {
    const BookSummaryRow refused =
        SummaryRowOf(CalculateBookCase(Saved("r.fdt", Changed([](DesignCase &r) {
                                                 r.otherLoadValue = -1;
                                                 r.projectTitle = "別館";
                                             }))));
    EXPECT_EQ(refused.projectTitle, "別館");
    const BookSummaryRow untitled = SummaryRowOf(CalculateBookCase(
        Saved("u.fdt", Changed([](DesignCase &r) { r.projectTitle = kTitlePlaceholder; }))));
    EXPECT_EQ(untitled.projectTitle, "");
}

TEST(CalculationBook, ReadBookFileGivesAMissingFileOrAFolderAsAFailure) {
    const BookFile missing = ReadBookFile("/nonexistent/korvane/x.fdt");
    ASSERT_TRUE(missing.readFailure);
    EXPECT_NE(missing.readFailure->find("x.fdt"), std::string::npos);
    const std::string folder = std::filesystem::temp_directory_path().string();
    EXPECT_TRUE(ReadBookFile(folder).readFailure);
}

struct PageTextRow {
    std::string pattern;
    int page;
    std::string text;
};

void PrintTo(const PageTextRow &row, std::ostream *os) {
    PrintRow(os, "pattern", row.pattern, "page", row.page, "text", row.text);
}

class PageTexts : public testing::TestWithParam<PageTextRow> {};

TEST_P(PageTexts, PutTheNumberInFullWidthDigitsAtTheLastPlaceholder) {
    const PageTextRow &row = GetParam();
    EXPECT_EQ(PageNumberText({1, row.pattern}, row.page), row.text);
}

INSTANTIATE_TEST_SUITE_P(CalculationBook, PageTexts,
                         testing::Values(PageTextRow{"－N－", 1, "－１－"},
                                         PageTextRow{"－N－", 120, "－１２０－"},
                                         PageTextRow{"No.N", 7, "No.７"},
                                         PageTextRow{"Ｓ－Ｎ", 10, "Ｓ－１０"},
                                         PageTextRow{"N", 99999, "９９９９９"}));

TEST(CalculationBook, NumberingProblems) {
    EXPECT_FALSE(NumberingProblem({}));
    EXPECT_FALSE(NumberingProblem({kLargestFirstPage, "N"}));
    EXPECT_TRUE(NumberingProblem({0, "－N－"}));
    EXPECT_TRUE(NumberingProblem({kLargestFirstPage + 1, "－N－"}));
    EXPECT_TRUE(NumberingProblem({1, "－１－"}));
    EXPECT_TRUE(NumberingProblem({1, ""}));
    EXPECT_TRUE(NumberingProblem({1, "N\xFF"}));
}

TEST(CalculationBook, SheetsFollowTheSummaryPagesAndSkipCasesWithoutASheet) {
    EXPECT_EQ(SummaryPageCount(0, 30), 1);
    EXPECT_EQ(SummaryPageCount(30, 30), 1);
    EXPECT_EQ(SummaryPageCount(31, 30), 2);

    using O = BookCaseOutcome;
    std::vector<BookSummaryRow> rows(5);
    const O outcomes[] = {O::calculated, O::refused, O::calculated, O::unreadable, O::calculated};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].outcome = outcomes[i];
    NumberSheets(rows, 2, {5, "－N－"});
    EXPECT_EQ(rows[0].pageNumber, 7);
    EXPECT_EQ(rows[1].pageNumber, std::nullopt);
    EXPECT_EQ(rows[2].pageNumber, 8);
    EXPECT_EQ(rows[3].pageNumber, std::nullopt);
    EXPECT_EQ(rows[4].pageNumber, 9);
}

TEST(CalculationBook, ProjectTitleIsTheFirstCaseWithOne) {
    std::vector<BookSummaryRow> rows(3);
    EXPECT_EQ(BookProjectTitle(rows), "");
    rows[1].projectTitle = "本館";
    rows[2].projectTitle = "別館";
    EXPECT_EQ(BookProjectTitle(rows), "本館");
}

} // namespace
} // namespace korvane

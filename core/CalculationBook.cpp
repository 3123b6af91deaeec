#include "core/CalculationBook.h"

#include "core/Errors.h"
#include "core/FileReading.h"
#include "core/PrintSettings.h"

#include <new>

namespace korvane {

namespace {

constexpr std::string_view kPlaceholders[] = {"N", "Ｎ"};
constexpr const char *kFullWidthDigits[] = {"０", "１", "２", "３", "４",
                                            "５", "６", "７", "８", "９"};

// Where the page number goes: the last placeholder of the pattern.
struct PlaceholderAt {
    std::size_t position = std::string::npos;
    std::size_t length = 0;
};

PlaceholderAt LastPlaceholder(std::string_view pattern) {
    PlaceholderAt found;
    for (const std::string_view placeholder : kPlaceholders) {
        const std::size_t at = pattern.rfind(placeholder);
        if (at != std::string_view::npos &&
            (found.position == std::string::npos || at > found.position))
            found = {at, placeholder.size()};
    }
    return found;
}

std::string FullWidthNumber(int number) {
    std::string text;
    for (const char digit : std::to_string(number))
        text += digit == '-' ? "－" : kFullWidthDigits[digit - '0'];
    return text;
}

} // namespace

BookFile ReadBookFile(const std::string &path) {
    BookFile file;
    file.name = DisplayPath(path);
    try {
        file.bytes = ReadSmallRegularFile(path);
    } catch (const std::bad_alloc &) {
        file.readFailure = UnreadableFileMessage(path, kOutOfMemoryText);
    } catch (const std::exception &error) {
        file.readFailure = error.what();
    }
    return file;
}

BookCase CalculateBookCase(const BookFile &file) {
    BookCase bookCase;
    bookCase.fileName = file.name;
    if (file.readFailure) {
        bookCase.reason = *file.readFailure;
        return bookCase;
    }
    try {
        bookCase.fileCase = CalculateFileBytes(file.name, file.bytes);
    } catch (const std::bad_alloc &) {
        bookCase.reason = UnreadableFileMessage(file.name, kOutOfMemoryText);
        return bookCase;
    } catch (const std::exception &error) {
        // A unit-weight line that does not read keeps the open command from opening the file.
        bookCase.reason = error.what();
        return bookCase;
    }
    if (const auto &refusal = bookCase.fileCase->refusal) {
        bookCase.outcome = BookCaseOutcome::refused;
        bookCase.reason = refusal->message;
    } else {
        bookCase.outcome = BookCaseOutcome::calculated;
    }
    return bookCase;
}

BookSummaryRow SummaryRowOf(const BookCase &bookCase) {
    BookSummaryRow row;
    row.fileName = bookCase.fileName;
    row.outcome = bookCase.outcome;
    row.reason = bookCase.reason;
    if (!bookCase.fileCase)
        return row;
    const FileCase &fileCase = *bookCase.fileCase;
    row.projectTitle = ShownProjectTitle(fileCase.record.projectTitle);
    if (bookCase.outcome != BookCaseOutcome::calculated)
        return row;
    const CalculationResult &calculation = fileCase.result.calculation;
    row.deckLabel = std::string(calculation.deckLabel);
    row.plateThickness = calculation.plateThickness;
    row.span = fileCase.record.spanLength;
    row.shoringCode = fileCase.record.shoringCode;
    row.concreteKind = fileCase.record.concreteKind;
    row.slabThickness = fileCase.record.slabThickness;
    row.totalLoad = calculation.totalLoad;
    row.checks = UtilisationsOf(fileCase.result);
    row.passes = EveryCheckPasses(fileCase.result.verdicts);
    return row;
}

std::optional<std::string> NumberingProblem(const BookNumbering &numbering) {
    if (numbering.firstPage < 1 || numbering.firstPage > kLargestFirstPage)
        return "最初のページ番号は 1 から " + std::to_string(kLargestFirstPage) +
               " までの整数で指定して下さい。";
    if (!IsValidUtf8(numbering.pattern))
        return "ページ番号の書式に読めない文字があります。";
    if (LastPlaceholder(numbering.pattern).position == std::string::npos)
        return "ページ番号の書式には、番号を入れる位置に N を書いて下さい。(例：－N－)";
    return std::nullopt;
}

std::string PageNumberText(const BookNumbering &numbering, int pageNumber) {
    const PlaceholderAt at = LastPlaceholder(numbering.pattern);
    if (at.position == std::string::npos)
        return numbering.pattern;
    std::string text = numbering.pattern;
    text.replace(at.position, at.length, FullWidthNumber(pageNumber));
    return text;
}

int SummaryPageCount(std::size_t rows, int rowsPerPage) {
    const std::size_t perPage = rowsPerPage > 0 ? static_cast<std::size_t>(rowsPerPage) : 1;
    return rows == 0 ? 1 : static_cast<int>((rows + perPage - 1) / perPage);
}

void NumberSheets(std::vector<BookSummaryRow> &rows, int summaryPages,
                  const BookNumbering &numbering) {
    int next = numbering.firstPage + summaryPages;
    for (BookSummaryRow &row : rows)
        row.pageNumber =
            row.outcome == BookCaseOutcome::calculated ? std::optional(next++) : std::nullopt;
}

std::string BookProjectTitle(const std::vector<BookSummaryRow> &rows) {
    for (const BookSummaryRow &row : rows)
        if (!row.projectTitle.empty())
            return row.projectTitle;
    return {};
}

} // namespace korvane

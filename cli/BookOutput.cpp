#include "cli/BookOutput.h"

#include "cli/ExitStatus.h"
#include "cli/RunOutput.h"
#include "core/FileWriting.h"
#include "sheet/BookSummary.h"
#ifdef KORVANE_CALC_DRAWS
#include "sheet/qt/BookPdf.h"
#endif

#include <QCommandLineParser>
#include <QFile>

#include <iostream>
#include <utility>

namespace korvane {

namespace {

std::string Typed(const char *name) {
    return std::string("--") + name;
}

bool Refuse(const std::string &message) {
    std::cerr << "korvane-calc: " << message << '\n';
    return true;
}

// The numbering the options give; false (with the message told) when it cannot be used.
bool ReadNumbering(const QCommandLineParser &parser, BookNumbering &numbering) {
    using namespace book_option;
    if (parser.isSet(kFirstPage)) {
        bool whole = false;
        numbering.firstPage = parser.value(kFirstPage).trimmed().toInt(&whole);
        if (!whole) {
            Refuse(Typed(kFirstPage) + " には整数を指定して下さい。");
            return false;
        }
    }
    if (parser.isSet(kPageText))
        numbering.pattern = parser.value(kPageText).toStdString();
    if (const auto problem = NumberingProblem(numbering)) {
        Refuse(*problem);
        return false;
    }
    return true;
}

#ifdef KORVANE_CALC_DRAWS
bool WritePdf(const BookRequest &request, const Book &book) {
    std::string error;
    if (WriteBookPdf(request.pdf, book, error))
        return true;
    Refuse(error);
    return false;
}
#else
// The text part never gets --book: korvane-calc hands every run with it to the drawing part.
bool WritePdf(const BookRequest &, const Book &) {
    Refuse(Typed(book_option::kBook) + " は描画部分 (korvane-calc-draw) で実行します。");
    return false;
}
#endif

bool WriteCsv(const BookRequest &request, const Book &book, CheckedOutput &out) {
    const std::string csv = BookSummaryCsv(book, request.csvDate);
    if (request.CsvToStandardOutput()) {
        out.Write(csv); // the run checks standard output as a whole
        return true;
    }
    try {
        ReplaceFileContents(request.csv, csv);
    } catch (const std::exception &error) {
        Refuse(error.what());
        return false;
    }
    return true;
}

} // namespace

void AddBookOptions(QCommandLineParser &parser) {
    using namespace book_option;
    parser.addOption({kBook,
                      "計算書一括: 一覧のページと、計算できたデータごとの印刷の計算書を、通し番号の"
                      "ページで一つの PDF (PDF/A-1b) に書き出します。",
                      "OUT.pdf"});
    parser.addOption({kBookCsv,
                      "計算書一括の一覧を CSV (UTF-8, BOM 付き) で書き出します。"
                      "- なら標準出力へ (JSON は出しません)。",
                      "OUT.csv"});
    parser.addOption({kFirstPage, "計算書一括の最初のページ番号 (既定: 1)。", "N"});
    parser.addOption({kPageText,
                      "計算書一括のページ番号の書式。最後の N を全角数字の番号にします "
                      "(既定: －N－)。",
                      "PATTERN"});
}

BookRequestOrRefusal BookRequestOf(const QCommandLineParser &parser, bool tablesRequested,
                                   bool filesGiven, const std::string &pageDate,
                                   const std::string &csvDate) {
    using namespace book_option;
    const bool book = parser.isSet(kBook) || parser.isSet(kBookCsv);
    if (!book) {
        for (const char *name : {kFirstPage, kPageText})
            if (parser.isSet(name))
                return {std::nullopt, Refuse(Typed(name) + " は " + Typed(kBook) + " か " +
                                             Typed(kBookCsv) + " と使います。")};
        return {};
    }
    if (tablesRequested)
        return {std::nullopt, Refuse("計算書一括は最大スパン表・デッキ比較と同時には出せません。")};
    if (!filesGiven)
        return {std::nullopt, Refuse("計算書一括にはデータファイルを指定して下さい。")};
    BookRequest request;
    if (!ReadNumbering(parser, request.numbering))
        return {std::nullopt, true};
    request.pdf = parser.value(kBook);
    request.csv = QFile::encodeName(parser.value(kBookCsv)).toStdString();
    request.date = pageDate;
    request.csvDate = csvDate;
    return {std::move(request), false};
}

int RunBook(const BookRequest &request, const std::vector<std::string> &files,
            const PrintBookCase &printCase, CheckedOutput &out) {
    int status = kExitCalculated;
    std::vector<BookCase> cases;
    cases.reserve(files.size());
    for (const std::string &path : files) {
        BookCase bookCase = CalculateBookCase(ReadBookFile(path));
        if (bookCase.fileCase) {
            status = WorseExitStatus(status, printCase(*bookCase.fileCase));
        } else {
            // A file not read (gone since it was listed, a folder, too large) is told as a
            // run without the book tells it, and stays in the book as a row with its reason.
            out.Flush();
            Refuse(bookCase.reason);
            status = WorseExitStatus(status, kExitUnreadable);
        }
        cases.push_back(std::move(bookCase));
    }
    BookOptions options;
    options.numbering = request.numbering;
    options.date = request.date;
    const Book book = MakeBook(std::move(cases), std::move(options));
    if (!request.pdf.isEmpty() && !WritePdf(request, book))
        status = WorseExitStatus(status, kExitUnreadable);
    if (!request.csv.empty() && !WriteCsv(request, book, out))
        status = WorseExitStatus(status, kExitUnreadable);
    return status;
}

} // namespace korvane

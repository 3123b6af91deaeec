// korvane-calc's calculation book (--book, --book-csv): its summary rows agree with the
// single-case JSON of every saved case, its PDF holds the summary and each calculated case's
// sheet numbered one after the other, and bad files and options are told, never a stop.

#include "tests/JsonTestSupport.h"
#include "tests/PdfTestSupport.h"
#include "tests/cli/CalcRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using korvane::test::RunCalc;
namespace fs = std::filesystem;

constexpr const char *kDate = "--date 2026/12/01";

std::vector<std::string> SavedCases() {
    std::vector<std::string> files;
    for (const auto &entry : fs::directory_iterator(KORVANE_GOLDEN_CASES))
        if (entry.path().extension() == ".fdt")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// A page number as the book writes it, in full-width digits.
std::string FullWidth(int number) {
    static const char *const digits[] = {"０", "１", "２", "３", "４",
                                         "５", "６", "７", "８", "９"};
    std::string text;
    for (const char digit : std::to_string(number))
        text += digits[digit - '0'];
    return text;
}

std::string Joined(const std::vector<std::string> &files) {
    std::string text;
    for (const std::string &file : files)
        text += " '" + file + "'";
    return text;
}

// The rows of a CSV file: fields split at commas outside quotes, rows at CR LF.
std::vector<std::vector<std::string>> CsvRows(const std::string &text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    rows.pop_back(); // after the last line end
    return rows;
}

class CalcBook : public testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("korvane_calc_book_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Path(const char *name) const { return (m_dir / name).string(); }
    fs::path m_dir;
};

// The utilisation the JSON's figures give for a check, unrounded.
double Utilisation(const rapidjson::Value &result, const rapidjson::Value &check) {
    const std::string name = check["name"].GetString();
    if (name == "ribBearing")
        return result["ribBearingLoad"].GetDouble() / result["ribBearingAllow"].GetDouble();
    if (name == "bending")
        return check["stress"].GetDouble() / result["fbAllow"].GetDouble();
    if (name == "deflection")
        return result["deflection"].GetDouble() / result["deflectionLimit"].GetDouble();
    return result["effectiveSpan"].GetDouble() * 10 / result["maxSpan"].GetDouble();
}

// Every saved case's row says what its own JSON says: the deck, span, concrete, total load,
// each verdict, each utilisation rounded up to four decimals (never at or below 1 for a
// failing check), or the pre-check's message for a refused case.
TEST_F(CalcBook, SummaryRowsAgreeWithTheSingleCaseJsonOfEverySavedCase) {
    const std::vector<std::string> files = SavedCases();
    ASSERT_GE(files.size(), 10u);
    const auto book = RunCalc(std::string(kDate) + " --book-csv -" + Joined(files));
    ASSERT_EQ(book.status, 2) << book.err; // one saved case is refused
    const auto rows = CsvRows(book.out);
    ASSERT_EQ(rows.size(), 5 + files.size());
    const std::vector<std::string> &headings = rows[4];
    ASSERT_EQ(headings.size(), 21u);

    int page = 2; // after the one summary page
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        const auto &row = rows[5 + i];
        ASSERT_EQ(row.size(), headings.size());
        const auto single = RunCalc(files[i]);
        const rapidjson::Document json = korvane::test::ParseJson(single.out);
        EXPECT_EQ(row[1], json["file"].GetString());
        if (!json["precheck"].IsNull()) {
            EXPECT_EQ(row[0], "");
            EXPECT_EQ(row[19], "未計算");
            EXPECT_EQ(row[20], json["precheck"]["message"].GetString());
            continue;
        }
        const auto &record = json["record"];
        const auto &result = json["result"];
        EXPECT_EQ(row[0], "－" + FullWidth(page++) + "－");
        EXPECT_EQ(row[3], result["deckLabel"].GetString());
        EXPECT_DOUBLE_EQ(std::stod(row[4]), result["plateThickness"].GetDouble());
        EXPECT_EQ(row[5], std::to_string(record["spanLength"].GetInt()));
        EXPECT_EQ(row[8], std::to_string(record["slabThickness"].GetInt()));
        EXPECT_EQ(std::stoll(row[9]), std::llround(result["totalLoad"].GetDouble()));
        bool passes = true;
        const auto &checks = json["checks"].GetArray();
        for (rapidjson::SizeType c = 0; c < checks.Size(); ++c) {
            const std::string &verdict = row[10 + 2 * c];
            const std::string &figure = row[11 + 2 * c];
            if (!checks[c]["applies"].GetBool()) {
                EXPECT_EQ(verdict, "－");
                EXPECT_EQ(figure, "－");
                continue;
            }
            const bool checkPasses = checks[c]["passes"].GetBool();
            passes &= checkPasses;
            EXPECT_EQ(verdict, checkPasses ? "O.K." : "不可");
            const double u = Utilisation(result, checks[c]);
            const double shown = std::stod(figure);
            EXPECT_GE(shown, u - 1e-12) << headings[11 + 2 * c];
            EXPECT_LT(shown, std::max(u, checkPasses ? 0.0 : 1.0) + 1e-4 + 1e-9)
                << headings[11 + 2 * c];
            if (!checkPasses) {
                EXPECT_GT(shown, 1.0);
            }
        }
        EXPECT_EQ(row[19], passes ? "O.K." : "不可");
        EXPECT_EQ(row[20], "");
    }
}

// The PDF: the summary first, then each calculated case's sheet with the book's page text;
// the JSON lines are the run's without the book; a missing file is told and is a row.
TEST_F(CalcBook, PdfHoldsTheSummaryAndEveryCalculatedSheetNumbered) {
    const std::vector<std::string> files = SavedCases();
    std::vector<std::string> withMissing = files;
    withMissing.insert(withMissing.begin() + 2, Path("vanished.fdt"));
    const std::string pdf = Path("book.pdf");
    const auto book = RunCalc(std::string(kDate) + " --book '" + pdf +
                              "' --first-page 3 --page-text 'No.N'" + Joined(withMissing));
    EXPECT_EQ(book.status, 1);
    EXPECT_NE(book.err.find("vanished.fdt"), std::string::npos) << book.err;
    const auto plain = RunCalc(std::string(kDate) + Joined(files));
    EXPECT_EQ(book.out, plain.out);

    const auto lines = korvane::test::JsonLines(plain.out);
    std::vector<std::string> calculated;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i]["precheck"].IsNull())
            calculated.push_back(files[i]);
    ASSERT_EQ(korvane::test::PdfPageCount(pdf), 1 + static_cast<int>(calculated.size()));
    EXPECT_EQ(korvane::test::ArchivalFaults(pdf), std::vector<std::string>{});

    const std::string summary = korvane::test::PdfText(pdf, 1);
    EXPECT_NE(summary.find("計算書一覧"), std::string::npos) << summary;
    EXPECT_NE(summary.find("2026/12/01"), std::string::npos);
    EXPECT_NE(summary.find("No.３"), std::string::npos); // its own page number
    EXPECT_NE(summary.find("vanished.fdt"), std::string::npos);
    EXPECT_NE(summary.find("読み込めず"), std::string::npos);
    for (std::size_t i = 0; i < calculated.size(); ++i) {
        SCOPED_TRACE(calculated[i]);
        const std::string sheet = korvane::test::PdfText(pdf, 2 + static_cast<int>(i));
        EXPECT_NE(sheet.find("フラットデッキ構造計算"), std::string::npos);
        EXPECT_NE(sheet.find("No." + FullWidth(4 + static_cast<int>(i))), std::string::npos)
            << sheet;
    }
}

TEST_F(CalcBook, CsvFileIsTheCsvOnStandardOutput) {
    const std::vector<std::string> files = SavedCases();
    const std::string csv = Path("book.csv");
    const auto toFile = RunCalc(std::string(kDate) + " --book-csv '" + csv + "'" + Joined(files));
    const auto toOut = RunCalc(std::string(kDate) + " --book-csv -" + Joined(files));
    std::ifstream in(csv, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(written, toOut.out);
    EXPECT_TRUE(written.starts_with("\xEF\xBB\xBF計算書一覧,2026/12/01\r\n"));
    // To a file, the JSON lines stay on standard output.
    EXPECT_EQ(toFile.out, RunCalc(std::string(kDate) + Joined(files)).out);
}

TEST_F(CalcBook, OptionsThatCannotMakeABookAreRefusedAndWriteNothing) {
    const std::string file = SavedCases().front();
    const std::string pdf = Path("book.pdf");
    const struct {
        std::string arguments;
        std::string told;
    } refusals[] = {
        {"--book '" + pdf + "' --page-text '－－' '" + file + "'", "N"},
        {"--book '" + pdf + "' --first-page 0 '" + file + "'", "最初のページ番号"},
        {"--book '" + pdf + "' --first-page x '" + file + "'", "--first-page"},
        {"--book '" + pdf + "'", "データファイル"},
        // A sheet output beside the tables, as --pdf or --png there.
        {"--book '" + pdf + "' --compare '" + file + "'", "--compare には使えません"},
        {"--book-csv - --span-table '" + file + "'", "最大スパン表"},
        {"--first-page 2 '" + file + "'", "--book"},
    };
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.arguments);
        const auto run = RunCalc(refusal.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(refusal.told), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(pdf));
    }
}

TEST_F(CalcBook, UnwritableBookFailsWithAMessageAndLeavesNoFile) {
    const std::string pdf = Path("missing-folder/book.pdf");
    const auto run = RunCalc("--book '" + pdf + "' '" + SavedCases().front() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("book.pdf"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(pdf));
}

} // namespace

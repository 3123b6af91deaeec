// Speed and memory of a calculation book of 500 cases: taking every file through the reader,
// the input form, the pre-check and the calculation; making the book with its CSV file; and
// writing the whole book as one PDF file (the summary pages and 500 sheets). The peak resident
// memory of the process after each stage is reported as a counter (peakRssMiB).

#include "sheet/BookSummary.h"
#include "sheet/qt/BookPdf.h"

#include "core/Catalogue.h"
#include "core/DataFile.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace korvane {
namespace {

constexpr int kBookCases = 500;

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// 500 files of varied spans, shoring and slabs; every twentieth refused, every fiftieth
// unreadable, as a long real list might hold.
std::vector<BookFile> BookFiles() {
    std::vector<BookFile> files;
    for (int i = 0; i < kBookCases; ++i) {
        DesignCase record = DefaultDesignCase();
        record.spanLength = 1500 + (i * 37) % 3000;
        record.shoringCode = 1 + i % 3;
        record.slabThickness = 120 + (i % 8) * 10;
        record.projectTitle = "ベンチマーク棟";
        if (i % 20 == 19)
            record.otherLoadValue = -1;
        std::vector<std::string> lines;
        record.WriteLines(lines);
        const std::string name = "case" + std::to_string(i) + ".fdt";
        if (i % 50 == 49)
            files.push_back({name, "", "ファイル \"" + name + "\" を読み込めません。"});
        else
            files.push_back({name, DataFileBytes(lines), std::nullopt});
    }
    return files;
}

std::vector<BookCase> CalculateAll(const std::vector<BookFile> &files) {
    std::vector<BookCase> cases;
    cases.reserve(files.size());
    for (const BookFile &file : files)
        cases.push_back(CalculateBookCase(file));
    return cases;
}

BookOptions Options() {
    return {{1, "－N－"}, "2026/12/01", ""};
}

void BM_CalculateBookCases(benchmark::State &state) {
    const std::vector<BookFile> files = BookFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateAll(files));
    state.SetItemsProcessed(state.iterations() * kBookCases);
    state.counters["peakRssMiB"] = PeakRssMiB();
}
BENCHMARK(BM_CalculateBookCases)->Unit(benchmark::kMillisecond);

void BM_MakeBookAndCsv(benchmark::State &state) {
    const std::vector<BookCase> cases = CalculateAll(BookFiles());
    for (auto _ : state) {
        const Book book = MakeBook(cases, Options());
        benchmark::DoNotOptimize(BookSummaryCsv(book, "2026/12/01"));
    }
    state.counters["peakRssMiB"] = PeakRssMiB();
}
BENCHMARK(BM_MakeBookAndCsv)->Unit(benchmark::kMillisecond);

void BM_WriteBookPdf(benchmark::State &state) {
    const Book book = MakeBook(CalculateAll(BookFiles()), Options());
    QTemporaryDir dir;
    const QString path = dir.filePath("book.pdf");
    std::string error;
    for (auto _ : state)
        if (!WriteBookPdf(path, book, error))
            state.SkipWithError(error.c_str());
    state.counters["pages"] = static_cast<double>(BookPages(book).size());
    state.counters["peakRssMiB"] = PeakRssMiB();
}
BENCHMARK(BM_WriteBookPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace korvane

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

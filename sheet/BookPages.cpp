#include "sheet/BookPages.h"

#include "core/DeckComparisonText.h"
#include "core/InputCaptions.h"
#include "sheet/DrawSheet.h"
#include "sheet/SheetDrawLog.h"
#include "sheet/SheetFontMeasure.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace korvane {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kCrimson{204, 0, 68}; // a failing figure, as the sheet marks 不可
constexpr Rgb kHeadingFill{225, 228, 234};

// The page, mm: A4 with the margins of the deck tables' page.
constexpr double kLeftMm = 15;
constexpr double kTableWidthMm = 180;
constexpr double kTitleTopMm = 12;
constexpr double kTableTopMm = 36;
constexpr double kRowMm = 8;             // two lines of text
constexpr double kPageNumberTopMm = 277; // where the sheet prints a page number at the foot
constexpr double kCellPaddingMm = 1.2;
constexpr int kTitlePoints = 14;
constexpr int kTextPoints = 10;
constexpr int kCellPoints = 8;
constexpr int kHeadingPoints = 7;

// The columns of the page, left to right. Cells of two lines: the file name over the title,
// the deck over its plate thickness, the span over the shoring, the concrete over its
// thickness, a check's utilisation over its verdict.
enum Column {
    page,
    file,
    deck,
    span,
    concrete,
    load,
    check1,
    check2,
    check3,
    check4,
    verdict,
    kColumns
};
constexpr std::array<double, kColumns> kColumnMm = {15, 38, 20, 15, 19, 13, 11, 11, 11, 15, 12};
static_assert(kColumnMm[0] + kColumnMm[1] + kColumnMm[2] + kColumnMm[3] + kColumnMm[4] +
                  kColumnMm[5] + kColumnMm[6] + kColumnMm[7] + kColumnMm[8] + kColumnMm[9] +
                  kColumnMm[10] ==
              kTableWidthMm);

struct CellLines {
    std::string top;
    std::string bottom;
    bool twoLines = false; // the top line stays up even when the bottom one is empty
};

// Where a cell's text stands in it.
enum class Align { left, centre, right };

// Whether a UTF-8 text can be cut before this byte.
bool IsCharacterStart(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

class SummaryDrawer {
public:
    SummaryDrawer(Canvas &canvas, const Book &book, const BookPage &page)
        : m_c(canvas), m_book(book), m_page(page), m_dpi(canvas.PixelsPerInchY()) {}

    void Draw() {
        m_c.SetFontFace(kSheetFontFace);
        m_c.SetFontColor(kBlack);
        m_c.SetPenColor(kBlack);
        Heading();
        Table();
        PageNumber();
    }

private:
    Canvas &m_c;
    const Book &m_book;
    const BookPage &m_page;
    int m_dpi;
    int m_points = kTextPoints;

    int Px(double mm) const { return static_cast<int>(mm * m_dpi / 25.4); }
    int PixelSize() const { return FontPixelSize(m_points, m_dpi); }
    int Width(std::string_view text) const {
        return SheetFontTextWidth(std::string(text), PixelSize());
    }
    void SetSize(int points) {
        m_points = points;
        m_c.SetFontSize(points);
    }

    // The text cut to `width` pixels with "…" at its end, or at its start for a file's path,
    // whose end names the file.
    std::string Fitted(const std::string &text, int width, bool keepEnd = false) const {
        if (Width(text) <= width)
            return text;
        const std::string mark = "…";
        std::string_view rest = text;
        while (!rest.empty()) {
            // One whole character off: a cut never splits a character's bytes.
            if (keepEnd) {
                do
                    rest.remove_prefix(1);
                while (!rest.empty() && !IsCharacterStart(rest.front()));
            } else {
                do
                    rest.remove_suffix(1);
                while (!rest.empty() && !IsCharacterStart(text[rest.size()]));
            }
            const std::string cut = keepEnd ? mark + std::string(rest) : std::string(rest) + mark;
            if (Width(cut) <= width)
                return cut;
        }
        return {};
    }

    void TextIn(int left, int right, int y, const std::string &text, Align align) {
        const int w = Width(text);
        const int x = align == Align::left     ? left
                      : align == Align::centre ? left + (right - left - w) / 2
                                               : right - w;
        m_c.TextOut(x, y, text);
    }

    void Line(int x1, int y1, int x2, int y2) {
        m_c.MoveTo(x1, y1);
        m_c.LineTo(x2, y2);
    }

    void Heading() {
        const int left = Px(kLeftMm);
        const int right = Px(kLeftMm + kTableWidthMm);
        int y = Px(kTitleTopMm);
        SetSize(kTitlePoints);
        m_c.TextOut(left, y, kBookSummaryTitle);
        SetSize(kTextPoints);
        TextIn(left, right, y + Px(1.2), m_book.options.date, Align::right);
        y += Px(8);
        if (!m_book.options.projectTitle.empty()) {
            m_c.TextOut(left, y, Fitted("物件名：" + m_book.options.projectTitle, right - left));
            y += Px(6);
        }
        SetSize(kCellPoints + 1);
        m_c.TextOut(left, y, "ケース：" + BookCountsText(CountCases(m_book.rows)));
        if (m_book.summaryPages > 1)
            TextIn(left, right, y,
                   "一覧 " + std::to_string(*m_page.summaryPage + 1) + "／" +
                       std::to_string(m_book.summaryPages),
                   Align::right);
    }

    // The column edges in pixels, left to right.
    std::array<int, kColumns + 1> Edges() const {
        std::array<int, kColumns + 1> edges{};
        double mm = kLeftMm;
        for (int c = 0; c < kColumns; ++c) {
            edges[c] = Px(mm);
            mm += kColumnMm[c];
        }
        edges[kColumns] = Px(mm);
        return edges;
    }

    void Table() {
        const auto edges = Edges();
        const int padding = Px(kCellPaddingMm);
        const std::size_t first =
            static_cast<std::size_t>(*m_page.summaryPage) * kBookRowsPerSummaryPage;
        const std::size_t last =
            std::min(m_book.rows.size(), first + std::size_t{kBookRowsPerSummaryPage});
        const int top = Px(kTableTopMm);
        const int rows = static_cast<int>(last - first) + 1;
        const int bottom = top + Px(kRowMm) * rows;

        m_c.FillRect(edges.front(), top, edges.back(), top + Px(kRowMm), kHeadingFill);
        SetSize(kHeadingPoints);
        HeadingRow(edges, top, padding);
        SetSize(kCellPoints);
        for (std::size_t r = first; r < last; ++r)
            Row(m_book.rows[r], edges, top + Px(kRowMm) * static_cast<int>(r - first + 1), padding);

        m_c.SetPenWidth(std::max(1, m_dpi * 2 / 600));
        m_c.SetPenColor(kBlack);
        for (int r = 0; r <= rows; ++r)
            Line(edges.front(), top + Px(kRowMm) * r, edges.back(), top + Px(kRowMm) * r);
        Line(edges.front(), top, edges.front(), bottom);
        Line(edges.back(), top, edges.back(), bottom);
        for (int c = 1; c < kColumns; ++c)
            for (int r = 0; r < rows; ++r)
                if (r == 0 || !SpansChecks(m_book.rows[first + r - 1], c))
                    Line(edges[c], top + Px(kRowMm) * r, edges[c], top + Px(kRowMm) * (r + 1));

        SetSize(kCellPoints);
        m_c.TextOut(edges.front(), bottom + Px(1.5),
                    "検定比：作用値／許容値。切り上げて表示し、不可の検定は 1.00 を超えて示す。");
    }

    // A case without a sheet writes its reason across the columns of the figures.
    static bool SpansChecks(const BookSummaryRow &row, int column) {
        return row.outcome != BookCaseOutcome::calculated && column > deck && column <= check4;
    }

    void Cell(const std::array<int, kColumns + 1> &edges, int column, int y, int padding,
              const CellLines &lines, Align align) {
        const int left = edges[column] + padding;
        const int right = edges[column + 1] - padding;
        const int lineHeight = Px(kRowMm) / 2;
        const int inset = (lineHeight - PixelSize()) / 2 + Px(0.3);
        if (lines.bottom.empty() && !lines.twoLines) {
            TextIn(left, right, y + (Px(kRowMm) - PixelSize()) / 2, Fitted(lines.top, right - left),
                   align);
            return;
        }
        TextIn(left, right, y + inset, Fitted(lines.top, right - left), align);
        TextIn(left, right, y + lineHeight + inset - Px(0.6), Fitted(lines.bottom, right - left),
               align);
    }

    void HeadingRow(const std::array<int, kColumns + 1> &edges, int y, int padding) {
        const CellLines headings[kColumns] = {{"頁", ""},
                                              {"ファイル", "物件名"},
                                              {"デッキ", "板厚 mm"},
                                              {"スパン mm", "支保工"},
                                              {"コンクリート", "厚 mm"},
                                              {"総荷重", "N/㎡"},
                                              {CheckMark(kChecksInSheetOrder[0]), "検定比"},
                                              {CheckMark(kChecksInSheetOrder[1]), "検定比"},
                                              {CheckMark(kChecksInSheetOrder[2]), "検定比"},
                                              {CheckMark(kChecksInSheetOrder[3]), "検定比"},
                                              {"判定", ""}};
        for (int c = 0; c < kColumns; ++c)
            Cell(edges, c, y, padding, headings[c], Align::centre);
    }

    void Row(const BookSummaryRow &row, const std::array<int, kColumns + 1> &edges, int y,
             int padding) {
        const BookNumbering &numbering = m_book.options.numbering;
        Cell(edges, page, y, padding,
             {row.pageNumber ? PageNumberText(numbering, *row.pageNumber) : "", ""}, Align::centre);
        // The file's own name (its folder is in the CSV file), cut at its start when long.
        const int fileWidth = edges[file + 1] - edges[file] - 2 * padding;
        const std::string name = row.fileName.substr(row.fileName.find_last_of("/\\") + 1);
        Cell(edges, file, y, padding, {Fitted(name, fileWidth, true), row.projectTitle, true},
             Align::left);
        if (row.outcome != BookCaseOutcome::calculated) {
            NotCalculated(row, edges, y, padding);
            return;
        }
        Cell(edges, deck, y, padding,
             {row.deckLabel, "t=" + PlateThicknessText(row.plateThickness)}, Align::left);
        Cell(edges, span, y, padding, {std::to_string(row.span), ShoringCaption(row.shoringCode)},
             Align::right);
        Cell(edges, concrete, y, padding,
             {ConcreteKindText(row.concreteKind), std::to_string(row.slabThickness)}, Align::left);
        Cell(edges, load, y, padding, {TotalLoadText(row.totalLoad), ""}, Align::right);
        for (int c = 0; c < 4; ++c) {
            const CheckCellTexts texts =
                CheckTextsOf(row.checks[static_cast<std::size_t>(c)], kShownUtilisationDecimals);
            if (texts.fails)
                m_c.SetFontColor(kCrimson);
            const bool applies = row.checks[static_cast<std::size_t>(c)].applies;
            Cell(edges, check1 + c, y, padding,
                 {texts.utilisation, applies ? texts.verdict : std::string()}, Align::right);
            m_c.SetFontColor(kBlack);
        }
        if (!row.passes)
            m_c.SetFontColor(kCrimson);
        Cell(edges, verdict, y, padding, {VerdictText(row), ""}, Align::centre);
        m_c.SetFontColor(kBlack);
    }

    // The reason across the figures' columns, on two lines at most; 未計算 as the verdict.
    void NotCalculated(const BookSummaryRow &row, const std::array<int, kColumns + 1> &edges, int y,
                       int padding) {
        const int left = edges[deck] + padding;
        const int right = edges[check4 + 1] - padding;
        const std::string reason =
            (row.outcome == BookCaseOutcome::refused ? "計算せず（入力値）：" : "読み込めず：") +
            OneLine(row.reason);
        // The first line takes what fits; the second the rest, cut with "…".
        std::string first = Fitted(reason, right - left);
        std::string second;
        if (first != reason) {
            first = first.substr(0, first.size() - std::string("…").size());
            second = Fitted(reason.substr(first.size()), right - left);
        }
        const int lineHeight = Px(kRowMm) / 2;
        const int inset = (lineHeight - PixelSize()) / 2 + Px(0.3);
        m_c.TextOut(left, y + inset, first);
        if (!second.empty())
            m_c.TextOut(left, y + lineHeight + inset - Px(0.6), second);
        m_c.SetFontColor(kCrimson);
        Cell(edges, verdict, y, padding, {VerdictText(row), ""}, Align::centre);
        m_c.SetFontColor(kBlack);
    }

    void PageNumber() {
        SetSize(kTextPoints);
        const std::string text = PageNumberText(m_book.options.numbering, m_page.number);
        m_c.TextOut((m_c.PageWidth() - Width(text)) / 2, Px(kPageNumberTopMm), text);
    }
};

} // namespace

std::vector<BookPage> BookPages(const Book &book) {
    std::vector<BookPage> pages;
    int number = book.options.numbering.firstPage;
    for (int s = 0; s < book.summaryPages; ++s)
        pages.push_back({number++, s, std::nullopt});
    for (std::size_t i = 0; i < book.rows.size(); ++i)
        if (book.rows[i].pageNumber)
            pages.push_back({*book.rows[i].pageNumber, std::nullopt, i});
    return pages;
}

PrintSettings BookSheetPrintSettings(const DesignCase &record, const BookNumbering &numbering,
                                     int pageNumber) {
    PrintSettings print{record.projectTitle, PageNumberText(numbering, pageNumber),
                        record.pageNumberPos};
    if (PageNumberPlaceOf(print.pageNumberPos) == PageNumberPlace::none)
        print.pageNumberPos = page_number::kBottomCentre;
    return print;
}

void DrawBookPage(Canvas &canvas, const Book &book, const BookPage &page) {
    if (page.summaryPage) {
        SummaryDrawer(canvas, book, page).Draw();
        return;
    }
    const FileCase &fileCase = *book.cases[*page.caseIndex].fileCase;
    DrawSheet(canvas, SheetTarget::kPrinter, fileCase.record, fileCase.result.calculation,
              BookSheetPrintSettings(fileCase.record, book.options.numbering, page.number),
              book.options.date);
}

std::string BookPageDrawLogLines(const Book &book, const BookPage &page,
                                 const TextMeasure &measure) {
    RecordingCanvas canvas(kPdfResolution, A4WidthAt(kPdfResolution), kPdfResolution, measure);
    DrawBookPage(canvas, book, page);
    return DrawLogJsonLines(canvas.Ops());
}

} // namespace korvane

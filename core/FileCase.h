#pragma once
// One design case taken the window's way: the data file read as the open command reads it (or
// the default case of the first filling), put into the input form as the window shows it,
// read back as the window reads it, pre-checked as the calculate command checks the form,
// calculated. The command-line calculator and the calculation book take every case so.

#include "core/Calculation.h"
#include "core/PreCheck.h"
#include "core/PrintSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct FileCase {
    std::optional<std::string> file;   // empty for the default design case; readable UTF-8
    DesignCase read;                   // the case as the file gave it
    DesignCase record;                 // the window's reading after opening: what is calculated
    std::vector<std::string> notices;  // the open command's notices, in order
    std::vector<std::string> warnings; // lines the file did not give, defaults standing in
    std::optional<PreCheckFailure> refusal;
    CaseResult result; // meaningful only without a refusal
};

// The pre-check number of a conversion error that escapes the pre-check; the short work-load
// entry itself is refused by the pre-check under the same number.
inline constexpr int kWorkLoadConversionCheck = kShortWorkLoadCheck;

// Which pre-check refuses a case: the calculate command's, or the deck-choice tables', which
// leaves the span out because the table chooses it.
enum class PreCheckOf { calculation, tableConditions };

// The print settings a case carries; the printed page takes them from the window's reading
// after opening the file, which holds them as the print settings window shows them.
inline PrintSettings PrintSettingsOf(const DesignCase &record) {
    return {record.projectTitle, record.pageText, record.pageNumberPos};
}

// The default design case, as the window shows it after start-up.
FileCase CalculateDefaultCase(PreCheckOf preCheck = PreCheckOf::calculation);

// Reads and calculates a data file; `path` is the file's name as bytes, whatever their
// encoding. Throws FileError or ConversionError, each with a message naming the file, when
// the file cannot be read.
FileCase CalculateFile(const std::string &path, PreCheckOf preCheck = PreCheckOf::calculation);

// The same for a data file already read (the browser has no files to open): `fileName` is its
// name as messages show it (readable UTF-8), `bytes` its content. Throws ConversionError
// naming the file when its unit-weight line does not read.
FileCase CalculateFileBytes(const std::string &fileName, std::string_view bytes,
                            PreCheckOf preCheck = PreCheckOf::calculation);

} // namespace korvane

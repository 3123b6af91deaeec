#pragma once
// What korvane-calc writes besides its messages: standard output with every write checked,
// and the rule that keeps an output file from replacing a data file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Standard output, written in pieces of a buffer's size. A write that fails (a full disk, a
// file-size limit, /dev/full) is kept with its reason, and nothing more is written: the
// output is no longer whole, and the run's status says so.
class CheckedOutput {
public:
    CheckedOutput() = default;
    CheckedOutput(const CheckedOutput &) = delete;
    CheckedOutput &operator=(const CheckedOutput &) = delete;

    void Write(std::string_view bytes);
    // Writes what is buffered. False once any write has failed.
    bool Flush();
    bool Failed() const { return m_error != 0; }
    // "標準出力に書き込めません。(ディスクがいっぱいです)".
    std::string FailureMessage() const;

private:
    std::string m_buffer;
    int m_error = 0;
};

// An output file named by an option (--pdf, --png, --csv-file).
struct NamedOutput {
    std::string option; // as typed: "--pdf"
    std::string path;   // the name's bytes as given
};

// Why an output would destroy a user's file, or nullopt when it would not: an output whose
// name ends in .fdt (a data file's name), that is one of the input files however it is named
// (a link, "./", another spelling), or that is another option's output too.
std::optional<std::string> OutputClash(const std::vector<NamedOutput> &outputs,
                                       const std::vector<std::string> &inputs);

} // namespace korvane

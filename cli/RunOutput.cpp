#include "cli/RunOutput.h"

#include "core/FileReading.h"
#include "core/FileWriting.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace korvane {

namespace {

constexpr std::size_t kOutputChunk = std::size_t{64} << 10;
constexpr int kStandardOutput = 1;

bool EndsWithDataFileExtension(const std::string &path) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.size() < 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".fdt";
}

// Whether two names lead to one file: the same file where both exist (through links and any
// spelling), else the same path once made absolute and plain.
bool SameFile(const std::string &a, const std::string &b) {
    std::error_code error;
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error))
        return std::filesystem::equivalent(a, b, error) && !error;
    const auto plain = [](const std::string &path) {
        std::error_code ignored;
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored);
    };
    return plain(a) == plain(b);
}

std::string Quoted(const std::string &path) {
    return "\"" + DisplayPath(path) + "\"";
}

} // namespace

void CheckedOutput::Write(std::string_view bytes) {
    if (m_error != 0)
        return;
    m_buffer.append(bytes);
    if (m_buffer.size() >= kOutputChunk)
        Flush();
}

bool CheckedOutput::Flush() {
    std::size_t written = 0;
    while (m_error == 0 && written < m_buffer.size()) {
        const ssize_t n =
            ::write(kStandardOutput, m_buffer.data() + written, m_buffer.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            m_error = n == 0 ? EIO : errno;
    }
    m_buffer.clear();
    return m_error == 0;
}

std::string CheckedOutput::FailureMessage() const {
    return "標準出力に書き込めません。(" + WriteFailureReason(m_error ? m_error : EIO) + ")";
}

std::optional<std::string> OutputClash(const std::vector<NamedOutput> &outputs,
                                       const std::vector<std::string> &inputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const NamedOutput &output = outputs[i];
        const std::string named = output.option + " の出力ファイル " + Quoted(output.path);
        if (EndsWithDataFileExtension(output.path))
            return named + " はデータファイル (.fdt) の名前です。データファイルを上書きしない"
                           "よう、何も書き出しません。";
        for (const std::string &input : inputs)
            if (SameFile(output.path, input))
                return named + " は入力のデータファイル " + Quoted(input) +
                       " と同じファイルです。データファイルを上書きしないよう、何も書き出し"
                       "ません。";
        for (std::size_t j = 0; j < i; ++j)
            if (SameFile(output.path, outputs[j].path))
                return named + " は " + outputs[j].option +
                       " の出力ファイルと同じです。別のファイルを指定して下さい。";
    }
    return std::nullopt;
}

} // namespace korvane

#pragma once
// The program's own texts that every front end shows alike: the application title that
// heads its message boxes and windows, the caption a notice is shown under, and the usage
// notice. The desktop window and the browser page both take them from here.

#include "core/InputForm.h"

#include <string>
#include <string_view>

namespace korvane {

// Title of the program, of its message boxes and of its main window.
inline constexpr const char *kAppTitle = "Korvane for Win";

// The caption of the message box that asks the user to take note of a notice.
inline constexpr const char *kTakeNoteCaption = "確認";

// The caption a notice of the open command is shown under: the improved-section notice asks
// the user to take note; every other message carries the program's title.
inline std::string_view NoticeCaption(std::string_view notice) {
    return notice == kImprovedSectionNotice ? kTakeNoteCaption : kAppTitle;
}

// "Korvane for Win [case.fdt]": the main window with the file it last opened.
inline std::string MainWindowTitleWithFile(std::string_view fileName) {
    return std::string(kAppTitle) + " [" + std::string(fileName) + "]";
}

// The browser page's own messages, where a page meets what the desktop window does not.
namespace page_message {
// Several files dropped at once: a case is opened from one file.
inline constexpr const char *kOneFileAtATime =
    "ファイルは 1 つずつ開いて下さい。\n開くデータファイルを 1 つだけドロップして下さい。";
// The browser's own print with no sheet of the form's case shown.
inline constexpr const char *kNothingToPrint =
    "印刷する計算書がありません。「計　算」で計算書を表示してから印刷して下さい。";
// The reason for a chosen file that reads as empty: the browser tells a pipe or a device
// from an empty file no more than by its size, and neither holds a case.
inline constexpr const char *kEmptyFileReason = "ファイルが空です";
// A calculation book asked for before any file was added to it.
inline constexpr const char *kBookEmpty =
    "計算書に入れるデータファイルがありません。\n「ファイル追加」でデータファイルを選んで下さい。";
} // namespace page_message

// The usage notice, shown on a first start and by the link below the inputs.
namespace usage_notice {
inline constexpr const char *kCaption = "ご確認下さい";
inline constexpr const char *kLink = "本プログラムのご利用について";
inline constexpr const char *kHeading = "「Korvane for win」のご利用について";
inline constexpr const char *kMaker = "提供：Arvel_DeckPlate 技術サポート";
inline constexpr const char *kConfirm = "確　認";
inline constexpr const char *kText =
    "本プログラムは、フラットデッキを床型枠として使用する場合の施工時（コンクリート打設時）"
    "の構造検討を行うものです。デッキプレートを梁フランジ間に単純支持された部材として、"
    "曲げ応力度、たわみ、リブの支圧荷重および最大スパンを確認します。\n"
    "\n"
    "【ご利用の条件】\n"
    "・構造設計の知識を持つ技術者の方がご使用下さい。\n"
    "・計算結果は、設計者ご自身の責任において内容をご確認の上ご使用下さい。\n"
    "・入力値は計算可能な範囲内で設定して下さい。\n"
    "・本プログラムの改変、再配布はご遠慮下さい。\n"
    "\n"
    "【免責事項】\n"
    "本プログラムの使用により生じたいかなる損害についても、提供者は責任を負いかねます。"
    "本プログラムの内容は予告なく変更することがあります。";
} // namespace usage_notice

} // namespace korvane

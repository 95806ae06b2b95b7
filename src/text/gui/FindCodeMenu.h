#pragma once
// The menu behind the ">" beside the find and replacement boxes: special
// characters (and any other through the symbol chooser) and pattern codes
// for the find box, special characters and breaks for the replacement, and
// a Format submenu: character, paragraph and bullet formats, a Style
// submenu of the document's paragraph styles, for the find box the
// [Hyperlink] and [Missing Fonts] conditions, and "Clear Format".
#include <memory>
#include <string>
#include <vector>

class wxMenu;

class FindCodeMenu {
public:
    enum Box { kFind, kReplace };
    static constexpr int kStyleBase = 50000;
    static constexpr int kMaxStyles = 1000;
    static constexpr int kClearFormat = 40576;
    static constexpr int kCharacterFormat = 40575;
    static constexpr int kParagraphFormat = 40578;
    static constexpr int kHtmlBullets = 40574;
    static constexpr int kBullets = 40573;
    static constexpr int kHyperlink = 40571;
    static constexpr int kMissingFonts = 40572;
    static constexpr int kOtherCharacter = 40629;

    // The code a command inserts into the box; empty for other commands and
    // for codes the box does not take.
    static std::wstring CodeFor(int id, Box box);
    // The menu for the box; `style` is checked among the styles, and the
    // conditions (FindReplaceTool::FindCondition bits) of the find box.
    static std::unique_ptr<wxMenu> Build(Box box, const std::vector<std::wstring>& styles, const std::wstring& style,
                                         int conditions = 0);
    // Puts the code into the text at the caret (clamped to the text); the
    // caret ends after it.
    static void InsertCode(std::wstring& text, long& caret, const std::wstring& code);
};

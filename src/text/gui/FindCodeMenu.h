#pragma once
// The menu behind the ">" beside the find and replacement boxes: special
// characters and pattern codes for the find box, special characters and
// breaks for the replacement, and a Format submenu whose Style submenu
// lists the document's paragraph styles (a find or replace by style) and
// whose "Clear Format" drops the style again.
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

    // The code a command inserts into the box; empty for other commands and
    // for codes the box does not take.
    static std::wstring CodeFor(int id, Box box);
    // The menu for the box; `style` is checked among the styles.
    static std::unique_ptr<wxMenu> Build(Box box, const std::vector<std::wstring>& styles, const std::wstring& style);
    // Puts the code into the text at the caret (clamped to the text); the
    // caret ends after it.
    static void InsertCode(std::wstring& text, long& caret, const std::wstring& code);
};

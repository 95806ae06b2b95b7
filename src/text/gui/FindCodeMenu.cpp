#include "text/gui/FindCodeMenu.h"

#include <wx/menu.h>

#include <algorithm>
#include <iterator>

namespace {

enum Group { kSpecial, kPattern, kInsert, kPatternHidden, kReplaceHidden };

struct CodeItem {
    int id;
    Group group;
    const wchar_t* code;
    const char* label; // null: the code is its label
};

// In menu order within each group.
constexpr CodeItem kCodes[] = {
    {40620, kSpecial, L"^8", "Bullet"},
    {40622, kSpecial, L"^d", "Dagger"},
    {40621, kSpecial, L"^c", "Copyright"},
    {40630, kSpecial, L"^r", "Register"},
    {40632, kSpecial, L"^k", "Trademark"},
    {40623, kSpecial, L"^v", "Em dash"},
    {40625, kSpecial, L"^u", "En dash"},
    {40624, kSpecial, L"^m", "Em space"},
    {40626, kSpecial, L"^n", "En space"},
    {40634, kSpecial, L"^z", "Zero Width Space"},
    {40628, kSpecial, L"^s", "Non-Breaking space"},
    {40627, kSpecial, L"^-", "Non-Breaking hyphen"},
    {40631, kSpecial, L"^t", "Tab character"},
    {40633, kSpecial, L"^U+0000", "Unicode character"},
    {40586, kPattern, L".", "Any character"},
    {40581, kPattern, L"*", "Zero or more"},
    {40582, kPattern, L"+", "One or more"},
    {40605, kPattern, L"[-]", "In range"},
    {40600, kPattern, L"[!-]", "Not in range"},
    {40606, kPattern, L"^$", "Paragraph start"},
    {40591, kPattern, L"^.", "Paragraph end"},
    {40607, kPattern, L"^<", "Beginning of word"},
    {40592, kPattern, L"^>", "End of word"},
    {40611, kPattern, L"^w", "White space"},
    {40583, kPattern, L"^a", "Any letter"},
    {40584, kPattern, L"^1", "Any letter or digit"},
    {40601, kPattern, L"^#", "Any digit"},
    {40604, kPattern, L"^p", "Any punctuation"},
    {40595, kPattern, L"^g", "Object in the text"},
    {40585, kPattern, L"^Ma", "Anchor"},
    {40588, kPattern, L"^Fc", "Field: cross reference"},
    {40589, kPattern, L"^Fd", "Field: date"},
    {40590, kPattern, L"^Fs", "Field: site information"},
    {40610, kPattern, L"^Fp", "Field: page information"},
    {40608, kPattern, L"^Fu", "Field: user details"},
    {40612, kPattern, L"^Fw", "Field: wizard string"},
    {40597, kPattern, L"^Br", "Break: line"},
    {40587, kPattern, L"^Bc", "Break: column"},
    {40594, kPattern, L"^Bf", "Break: frame"},
    {40593, kPattern, L"\\", "Take the next character literally"},
    {40616, kInsert, L"^Br", "Line break"},
    {40613, kInsert, L"^Bc", "Column break"},
    {40614, kInsert, L"^Bf", "Frame break"},
    {40619, kInsert, L"^.", "Paragraph break"},
    {40596, kPatternHidden, L"^Mi", nullptr},
    {40598, kPatternHidden, L"^Fm", nullptr},
    {40599, kPatternHidden, L"^Mn", nullptr},
    {40602, kPatternHidden, L"^Bp", nullptr},
    {40603, kPatternHidden, L"^Fn", nullptr},
    {40609, kPatternHidden, L"^Fv", nullptr},
    {40615, kReplaceHidden, L"^h", nullptr},
    {40617, kReplaceHidden, L"^Bp", nullptr},
    {40618, kReplaceHidden, L"^N", nullptr},
};

bool InBox(Group group, FindCodeMenu::Box box)
{
    if (group == kSpecial)
        return true;
    if (box == FindCodeMenu::kFind)
        return group == kPattern || group == kPatternHidden;
    return group == kInsert || group == kReplaceHidden;
}

wxMenu* CodeSubmenu(Group group)
{
    auto* menu = new wxMenu;
    for (const CodeItem& item : kCodes)
        if (item.group == group)
            menu->Append(item.id, wxString(item.code) + "\t" + wxString::FromUTF8(item.label));
    return menu;
}

} // namespace

std::wstring FindCodeMenu::CodeFor(int id, Box box)
{
    const auto* item = std::find_if(std::begin(kCodes), std::end(kCodes), [&](const CodeItem& c) {
        return c.id == id && InBox(c.group, box);
    });
    return item == std::end(kCodes) ? std::wstring() : std::wstring(item->code);
}

std::unique_ptr<wxMenu> FindCodeMenu::Build(Box box, const std::vector<std::wstring>& styles, const std::wstring& style,
                                            int conditions)
{
    auto menu = std::make_unique<wxMenu>();
    auto* format = new wxMenu;
    format->Append(kCharacterFormat, "&Character...");
    format->Append(kParagraphFormat, "&Paragraph...");
    format->Append(kHtmlBullets, "H&TML Bullets and Numbering...");
    format->Append(kBullets, "Creative &Bullets and Numbering...");
    auto* styleMenu = new wxMenu;
    for (size_t i = 0; i < styles.size() && i < size_t(kMaxStyles); ++i) {
        const int id = kStyleBase + int(i);
        styleMenu->AppendCheckItem(id, wxString(styles[i]));
        styleMenu->Check(id, styles[i] == style);
    }
    format->AppendSubMenu(styleMenu, "&Style");
    // Conditions are found, never given.
    if (box == kFind) {
        format->AppendSeparator();
        format->AppendCheckItem(kHyperlink, "&Hyperlink");
        format->Check(kHyperlink, conditions & 1);
        format->AppendCheckItem(kMissingFonts, "&Missing Fonts");
        format->Check(kMissingFonts, conditions & 2);
    }
    format->Append(kClearFormat, "Cl&ear Format");
    menu->AppendSubMenu(format, "&Format");
    wxMenu* special = CodeSubmenu(kSpecial);
    special->Append(kOtherCharacter, "Other...");
    menu->AppendSubMenu(special, "&Special Character");
    if (box == kFind)
        menu->AppendSubMenu(CodeSubmenu(kPattern), "&Regular Expression");
    else
        menu->AppendSubMenu(CodeSubmenu(kInsert), "&Insert");
    return menu;
}

void FindCodeMenu::InsertCode(std::wstring& text, long& caret, const std::wstring& code)
{
    const size_t at = size_t(std::clamp(caret, 0L, long(text.size())));
    text.insert(at, code);
    caret = long(at + code.size());
}

#pragma once
// Document text turned into web text for each context it lands in: element
// text, attribute values, XML, script strings, CSS and URLs. Every writer of
// published files goes through these, so their output is the site's format.
#include <map>
#include <string>
#include <string_view>
#include <vector>

using HtmlEntityMap = std::map<wchar_t, std::wstring>;

// The nine characters that are always written as entities in HTML text.
const HtmlEntityMap& GetHtmlEntityMap();

// The name written in "charset=" and XML declarations for a code page.
const wchar_t* GetCharsetName(int codePage);

// The code pages a site or form may be published in, as the property
// dialogs offer them: UTF-8 first, then the ISO, Windows and East Asian sets.
struct CodePageChoice {
    std::wstring label;
    int codePage;
};
const std::vector<CodePageChoice>& GetCodePageChoices();

// Element text: mapped characters become entities, characters the code page
// cannot hold become "&#x..;", and a hyphen may be followed by "<wbr>".
std::wstring EncodeHtmlText(const HtmlEntityMap& map, std::wstring_view text, int codePage,
                            bool breakAfterHyphens = false, bool encodeSemicolons = false);
// Entity and numeric references back to characters.
std::wstring DecodeHtmlText(const HtmlEntityMap& map, std::wstring_view text);

// XML text ("&apos;") and HTML attribute values ("&#39;").
std::wstring EscapeXmlText(std::wstring_view text);
std::wstring EscapeHtmlAttribute(std::wstring_view text);

// Every CR LF, lone CR and lone LF becomes CR LF.
void NormaliseLineEnds(std::wstring& text);

// Whether a code page can hold a character (65001 holds all).
bool CodePageHoldsChar(int codePage, wchar_t ch);

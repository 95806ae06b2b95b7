#include "text/CmdChangeCaseKd.h"

#include "platform/kernel/diagnostics/Diagnostics.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

constexpr size_t kMaxWord = 256;

} // namespace

CmdChangeCaseKd::CmdChangeCaseKd(Story::CStory* story, Story::CSelection* selection, size_t from, size_t to,
                                 Type type, ExceptionsFile files)
    : CCmdChangeCase(story, selection, from, to, type), m_files(std::move(files))
{
}

std::vector<std::wstring> CmdChangeCaseKd::ParseExceptions(std::wstring_view text)
{
    std::vector<std::wstring> words;
    std::wstring word;
    const auto endWord = [&] {
        if (!word.empty())
            words.push_back(std::move(word));
        word.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (u_isalnum(UChar32(c))) {
            if (word.size() == kMaxWord)
                endWord();  // a longer run goes on as a further word
            word.push_back(wchar_t(u_tolower(UChar32(c))));
            continue;
        }
        endWord();
        if (c == L'/' && i + 1 < text.size() && text[i + 1] == L'/') {
            const size_t end = text.find(L'\n', i);
            if (end == std::wstring_view::npos)
                break;
            i = end;
        }
    }
    endWord();
    std::sort(words.begin(), words.end());
    return words;
}

std::vector<std::wstring> CmdChangeCaseKd::LoadExceptions(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = 0;
    bool bigEndian = false;
    if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xFE) {
        at = 2;
    } else if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFE && uint8_t(bytes[1]) == 0xFF) {
        at = 2;
        bigEndian = true;
    }
    std::wstring text;
    for (size_t i = at; i + 1 < bytes.size(); i += 2) {
        const uint16_t unit = bigEndian ? uint16_t(uint8_t(bytes[i]) << 8 | uint8_t(bytes[i + 1]))
                                        : uint16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
        text.push_back(wchar_t(unit));
    }
    // Without a signature: UTF-16 word lists have no zero units, and 8-bit
    // text read as UTF-16 pairs two letters into units off the Latin range.
    const auto latin = std::count_if(text.begin(), text.end(), [](wchar_t c) { return c < 0x100; });
    const bool textLike =
        at != 0 || (std::find(text.begin(), text.end(), wchar_t(0)) == text.end() && latin * 2 >= long(text.size()));
    if (bytes.size() % 2 != 0 || !textLike) {
        Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Text,
                         "\"" + file.string() + "\" does not contain unicode");
        return {};
    }
    return ParseExceptions(text);
}

bool CmdChangeCaseKd::IsTitleCaseException(const std::wstring& word, const Story::CGlyphAttsDelta& atts) const
{
    const CVariant* value = atts.Get(Story::GlyphAttNo::kLanguage);
    const std::wstring language = value ? value->ToString() : std::wstring();
    if (language.empty())
        return false;
    if (!m_loaded || language != m_language) {
        m_language = language;
        m_loaded = true;
        const std::filesystem::path file = m_files ? m_files(language) : std::filesystem::path();
        m_words = file.empty() ? std::vector<std::wstring>() : LoadExceptions(file);
    }
    return std::binary_search(m_words.begin(), m_words.end(), word);
}

#include "text/Thesaurus.h"

#include "platform/common/OCStringConv.h"
#include "text/LanguageFiles.h"

#include <cstdio>
#include <mythes.hxx>
#include <unicode/uchar.h>

#include <cstring>

namespace fs = std::filesystem;

const wchar_t Thesaurus::kNotAvailable[] = L"The Thesaurus is not available for language \"%s\"";

namespace {

const fs::path kSystemFolder = "/usr/share/mythes";

struct Label {
    uint32_t partOfSpeech;
    const wchar_t* text;
};
const Label kLabels[] = {{ThesaurusCategory::kAdjective, L"(adj.)"},
                         {ThesaurusCategory::kAdverb, L"(adv.)"},
                         {ThesaurusCategory::kNoun, L"(n.)"},
                         {ThesaurusCategory::kVerb, L"(v.)"},
                         {ThesaurusCategory::kAntonym, L"(Antonym)"}};

uint32_t PartOfSpeech(const std::wstring& letters)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | (i < letters.size() ? uint32_t(letters[i] & 0xFF) : 0);
    return value;
}

// "word (similar term)" gives "word" and the note.
std::wstring StripNote(const std::wstring& text, std::wstring* note = nullptr)
{
    const size_t open = text.rfind(L" (");
    if (open == std::wstring::npos || text.back() != L')')
        return text;
    if (note)
        *note = text.substr(open + 2, text.size() - open - 3);
    return text.substr(0, open);
}

} // namespace

Thesaurus::Thesaurus(const std::wstring& language, std::vector<fs::path> folders)
{
    if (folders.empty())
        folders.push_back(kSystemFolder);
    const fs::path index = FindLanguageFile(folders, language, L"th_", L"_v2.idx");
    if (index.empty())
        return;
    fs::path data = index;
    data.replace_extension(".dat");
    std::error_code ec;
    if (!fs::is_regular_file(data, ec))
        return;
    m_engine = std::make_unique<MyThes>(index.c_str(), data.c_str());
    const char* encoding = m_engine->get_th_encoding();
    m_utf8 = !encoding || std::strcmp(encoding, "UTF-8") == 0;
}

Thesaurus::~Thesaurus() = default;

std::vector<ThesaurusCategory> Thesaurus::GetCategories(const std::wstring& word) const
{
    std::vector<ThesaurusCategory> categories;
    if (!m_engine || word.empty())
        return categories;
    const auto encode = [&](const std::wstring& text) {
        if (m_utf8)
            return OCToUtf8(text);
        std::string bytes;
        for (wchar_t c : text)
            bytes += c < 0x100 ? char(c) : '?';
        return bytes;
    };
    const auto decode = [&](const char* bytes) {
        if (m_utf8)
            return OCFromUtf8(bytes);
        std::wstring text;
        for (const char* p = bytes; *p; ++p)
            text += wchar_t(static_cast<unsigned char>(*p));
        return text;
    };
    std::wstring lower;
    for (wchar_t c : word)
        lower += wchar_t(u_tolower(UChar32(c)));
    for (const std::wstring& form : {word, lower}) {
        const std::string key = encode(form);
        mentry* meanings = nullptr;
        const int count = m_engine->Lookup(key.c_str(), int(key.size()), &meanings);
        for (int i = 0; i < count; ++i) {
            ThesaurusCategory category;
            const std::wstring definition = meanings[i].defn ? decode(meanings[i].defn) : std::wstring();
            if (definition.size() > 2 && definition[0] == L'(') {
                const size_t close = definition.find(L')');
                if (close != std::wstring::npos)
                    category.partOfSpeech = PartOfSpeech(definition.substr(1, close - 1));
            }
            for (int s = 0; s < meanings[i].count; ++s) {
                std::wstring note;
                const std::wstring synonym = StripNote(decode(meanings[i].psyns[s]), &note);
                if (note == L"antonym") {
                    if (category.antonym.empty())
                        category.antonym = synonym;
                    continue;
                }
                if (category.name.empty())
                    category.name = synonym;
                category.synonyms.push_back(synonym);
            }
            categories.push_back(std::move(category));
        }
        if (meanings)
            m_engine->CleanUpAfterLookup(&meanings, count);
        if (!categories.empty() || form == lower)
            break;
    }
    return categories;
}

bool Thesaurus::GetAntonym(ThesaurusCategory& antonym, const ThesaurusCategory& category) const
{
    if (category.antonym.empty())
        return false;
    antonym = ThesaurusCategory{category.antonym, ThesaurusCategory::kAntonym, {}, {}};
    return true;
}

std::wstring Thesaurus::GetDisplayText(const ThesaurusCategory& category)
{
    for (const Label& label : kLabels)
        if (label.partOfSpeech == category.partOfSpeech)
            return category.name + L" " + label.text;
    return category.name;
}

ThesaurusCategory Thesaurus::ParseDisplayText(const std::wstring& text)
{
    ThesaurusCategory category;
    category.name = text;
    for (const Label& label : kLabels) {
        const size_t at = text.find(label.text);
        if (at == std::wstring::npos)
            continue;
        category.partOfSpeech = label.partOfSpeech;
        if (at > 0)
            category.name = text.substr(0, at - 1);
        break;
    }
    return category;
}

std::wstring Thesaurus::GetFirstWord(const std::wstring& text, size_t& offset)
{
    offset = 0;
    while (offset < text.size() && !u_isalnum(UChar32(text[offset])))
        ++offset;
    size_t end = offset;
    while (end < text.size() && u_isalnum(UChar32(text[end])))
        ++end;
    return text.substr(offset, end - offset);
}

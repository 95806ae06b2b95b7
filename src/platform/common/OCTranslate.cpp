#include "platform/common/OCTranslate.h"

#include "platform/common/OCAppPaths.h"
#include "platform/common/OCAtomicFile.h"
#include "platform/common/OCStringConv.h"

#include <fstream>
#include <string_view>
#include <vector>

// File format: UTF-8, one entry per line, "category<TAB>source<TAB>translation";
// tab, newline, carriage return and backslash inside a text are written as
// \t, \n, \r and \\. Lines that do not fit are skipped.

namespace {

std::string Escape(std::wstring_view text)
{
    std::string out;
    for (char c : OCToUtf8(text)) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view in, std::wstring& out)
{
    std::string bytes;
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            bytes += in[i];
            continue;
        }
        if (++i == in.size())
            return false;
        switch (in[i]) {
        case 't': bytes += '\t'; break;
        case 'n': bytes += '\n'; break;
        case 'r': bytes += '\r'; break;
        case '\\': bytes += '\\'; break;
        default: return false;
        }
    }
    out = OCFromUtf8(bytes);
    return true;
}

std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

bool ParseCategory(std::string_view text, int& category)
{
    if (text.empty() || text.size() > 9)
        return false;
    category = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        category = category * 10 + (c - '0');
    }
    return true;
}

} // namespace

OCTranslate& OCTranslate::Instance()
{
    static OCTranslate instance;
    return instance;
}

std::filesystem::path OCTranslate::DefaultFolder()
{
    return OCAppPaths::GetUserDataFolder() / "translation";
}

std::filesystem::path OCTranslate::FileIn(const std::filesystem::path& folder)
{
    return folder / "translation.txt";
}

void OCTranslate::InitTranslationExport(const std::filesystem::path&)
{
    OCTranslate& self = Instance();
    std::lock_guard guard(self.m_lock);
    self.m_collecting = true;
}

bool OCTranslate::InitTranslation(const std::filesystem::path& folder)
{
    std::ifstream in(FileIn(folder), std::ios::binary);
    if (!in)
        return false;
    std::map<std::pair<int, std::wstring>, std::wstring> loaded;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto fields = SplitTabs(line);
        int category = 0;
        std::wstring source, translation;
        if (fields.size() != 3 || !ParseCategory(fields[0], category) || !Unescape(fields[1], source)
            || !Unescape(fields[2], translation) || source.empty())
            continue;
        loaded[{category, std::move(source)}] = std::move(translation);
    }
    if (loaded.empty())
        return false;
    OCTranslate& self = Instance();
    std::lock_guard guard(self.m_lock);
    self.m_translations = std::move(loaded);
    return true;
}

bool OCTranslate::ExportTranslation(const std::filesystem::path& folder)
{
    OCTranslate& self = Instance();
    std::string text;
    {
        std::lock_guard guard(self.m_lock);
        for (const auto& [category, source] : self.m_collected) {
            const std::string escaped = Escape(source);
            text += std::to_string(category) + '\t' + escaped + '\t' + escaped + '\n';
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return OCAtomicFile::Write(FileIn(folder), text);
}

bool OCTranslate::Translate(int category, std::wstring& text)
{
    if (text.empty())
        return false;
    OCTranslate& self = Instance();
    std::lock_guard guard(self.m_lock);
    if (self.m_collecting)
        self.m_collected.emplace(category, text);
    auto found = self.m_translations.find({category, text});
    if (found == self.m_translations.end())
        return false;
    text = found->second;
    return true;
}

void OCTranslate::Reset()
{
    OCTranslate& self = Instance();
    std::lock_guard guard(self.m_lock);
    self.m_collecting = false;
    self.m_collected.clear();
    self.m_translations.clear();
}

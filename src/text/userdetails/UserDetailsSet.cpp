#include "text/userdetails/UserDetailsSet.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/config/OCAppUserFile.h"

#include <fstream>
#include <system_error>

namespace {

std::wstring Escape(const std::wstring& text)
{
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'=')
            out += L'\\', out += c;
        else if (c == L'\n')
            out += L"\\n";
        else if (c == L'\r')
            out += L"\\r";
        else
            out += c;
    }
    return out;
}

// The name and the value of a line; false for a line without '='.
bool Split(const std::wstring& line, std::wstring& name, std::wstring& value)
{
    std::wstring* target = &name;
    bool split = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const wchar_t c = line[i];
        if (c == L'\\' && i + 1 < line.size()) {
            const wchar_t n = line[++i];
            *target += n == L'n' ? L'\n' : n == L'r' ? L'\r' : n;
        } else if (c == L'=' && !split) {
            split = true;
            target = &value;
        } else {
            *target += c;
        }
    }
    return split;
}

} // namespace

const std::wstring& UserDetailsSet::Get(const std::wstring& field) const
{
    static const std::wstring empty;
    const auto it = m_fields.find(field);
    return it == m_fields.end() ? empty : it->second;
}

void UserDetailsSet::Set(const std::wstring& field, std::wstring value)
{
    m_fields[field] = std::move(value);
}

bool UserDetailsSet::SaveTo(const std::filesystem::path& file, std::wstring& error) const
{
    namespace fs = std::filesystem;
    if (file.empty()) {
        error = L"there is no folder for user details";
        return false;
    }
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        error = OCFromUtf8(ec.message());
        return false;
    }
    fs::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const auto& [name, value] : m_fields)
            out << OCToUtf8(Escape(name)) << '=' << OCToUtf8(Escape(value)) << '\n';
        out.flush();
        if (!out) {
            error = L"the file could not be written";
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        error = OCFromUtf8(ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

bool UserDetailsSet::LoadFrom(const std::filesystem::path& file)
{
    m_fields.clear();
    m_read = false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        std::wstring name, value;
        if (Split(OCFromUtf8(line), name, value) && !name.empty())
            m_fields[name] = std::move(value);
    }
    m_read = true;
    return true;
}

std::filesystem::path UserDetailsSet::GetFolder()
{
    return OCAppUserFile::Instance().GetUserRegFolder(L"Directories", L"UserDetailSets", L"User Details");
}

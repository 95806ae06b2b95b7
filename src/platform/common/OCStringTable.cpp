#include "platform/common/OCStringTable.h"

#include "platform/common/OCAppPaths.h"
#include "platform/common/OCStringConv.h"
#include "platform/kernel/diagnostics/Diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

namespace {

std::mutex g_sharedLock;
std::shared_ptr<const OCStringTable> g_shared;

bool ParseLine(std::string_view line, unsigned& id, std::string& text, const char*& error)
{
    size_t i = 0;
    unsigned long value = 0;
    const size_t digitsStart = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        value = value * 10 + static_cast<unsigned long>(line[i] - '0');
        if (value > 0xFFFFFFFFul) { error = "id out of range"; return false; }
        ++i;
    }
    if (i == digitsStart) { error = "line does not start with an id"; return false; }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i >= line.size() || line[i] != '"') { error = "text must be in double quotes"; return false; }
    ++i;
    text.clear();
    bool closed = false;
    for (; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') { closed = true; ++i; break; }
        if (c == '\\') {
            if (++i >= line.size()) break;
            switch (line[i]) {
            case 'n': c = '\n'; break;
            case 'r': c = '\r'; break;
            case 't': c = '\t'; break;
            case '"': c = '"'; break;
            case '\\': c = '\\'; break;
            default: error = "unknown escape"; return false;
            }
        }
        text.push_back(c);
    }
    if (!closed) { error = "missing closing quote"; return false; }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
        ++i;
    if (i != line.size()) { error = "text after the closing quote"; return false; }
    id = static_cast<unsigned>(value);
    return true;
}

} // namespace

void OCStringTable::Parse(std::string_view utf8, std::string_view source, std::vector<std::string>& problems)
{
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
        utf8.remove_prefix(3);
    size_t lineNo = 0;
    std::string text;
    while (!utf8.empty()) {
        const size_t nl = utf8.find('\n');
        std::string_view line = utf8.substr(0, nl);
        utf8.remove_prefix(nl == std::string_view::npos ? utf8.size() : nl + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        unsigned id = 0;
        const char* error = "";
        const auto where = [&] { return std::string(source) + ":" + std::to_string(lineNo) + ": "; };
        if (!ParseLine(line.substr(first), id, text, error)) {
            problems.push_back(where() + error);
            continue;
        }
        if (!m_texts.emplace(id, OCFromUtf8(text)).second)
            problems.push_back(where() + "id " + std::to_string(id) + " is defined twice");
    }
}

void OCStringTable::LoadFolder(const std::filesystem::path& folder, std::vector<std::string>& problems)
{
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".txt" && it->is_regular_file(ec))
            files.push_back(it->path());
    if (ec) {
        problems.push_back(folder.string() + ": cannot read the folder");
        return;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in) {
            problems.push_back(file.string() + ": cannot read the file");
            continue;
        }
        Parse(bytes.str(), file.filename().string(), problems);
    }
}

const std::wstring* OCStringTable::Find(unsigned id) const
{
    const auto it = m_texts.find(id);
    return it == m_texts.end() ? nullptr : &it->second;
}

std::shared_ptr<const OCStringTable> OCStringTable::Shared()
{
    std::lock_guard lock(g_sharedLock);
    if (!g_shared) {
        auto table = std::make_shared<OCStringTable>();
        std::vector<std::string> problems;
        const auto folder = OCAppPaths::GetDataFolder();
        if (folder.empty())
            problems.push_back("no data folder found: the string table is empty");
        else
            table->LoadFolder(folder / "strings", problems);
        // A broken line loses one text; say which, but keep running.
        for (const auto& p : problems)
            Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Text, "string table: " + p);
        g_shared = std::move(table);
    }
    return g_shared;
}

std::vector<std::string> OCStringTable::ReloadShared(const std::filesystem::path& folder)
{
    auto table = std::make_shared<OCStringTable>();
    std::vector<std::string> problems;
    table->LoadFolder(folder, problems);
    std::lock_guard lock(g_sharedLock);
    g_shared = std::move(table);
    return problems;
}

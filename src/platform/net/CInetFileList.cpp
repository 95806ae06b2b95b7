#include "platform/net/CInetFileList.h"

#include "platform/common/OCSha256.h"
#include "platform/common/OCStringConv.h"


#include <fstream>
#include <sstream>

namespace {

constexpr const char* kHeader = "VeltoraDb 1";

bool IsHex64(const std::string& text)
{
    if (text.size() != 64)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

bool CInetFileList::IsSafeRelativePath(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.back() == '/')
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        start = end + 1;
    }
    for (unsigned char c : path) {
        if (c < 0x20 || c == 0x7F || c == '\\' || c == ':')
            return false;
    }
    return true;
}

bool CInetFileList::ImportManifest(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Clear();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

bool CInetFileList::Parse(const std::string& text)
{
    Clear();
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return false;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        const size_t tab1 = line.find('\t');
        if (tab1 == std::string::npos)
            return Clear(), false;
        const std::string kind = line.substr(0, tab1);
        if (kind == "document") {
            m_documentName = OCFromUtf8(line.substr(tab1 + 1));
            continue;
        }
        const size_t tab2 = line.find('\t', tab1 + 1);
        const size_t tab3 = tab2 == std::string::npos ? tab2 : line.find('\t', tab2 + 1);
        if (kind != "file" || tab3 == std::string::npos)
            return Clear(), false;
        Entry entry;
        const std::string sizeText = line.substr(tab1 + 1, tab2 - tab1 - 1);
        entry.checksum = line.substr(tab2 + 1, tab3 - tab2 - 1);
        if (sizeText.empty() || sizeText.size() > 19 || sizeText.find_first_not_of("0123456789") != std::string::npos)
            return Clear(), false;
        entry.size = std::stoull(sizeText);
        if (entry.checksum == "-")
            entry.checksum.clear();
        else if (!IsHex64(entry.checksum))
            return Clear(), false;
        if (!Add(line.substr(tab3 + 1), entry))
            return Clear(), false;
    }
    return true;
}

std::string CInetFileList::Format() const
{
    std::string out = kHeader;
    out += '\n';
    if (!m_documentName.empty()) {
        std::string name = OCToUtf8(m_documentName);
        for (char& c : name) {
            if (c == '\n' || c == '\r' || c == '\t')
                c = ' ';
        }
        out += "document\t" + name + "\n";
    }
    for (const auto& [path, entry] : m_entries)
        out += "file\t" + std::to_string(entry.size) + "\t" + (entry.checksum.empty() ? "-" : entry.checksum) + "\t" + path + "\n";
    return out;
}

const CInetFileList::Entry* CInetFileList::Find(const std::string& path) const
{
    auto found = m_entries.find(path);
    return found == m_entries.end() ? nullptr : &found->second;
}

bool CInetFileList::Add(const std::string& path, Entry entry)
{
    if (!IsSafeRelativePath(path))
        return false;
    m_entries[path] = std::move(entry);
    return true;
}

void CInetFileList::Clear()
{
    m_documentName.clear();
    m_entries.clear();
}

bool CInetFileList::Describe(const std::filesystem::path& file, Entry& entry)
{
    return OCSha256::OfFile(file, entry.checksum, &entry.size);
}

#include "platform/system/OCRegistry.h"

#include "platform/common/OCAtomicFile.h"
#include "platform/common/OCStringConv.h"
#include "platform/kernel/diagnostics/Diagnostics.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// File form (UTF-8):
//   # comment
//   [Section/Sub]          sub-key names joined by '/', each name escaped
//   Name=s:text            a string
//   Count=i:-12            an integer
//   Placement=b:2c00ff     bytes in hexadecimal
// Escapes: \\ \n \r \t \0, and \= \/ \] \[ \# in names.

namespace {

std::wstring Escape(std::wstring_view text, bool inName)
{
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        case L'\t': out += L"\\t"; break;
        case L'\0': out += L"\\0"; break;
        case L'=': case L'/': case L']': case L'[': case L'#':
            if (inName && (c != L'#' || i == 0))
                out.push_back(L'\\');
            out.push_back(c);
            break;
        default: out.push_back(c);
        }
    }
    return out;
}

// Reads escaped text up to an unescaped `stop` (or the end); `pos` moves past it.
std::wstring Unescape(std::wstring_view text, size_t& pos, wchar_t stop)
{
    std::wstring out;
    for (; pos < text.size(); ++pos) {
        wchar_t c = text[pos];
        if (c == stop)
            break;
        if (c == L'\\' && pos + 1 < text.size()) {
            c = text[++pos];
            c = c == L'n' ? L'\n' : c == L'r' ? L'\r' : c == L't' ? L'\t' : c == L'0' ? L'\0' : c;
        }
        out.push_back(c);
    }
    return out;
}

// "\A\\B\" -> "A\B": no empty names.
std::wstring NormalPath(std::wstring_view section)
{
    std::wstring out;
    size_t i = 0;
    while (i < section.size()) {
        const size_t next = std::min(section.find(L'\\', i), section.size());
        if (next > i) {
            if (!out.empty())
                out.push_back(L'\\');
            out.append(section.substr(i, next - i));
        }
        i = next + 1;
    }
    return out;
}

std::wstring Lower(std::wstring_view s) { return OCAsciiLower(s); }

bool ParseInteger(std::wstring_view text, long long& value)
{
    if (text.empty() || text.size() > 20)
        return false;
    size_t i = text[0] == L'-' || text[0] == L'+' ? 1 : 0;
    if (i == text.size())
        return false;
    unsigned long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            return false;
        const unsigned long long next = v * 10 + static_cast<unsigned>(text[i] - L'0');
        if (next < v || next > 9223372036854775808ull)
            return false;
        v = next;
    }
    if (text[0] != L'-' && v > 9223372036854775807ull)
        return false;
    value = text[0] == L'-' ? static_cast<long long>(0 - v) : static_cast<long long>(v);
    return true;
}

std::wstring Hex(const std::vector<std::uint8_t>& bytes)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xF]);
    }
    return out;
}

bool FromHex(std::wstring_view text, std::vector<std::uint8_t>& bytes)
{
    if (text.size() % 2)
        return false;
    const auto nibble = [](wchar_t c) {
        return c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10 : c >= L'A' && c <= L'F' ? c - L'A' + 10 : -1;
    };
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    bytes = std::move(out);
    return true;
}

std::wstring Substitute(std::wstring text, const std::map<std::wstring, std::wstring>& variables)
{
    for (const auto& [name, value] : variables) {
        const std::wstring token = L"${" + name + L"}";
        for (size_t at = text.find(token); at != std::wstring::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    return text;
}

} // namespace

OCRegistry::OCRegistry(std::wstring name, std::vector<fs::path> files, bool readOnly,
                       std::map<std::wstring, std::wstring> variables)
    : m_name(std::move(name)), m_files(std::move(files)), m_readOnly(readOnly)
{
    if (!readOnly) {
        variables.clear();
        if (!m_files.empty())
            OCAtomicFile::RemoveStaleTemporaries(m_files.back());
    }
    for (const auto& file : m_files)
        Load(file, variables);
}

OCRegistry::~OCRegistry()
{
    std::lock_guard lock(m_lock);
    if (m_dirty)
        SaveLocked();
}

void OCRegistry::Load(const fs::path& file, const std::map<std::wstring, std::wstring>& variables)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::wstring text = OCFromUtf8(buffer.str());

    Key* key = &Touch(L"");
    size_t lineStart = 0;
    while (lineStart < text.size()) {
        size_t lineEnd = text.find(L'\n', lineStart);
        if (lineEnd == std::wstring::npos)
            lineEnd = text.size();
        std::wstring_view line(text.data() + lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (!line.empty() && line.back() == L'\r')
            line.remove_suffix(1);
        if (line.empty() || line[0] == L'#')
            continue;
        if (line[0] == L'[') {
            if (line.back() != L']') {
                m_hadBadLines = true;
                continue;
            }
            std::wstring path;
            size_t pos = 1;
            const std::wstring_view inner = line.substr(0, line.size() - 1);
            while (pos < inner.size()) {
                const std::wstring part = Unescape(inner, pos, L'/');
                ++pos;
                if (!part.empty())
                    path += (path.empty() ? L"" : L"\\") + part;
            }
            key = &Touch(path);
            continue;
        }
        size_t pos = 0;
        Value value;
        value.name = Unescape(line, pos, L'=');
        if (pos + 2 >= line.size() || line[pos] != L'=' || line[pos + 2] != L':') {
            m_hadBadLines = true;
            continue;
        }
        const wchar_t type = line[pos + 1];
        size_t dataPos = pos + 3;
        bool ok = true;
        if (type == L's') {
            value.type = Value::Type::String;
            value.text = Unescape(line, dataPos, L'\n'); // to the end of the line
            if (m_readOnly)
                value.text = Substitute(std::move(value.text), variables);
        } else if (type == L'i') {
            value.type = Value::Type::Integer;
            ok = ParseInteger(line.substr(dataPos), value.number);
        } else if (type == L'b') {
            value.type = Value::Type::Binary;
            ok = FromHex(line.substr(dataPos), value.bytes);
        } else {
            ok = false;
        }
        if (!ok) {
            m_hadBadLines = true;
            continue;
        }
        key->values[Lower(value.name)] = std::move(value);
    }
}

OCRegistry::Key& OCRegistry::Touch(std::wstring_view section)
{
    const std::wstring path = NormalPath(section);
    auto [it, added] = m_keys.try_emplace(Lower(path));
    if (added)
        it->second.path = path;
    return it->second;
}

const OCRegistry::Value* OCRegistry::Find(std::wstring_view section, std::wstring_view name) const
{
    const auto key = m_keys.find(Lower(NormalPath(section)));
    if (key == m_keys.end())
        return nullptr;
    const auto value = key->second.values.find(Lower(name));
    return value == key->second.values.end() ? nullptr : &value->second;
}

bool OCRegistry::Get(std::wstring_view section, std::wstring_view name, std::wstring& value) const
{
    std::lock_guard lock(m_lock);
    const Value* v = Find(section, name);
    if (!v || v->type == Value::Type::Binary)
        return false;
    value = v->type == Value::Type::String ? v->text : std::to_wstring(v->number);
    return true;
}

bool OCRegistry::Get(std::wstring_view section, std::wstring_view name, long long& value) const
{
    std::lock_guard lock(m_lock);
    const Value* v = Find(section, name);
    if (!v)
        return false;
    if (v->type == Value::Type::Integer) {
        value = v->number;
        return true;
    }
    return v->type == Value::Type::String && ParseInteger(v->text, value);
}

bool OCRegistry::Get(std::wstring_view section, std::wstring_view name, int& value) const
{
    long long wide = 0;
    if (!Get(section, name, wide))
        return false;
    value = static_cast<int>(wide); // the low 32 bits, as a 32-bit value would read
    return true;
}

bool OCRegistry::Get(std::wstring_view section, std::wstring_view name, bool& value) const
{
    long long n = 0;
    if (!Get(section, name, n))
        return false;
    value = n != 0;
    return true;
}

bool OCRegistry::Get(std::wstring_view section, std::wstring_view name, std::vector<std::uint8_t>& value) const
{
    std::lock_guard lock(m_lock);
    const Value* v = Find(section, name);
    if (!v || v->type != Value::Type::Binary)
        return false;
    value = v->bytes;
    return true;
}

std::wstring OCRegistry::GetString(std::wstring_view section, std::wstring_view name, std::wstring_view def) const
{
    std::wstring value(def);
    Get(section, name, value);
    return value;
}

int OCRegistry::GetInt(std::wstring_view section, std::wstring_view name, int def) const
{
    Get(section, name, def);
    return def;
}

bool OCRegistry::GetBool(std::wstring_view section, std::wstring_view name, bool def) const
{
    Get(section, name, def);
    return def;
}

bool OCRegistry::Store(std::wstring_view section, Value value)
{
    std::lock_guard lock(m_lock);
    if (m_readOnly)
        return false;
    Key& key = Touch(section);
    const std::wstring lower = Lower(value.name);
    auto it = key.values.find(lower);
    if (it != key.values.end())
        value.name = it->second.name; // keep the first spelling
    key.values[lower] = std::move(value);
    return Changed();
}

bool OCRegistry::Set(std::wstring_view section, std::wstring_view name, std::wstring_view value)
{
    Value v;
    v.name = name;
    v.type = Value::Type::String;
    v.text = value;
    return Store(section, std::move(v));
}

bool OCRegistry::SetInteger(std::wstring_view section, std::wstring_view name, long long value)
{
    Value v;
    v.name = name;
    v.type = Value::Type::Integer;
    v.number = value;
    return Store(section, std::move(v));
}

bool OCRegistry::SetBinary(std::wstring_view section, std::wstring_view name, const void* data, std::size_t size)
{
    Value v;
    v.name = name;
    v.type = Value::Type::Binary;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    v.bytes.assign(bytes, bytes + (bytes ? size : 0));
    return Store(section, std::move(v));
}

bool OCRegistry::CreateKey(std::wstring_view section)
{
    std::lock_guard lock(m_lock);
    if (m_readOnly)
        return false;
    if (m_keys.count(Lower(NormalPath(section))))
        return true;
    Touch(section);
    return Changed();
}

bool OCRegistry::HasKey(std::wstring_view section) const
{
    std::lock_guard lock(m_lock);
    const std::wstring lower = Lower(NormalPath(section));
    if (lower.empty() || m_keys.count(lower))
        return true;
    // A key that only has sub-keys exists too.
    const auto it = m_keys.lower_bound(lower + L"\\");
    return it != m_keys.end() && it->first.compare(0, lower.size() + 1, lower + L"\\") == 0;
}

bool OCRegistry::HasValue(std::wstring_view section, std::wstring_view name) const
{
    std::lock_guard lock(m_lock);
    return Find(section, name) != nullptr;
}

bool OCRegistry::GetKeyList(std::wstring_view section, std::vector<std::wstring>& keys) const
{
    if (!HasKey(section))
        return false;
    std::lock_guard lock(m_lock);
    keys.clear();
    const std::wstring lower = Lower(NormalPath(section));
    const std::wstring prefix = lower.empty() ? L"" : lower + L"\\";
    std::wstring lastLower;
    for (auto it = m_keys.lower_bound(prefix); it != m_keys.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        if (it->first.size() == prefix.size())
            continue;
        const size_t end = it->first.find(L'\\', prefix.size());
        const std::wstring childLower = it->first.substr(prefix.size(), end == std::wstring::npos ? std::wstring::npos : end - prefix.size());
        if (childLower == lastLower)
            continue;
        lastLower = childLower;
        keys.push_back(it->second.path.substr(prefix.size(), childLower.size()));
    }
    return true;
}

bool OCRegistry::GetValueNameList(std::wstring_view section, std::vector<std::wstring>& names,
                                  std::vector<std::wstring>* values) const
{
    if (!HasKey(section))
        return false;
    std::lock_guard lock(m_lock);
    names.clear();
    if (values)
        values->clear();
    const auto key = m_keys.find(Lower(NormalPath(section)));
    if (key == m_keys.end())
        return true;
    for (const auto& [lower, v] : key->second.values) {
        names.push_back(v.name);
        if (values)
            values->push_back(v.type == Value::Type::String ? v.text
                              : v.type == Value::Type::Integer ? std::to_wstring(v.number) : Hex(v.bytes));
    }
    return true;
}

bool OCRegistry::DeleteValue(std::wstring_view section, std::wstring_view name)
{
    std::lock_guard lock(m_lock);
    if (m_readOnly)
        return false;
    const auto key = m_keys.find(Lower(NormalPath(section)));
    if (key == m_keys.end() || key->second.values.erase(Lower(name)) == 0)
        return false;
    return Changed();
}

bool OCRegistry::DeleteKey(std::wstring_view section)
{
    std::lock_guard lock(m_lock);
    if (m_readOnly)
        return false;
    const std::wstring lower = Lower(NormalPath(section));
    bool removed = false;
    if (lower.empty()) {
        removed = !m_keys.empty();
        m_keys.clear();
    } else {
        removed = m_keys.erase(lower) > 0;
        const std::wstring prefix = lower + L"\\";
        for (auto it = m_keys.lower_bound(prefix); it != m_keys.end() && it->first.compare(0, prefix.size(), prefix) == 0;) {
            it = m_keys.erase(it);
            removed = true;
        }
    }
    return removed ? Changed() : false;
}

void OCRegistry::BeginBatch()
{
    std::lock_guard lock(m_lock);
    ++m_batchDepth;
}

bool OCRegistry::EndBatch()
{
    std::lock_guard lock(m_lock);
    if (m_batchDepth > 0 && --m_batchDepth > 0)
        return true;
    return !m_dirty || SaveLocked();
}

bool OCRegistry::Flush()
{
    std::lock_guard lock(m_lock);
    return !m_dirty || SaveLocked();
}

bool OCRegistry::Changed()
{
    m_dirty = true;
    return m_batchDepth > 0 || SaveLocked();
}

bool OCRegistry::SaveLocked()
{
    if (m_readOnly || m_files.empty())
        return false;
    const fs::path& file = m_files.back();
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (m_hadBadLines) {
        // Keep what could not be read before it is overwritten.
        fs::copy_file(file, fs::path(file).concat(".bad"), fs::copy_options::overwrite_existing, ec);
        m_hadBadLines = false;
    }
    std::string error;
    if (!OCAtomicFile::Write(file, Serialize(), &error, 0600)) {
        Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Settings, "cannot write " + file.string() + ": " + error);
        return false;
    }
    m_dirty = false;
    return true;
}

std::string OCRegistry::Serialize() const
{
    std::wstring out = L"# Settings of " + m_name + L". Written by the program; edit only while it is not running.\n";
    for (const auto& [lower, key] : m_keys) {
        if (!key.path.empty() || !key.values.empty()) {
            out += L"[";
            size_t i = 0;
            while (i <= key.path.size() && !key.path.empty()) {
                const size_t next = std::min(key.path.find(L'\\', i), key.path.size());
                if (i > 0)
                    out += L"/";
                out += Escape(std::wstring_view(key.path).substr(i, next - i), true);
                i = next + 1;
            }
            out += L"]\n";
        }
        for (const auto& [name, v] : key.values) {
            out += Escape(v.name, true);
            switch (v.type) {
            case Value::Type::String: out += L"=s:" + Escape(v.text, false); break;
            case Value::Type::Integer: out += L"=i:" + std::to_wstring(v.number); break;
            case Value::Type::Binary: out += L"=b:" + Hex(v.bytes); break;
            }
            out += L"\n";
        }
    }
    return OCToUtf8(out);
}

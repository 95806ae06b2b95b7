#include "platform/grammar/GrammarEngine.h"

#include "platform/common/OCStringConv.h"

#include <unicode/uchar.h>

#include <cwctype>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

namespace GrammarEngine {

namespace {

struct Pattern {
    int rule;
    std::vector<std::wstring> words;  // lower case
    std::wstring replacements;
    std::wstring description;
};

struct Problem {
    int rule;
    size_t offset, length;
    std::wstring replacement, description;
};

struct Session {
    std::vector<Pattern> patterns;
    std::set<int> ignored;
    std::wstring text;
    std::vector<Problem> problems;  // of the current text, in order
    size_t next = 0;                // the next problem to report
};

std::mutex g_lock;
std::map<int16_t, Session> g_sessions;
int16_t g_nextId = 0;

// Letters and digits of every script (the C library's tests know ASCII only).
bool IsWordChar(wchar_t c)
{
    return u_isalnum(UChar32(c)) || c == L'\'' || c == L'\u2019';
}

wchar_t Lower(wchar_t c)
{
    return wchar_t(u_tolower(UChar32(c)));
}

struct Word {
    size_t start, end;
    std::wstring lower;
};

std::vector<Word> Words(const std::wstring& text)
{
    std::vector<Word> words;
    for (size_t i = 0; i < text.size();) {
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        Word w{i, i, {}};
        while (i < text.size() && IsWordChar(text[i]))
            w.lower += Lower(text[i++]);
        w.end = i;
        words.push_back(std::move(w));
    }
    return words;
}

const wchar_t kDoubledDescription[] = L"The same word appears twice in a row.";
const wchar_t kCapitalDescription[] = L"A sentence begins with a capital letter.";

void Find(Session& s, size_t from)
{
    // Problems ending before `from` stay; the rest are found again.
    std::vector<Problem> kept;
    for (const Problem& p : s.problems)
        if (p.offset + p.length <= from)
            kept.push_back(p);
    const size_t reported = std::min(s.next, kept.size());
    const std::vector<Word> words = Words(s.text);
    std::vector<Problem> found;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i == 0 && u_islower(UChar32(s.text[words[0].start]))) {
            std::wstring fixed = s.text.substr(words[0].start, words[0].end - words[0].start);
            fixed[0] = wchar_t(u_toupper(UChar32(fixed[0])));
            found.push_back({kCapitalisationRule, words[0].start, words[0].end - words[0].start, fixed,
                             kCapitalDescription});
        }
        if (i > 0 && words[i].lower == words[i - 1].lower && !u_isdigit(UChar32(words[i].lower[0])))
            found.push_back({kDoubledWordRule, words[i - 1].start, words[i].end - words[i - 1].start, {},
                             kDoubledDescription});
        for (const Pattern& pattern : s.patterns) {
            if (i + pattern.words.size() > words.size())
                continue;
            bool match = true;
            for (size_t k = 0; k < pattern.words.size() && match; ++k)
                match = words[i + k].lower == pattern.words[k];
            if (match) {
                const size_t end = words[i + pattern.words.size() - 1].end;
                found.push_back({pattern.rule, words[i].start, end - words[i].start, pattern.replacements,
                                 pattern.description});
            }
        }
    }
    for (Problem& p : found)
        if (p.offset + p.length > from)
            kept.push_back(std::move(p));
    s.problems = std::move(kept);
    s.next = reported;
}

Session* Get(int16_t id)
{
    auto it = g_sessions.find(id);
    return it == g_sessions.end() ? nullptr : &it->second;
}

std::vector<std::wstring> SplitTabs(const std::wstring& line)
{
    std::vector<std::wstring> parts;
    std::wstringstream in(line);
    std::wstring part;
    while (std::getline(in, part, L'\t'))
        parts.push_back(part);
    return parts;
}

} // namespace

int16_t OpenSession(const std::filesystem::path& posP, const std::filesystem::path&)
{
    std::error_code error;
    if (posP.empty() || !std::filesystem::is_regular_file(posP, error))
        return -1;
    std::lock_guard guard(g_lock);
    // Ids count up and wrap within the positive 16-bit range.
    for (int tries = 0; tries < 0x7FFF; ++tries) {
        const int16_t id = g_nextId;
        g_nextId = int16_t(g_nextId == 0x7FFE ? 0 : g_nextId + 1);
        if (!g_sessions.count(id)) {
            g_sessions[id];
            return id;
        }
    }
    return -1;
}

void CloseSession(int16_t session)
{
    std::lock_guard guard(g_lock);
    g_sessions.erase(session);
}

bool IsOpen(int16_t session)
{
    std::lock_guard guard(g_lock);
    return Get(session) != nullptr;
}

bool LoadPatternFile(int16_t session, const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::vector<Pattern> patterns;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::wstring> parts = SplitTabs(OCFromUtf8(line));
        if (parts.size() < 4)
            continue;
        Pattern p;
        try {
            p.rule = std::stoi(parts[0]);
        } catch (...) {
            continue;
        }
        for (const Word& w : Words(parts[1]))
            p.words.push_back(w.lower);
        if (p.rule <= 0 || p.rule > 255 || p.words.empty())
            continue;
        p.replacements = parts[2];
        p.description = parts[3];
        patterns.push_back(std::move(p));
    }
    std::lock_guard guard(g_lock);
    Session* s = Get(session);
    if (!s || patterns.empty())
        return false;
    s->patterns = std::move(patterns);
    return true;
}

void ResetIgnoreList(int16_t session)
{
    std::lock_guard guard(g_lock);
    if (Session* s = Get(session))
        s->ignored.clear();
}

void IgnoreProblem(int16_t session, int rule, bool ignore)
{
    std::lock_guard guard(g_lock);
    if (Session* s = Get(session)) {
        if (ignore)
            s->ignored.insert(rule);
        else
            s->ignored.erase(rule);
    }
}

void SetText(int16_t session, const std::wstring& text)
{
    std::lock_guard guard(g_lock);
    if (Session* s = Get(session)) {
        s->text = text;
        s->problems.clear();
        s->next = 0;
        Find(*s, 0);
    }
}

void SubstituteText(int16_t session, size_t start, size_t length, const std::wstring& text)
{
    std::lock_guard guard(g_lock);
    Session* s = Get(session);
    if (!s || start > s->text.size())
        return;
    s->text.replace(start, std::min(length, s->text.size() - start), text);
    Find(*s, start);
}

int Run(int16_t session, int& handle, uint32_t& info, size_t& offset, size_t& length)
{
    std::lock_guard guard(g_lock);
    Session* s = Get(session);
    if (!s)
        return 0;
    while (s->next < s->problems.size()) {
        const size_t i = s->next++;
        const Problem& p = s->problems[i];
        if (s->ignored.count(p.rule))
            continue;
        handle = int(i);
        info = uint32_t(p.rule) << 24;
        offset = p.offset;
        length = p.length;
        return 1;
    }
    return 0;
}

std::wstring GetProblemReplacement(int16_t session, int handle, size_t capacity)
{
    std::lock_guard guard(g_lock);
    Session* s = Get(session);
    if (!s || handle < 0 || size_t(handle) >= s->problems.size() || capacity == 0)
        return {};
    return s->problems[size_t(handle)].replacement.substr(0, capacity - 1);
}

std::wstring GetProblemDescription(int16_t session, int handle, size_t capacity)
{
    std::lock_guard guard(g_lock);
    Session* s = Get(session);
    if (!s || handle < 0 || size_t(handle) >= s->problems.size() || capacity == 0)
        return {};
    return s->problems[size_t(handle)].description.substr(0, capacity - 1);
}

} // namespace GrammarEngine

#pragma once
// What every find dialog of the program shares: the find and replacement
// histories (most recent first, once each ignoring case, at most 20) and
// the options last used. It is read from the user's settings at start-up
// and written back at exit, so a new run offers the searches of the last.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class OCRegistry;

class FindReplaceHistory {
public:
    static constexpr size_t kHistorySize = 20;
    // Range ids as stored: all stories, the current story, the selection.
    static constexpr int kRangeAllStories = 13816;
    static constexpr int kRangeCurrentStory = 13817;
    static constexpr int kRangeSelection = 13818;

    // The options and texts a dialog starts with.
    struct Options {
        bool matchCase = false;
        bool wholeWord = false;
        bool pattern = false;
        std::wstring find;
        int findSel = -1;
        std::wstring replace;
        int replaceSel = -1;
        int range = kRangeCurrentStory;
    };

    static FindReplaceHistory& Instance();

    const std::vector<std::wstring>& GetFind() const { return m_find; }
    const std::vector<std::wstring>& GetReplace() const { return m_replace; }
    void AddFind(const std::wstring& text) { Add(m_find, text); }
    void AddReplace(const std::wstring& text) { Add(m_replace, text); }
    // The text goes first; an entry equal but for case goes, and the oldest
    // when the list is full. Empty text is ignored.
    static void Add(std::vector<std::wstring>& history, const std::wstring& text);

    Options& GetOptions() { return m_options; }
    // True once after loading: the first dialog takes the stored options.
    bool TakeLoadedOptions() { return std::exchange(m_optionsValid, false); }

    // Section "Misc" of the user's settings.
    void Load(const OCRegistry& settings, std::wstring_view section);
    // Writes only after a Load, so a run that never read the history never
    // overwrites the stored one.
    bool Save(OCRegistry& settings, std::wstring_view section) const;
    void Clear();

    // The stored form of a list: per entry its UTF-8 length (4 bytes, little
    // endian) then its UTF-8 bytes.
    static std::vector<std::uint8_t> Encode(const std::vector<std::wstring>& list);
    // A truncated tail is dropped; entries beyond the limit too.
    static std::vector<std::wstring> Decode(const std::vector<std::uint8_t>& bytes);

private:
    std::vector<std::wstring> m_find;
    std::vector<std::wstring> m_replace;
    Options m_options;
    bool m_optionsValid = false;
    bool m_loaded = false;
};

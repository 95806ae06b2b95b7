#pragma once
// The fonts used most recently, as the font lists show them. With weighting
// on, fonts rank by a usage weight instead of pure recency: fonts used in
// this run weigh 50, the open document's 40, 30 or 20, and the lower half of
// the list loaded at start-up 10; at exit everything below 50 goes, so a
// font of the lower half unused during the run leaves the list.
#include <functional>
#include <string_view>
#include <string>
#include <vector>

class OCRegistry;

class KDMRUFontCollection {
public:
    // Where the list is kept between runs: one name a line.
    static constexpr std::wstring_view kSection = L"FontList";
    static constexpr std::wstring_view kValue = L"MRU Fonts";

    // Whether a font of that name can be found (installed or private).
    using IsAvailable = std::function<bool(const std::wstring&)>;
    // Told after every change, so that font lists refresh.
    using OnChange = std::function<void()>;

    explicit KDMRUFontCollection(IsAvailable available = {}, OnChange changed = {});

    const std::vector<std::wstring>& GetFonts() const { return m_fonts; }
    const std::vector<int>& GetWeights() const { return m_weights; }
    int GetMaxCount() const { return m_maxCount; }

    void SetUsageMode(bool on, int weight);
    // Cuts the list (and weights) to the first n.
    void SetMaxCount(int n);
    void AddFont(const std::wstring& font) { AddWeighted(font, m_newWeight); }
    // False for a font that cannot be found; nothing changes then.
    bool AddFontByName(const std::wstring& font);
    bool AddWeighted(const std::wstring& font, int weight);
    // Weighting on: fonts that can still be found, heaviest first.
    void Sort();
    void RemoveMissingFonts();
    // From the middle of the maximum count on, weight `from` becomes `to`.
    void RecountLowerHalf(int from, int to, bool sort);
    void RemoveBelowWeight(int weight);

    // The program's collection while it runs; null when there is none.
    static KDMRUFontCollection* GetApp();
    static void SetApp(KDMRUFontCollection* collection);
    // The stored list replaces the entries (up to the maximum count, once
    // each); with weighting on every entry weighs as a new use.
    void Load(const OCRegistry& settings);
    bool Save(OCRegistry& settings) const;

private:
    bool Available(const std::wstring& font) const { return !m_available || m_available(font); }
    void Announce() const
    {
        if (m_changed)
            m_changed();
    }

    std::vector<std::wstring> m_fonts;
    int m_maxCount = 0;
    int m_newWeight = 1;
    std::vector<int> m_weights; // parallel to the fonts while weighting is on
    bool m_weighting = false;
    IsAvailable m_available;
    OnChange m_changed;
};

#pragma once
// The text styles a document's text uses, the ones style lists offer first.
// Rebuilt from the stories of a root (after text arrives from elsewhere) or
// grown one style at a time as the user applies styles. Listeners hear a
// rebuild (kRebuilt) and a style added (kAdded).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Story {

class CRoot;

class RecommendedTextStyles {
public:
    enum Event { kRebuilt = 0, kAdded = 1 };
    using Handler = std::function<void(Event, RecommendedTextStyles&)>;

    // Not owned; null forgets the list.
    void SetRoot(CRoot* root);
    CRoot* GetRoot() const { return m_root; }

    // Adds a style the root's sheet has; false for an empty name, a style the
    // sheet lacks, one already listed, or without a root.
    bool AddUsedStyle(const std::wstring& name);
    // The styles the root's stories name: per story its paragraphs' styles,
    // then its glyph runs', each once; styles the sheet lacks are left out.
    void RebuildUsed();
    const std::vector<std::wstring>& GetUsed() const { return m_used; }
    bool IsUsed(std::wstring_view name) const;

    // 0 is never an id; a handler may disconnect itself while called.
    uint64_t Connect(Handler handler);
    bool Disconnect(uint64_t id);

private:
    void Fire(Event event);
    bool Append(const std::wstring& name);

    CRoot* m_root = nullptr;
    std::vector<std::wstring> m_used;
    std::vector<std::pair<uint64_t, Handler>> m_handlers;
    uint64_t m_next = 1;
};

} // namespace Story

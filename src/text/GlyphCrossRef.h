#pragma once
// A cross-reference field: names a target (an anchor in text, a heading, a
// numbered paragraph, a note) and shows something about it: its page
// number, where it lies from the field, its name, or its heading or content
// text. The document's cross-reference table keeps each field's last
// result, which serves while the target's page is not known yet. A field
// whose target is not found shows "{Ref}" or its last known text.

#include "platform/story/CGlyphField.h"
#include "text/ICrossRefField.h"

#include <cstdint>
#include <string>

namespace Story {
class CLayout;
class CStory;
} // namespace Story

class GlyphCrossRef : public Story::CGlyphField, public ICrossRefField {
public:
    static constexpr char kClassName[] = "GlyphCrossRef";
    enum Type { kAnchor, kBookmark, kHeading, kNumberedParagraph, kNote, kNextFrame, kPreviousFrame, kTypeCount };
    enum ShowAs {
        kPageNumber, kAboveBelow, kItemName, kTextNumber, kTextNumberRelative, kTextNumberFull, kHeader, kContent,
        kShowAsCount
    };
    static constexpr int kDefaultContentMaxWords = 100;

    GlyphCrossRef() = default;
    // A copy of the stored settings: no document, no result.
    GlyphCrossRef(const GlyphCrossRef& other);
    GlyphCrossRef& operator=(const GlyphCrossRef&) = delete;
    ~GlyphCrossRef() override;

    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    const std::wstring& GetRef() const { return m_ref; }
    void SetRef(std::wstring ref) { m_ref = std::move(ref); }
    void SetPrefix(std::wstring text) { m_prefix = std::move(text); }
    void SetSuffix(std::wstring text) { m_suffix = std::move(text); }
    void SetSeparator(std::wstring text) { m_separator = std::move(text); }
    int GetShowAs() const { return m_showAs; }
    void SetShowAs(int showAs) { m_showAs = showAs; }
    void SetContentMaxWords(int words) { m_contentMaxWords = words; }
    void SetIsForceSeparator(bool on) { m_forceSeparator = on; }
    void SetIsExpandAsHyperlink(bool on) { m_expandAsHyperlink = on; }
    bool IsExpandAsHyperlink() const { return m_expandAsHyperlink; }

    static std::wstring GetCrossRefTypeLabel(int type);
    // What "Goto Target" jumps to: the reference name for anchors, headings,
    // numbered paragraphs and notes; empty otherwise.
    std::wstring GetGotoTargetName() const;
    // "{CrossRef: name}", with the type's label when there is no name.
    std::wstring GetDescription() const;

    // A fresh result for the field as it stands in the story.
    void Resolve(CrossRefResult& result, const Story::CStory* story) const;
    static bool HasChanged(const CrossRefResult& a, const CrossRefResult& b, bool asHyperlink);
    // The text for a result: "{Ref}" when it has none, else prefix, text, suffix.
    std::wstring GetShownText(const CrossRefResult& result) const;

    // Resolves, keeps the result in the document's table and shows it.
    std::wstring Expand() const override;
    // The table's current result, without resolving again.
    std::wstring GetValue() const;

    bool UpdateIfPending(CrossRefResult& result) override;
    bool Refresh(CrossRefResult& result) override;
    bool IsUpToDate(const CrossRefResult& result) override;
    void MarkForComposition() override;

    bool IsEqual(const GlyphCrossRef& other) const;
    size_t GetHash() const;

    std::string GetStoredClassName() const override { return kClassName; }
    // "Type", "Suffix", "Prefix", "ShowAs", "ContentMaxWords",
    // "IsExpandAsHyperlink", "IsForceSeparator", "Separator", "Ref".
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

private:
    // The story and offset the field stands at, found in the story.
    size_t FindOwnOffset(const Story::CStory& story) const;
    void TakePrevious(CrossRefResult& result) const;
    void ValuesFromText(CrossRefResult& result, const Story::CStory& story, size_t offset,
                        const Story::CStory* own) const;
    std::wstring CollectText(const Story::CStory& story, size_t offset, bool heading) const;

    int m_type = kAnchor;
    std::wstring m_prefix;
    std::wstring m_suffix;
    std::wstring m_separator = L".";
    int m_showAs = kPageNumber;
    bool m_forceSeparator = false;
    bool m_expandAsHyperlink = true;
    int m_contentMaxWords = kDefaultContentMaxWords;
    std::wstring m_ref;
    // Where the field was last composed; its table (through ICrossRefField).
    mutable const Story::CStory* m_story = nullptr;
};

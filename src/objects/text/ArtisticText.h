#pragma once
// The text of artistic and path text: a story, its artistic layout and the
// one column the story is composed into, owned together. Copies get their
// own copy of the story, in the same story root.
#include "platform/kernel/CRefCount.h"

class CArchive;
class IClassProperty;
namespace Story {
class CColumn;
class CLayout;
class CRoot;
class CStory;
} // namespace Story

class ArtisticText {
public:
    ArtisticText() = default;
    ~ArtisticText();
    ArtisticText(const ArtisticText&) = delete;
    ArtisticText& operator=(const ArtisticText&) = delete;

    // Story, layout and column together.
    bool IsWhole() const { return m_story && m_layout && m_column; }
    Story::CStory* GetStory() const { return m_story.get(); }
    Story::CLayout* GetLayout() const { return m_layout.get(); }
    Story::CColumn* GetColumn() const { return m_column.get(); }

    // A new story (in the root, when given), its layout and column.
    void Create(Story::CRoot* root);
    // Takes them as its own; an incomplete set leaves it empty.
    void Adopt(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<Story::CLayout> layout,
               Kernel::CPtr<Story::CColumn> column);
    // Lets them go: the column leaves the layout, the layout the story and
    // the story its root.
    void Release();
    // The other's text, with a story of its own.
    void CopyFrom(const ArtisticText& other);
    // Same story and layout (both missing counts as the same).
    bool IsEqual(const ArtisticText& other) const;

    // Whether whole, then the story, the layout's options and the column.
    // A damaged record throws and leaves this as it was; a read story joins
    // the open StoryRootScope's root.
    void Serialize(CArchive& ar);
    // "Story", "Layout" and "Column".
    void WriteProperties(IClassProperty* bag) const;
    // True when a story was read (then held, with a column made when none
    // was stored); otherwise nothing changes.
    bool ReadProperties(IClassProperty* bag);

private:
    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<Story::CLayout> m_layout;
    Kernel::CPtr<Story::CColumn> m_column;
};

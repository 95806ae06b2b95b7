#pragma once
// Finds the text fields whose value depends on the page they stand on (page
// numbers, page information), so that inserting, deleting or renumbering
// pages recomposes just the paragraphs that hold them. Index marks are
// collected the same way for the index dialogs.
#include "platform/story/CVisitorLogical.h"

#include <cstddef>
#include <vector>

class KendrelDoc;
class DrawObject;

namespace Story {
class CGlyphPlaceHolder;
class CStory;
} // namespace Story

class PowerFieldVisitor : public Story::CVisitorLogical {
public:
    struct PowerField {
        Story::CGlyphPlaceHolder* glyph;  // borrowed from the story
        size_t offset;                    // in the story
    };
    struct Entry {
        Story::CStory* story;
        PowerField field;
        size_t paragraph;
    };

    // Fields on pages from `threshold` (0-based) on; -1 takes every field
    // of any kind.
    explicit PowerFieldVisitor(int threshold) : m_threshold(threshold) {}
    virtual ~PowerFieldVisitor() = default;

    // Starts from empty lists. Every story of the document's text gets a
    // list, in the order the document keeps them, empty when it holds no
    // field wanted.
    virtual void Collect(KendrelDoc& document);
    // One story's fields, appended as a list of its own.
    void CollectStory(Story::CStory& story);
    virtual bool IsPowerField(const Story::CGlyphPlaceHolder& glyph, size_t offset) const;

    int GetStoryCount() const { return static_cast<int>(m_stories.size()); }
    // 0 / null for an index out of range.
    int GetFieldCount(int story) const;
    const Entry* GetField(int story, int index) const;
    const std::vector<PowerField>& GetAllFields() const { return m_all; }

    bool VisitParagraph(Story::CStory& story, size_t index, size_t start, size_t end,
                        const Story::CParaAttsDelta& atts) override;

protected:
    int m_threshold;

private:
    Story::CStory* m_story = nullptr;
    std::vector<std::vector<Entry>> m_stories;
    std::vector<PowerField> m_all;
};

class MarkIndexVisitor : public PowerFieldVisitor {
public:
    MarkIndexVisitor() : PowerFieldVisitor(-1) {}
    bool IsPowerField(const Story::CGlyphPlaceHolder& glyph, size_t offset) const override;
};

// Whether the story holds a field that shows something of the page it is
// on (page number, page information, cross-reference); deep looks into its
// notes as well.
bool StoryHasPageFields(const Story::CStory& story, bool deep);
bool StoryHasMergeFields(const Story::CStory& story);

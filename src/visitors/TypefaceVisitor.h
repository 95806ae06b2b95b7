#pragma once
// The typefaces a document's text uses, one record per face and style, with
// whether each can be used here: installed, carried by the document, barred
// from embedding, or missing, and where a character needed another font.
// Saving decides which fonts to embed from it; the font lists and the site
// manager show it.
#include "platform/story/CVisitorLogical.h"
#include "visitors/Visitor.h"

#include <string>
#include <vector>

class OCFontMap;
class Tree;

namespace Story {
class CStory;
} // namespace Story

class TypefaceVisitor : public Visitor, public Story::CVisitorLogical {
public:
    struct UsedTypeface {
        enum Kind { kUsable = 0, kNotScalable = 1, kUnusable = 2, kMissing = 3 };
        std::wstring name;
        bool bold = false;  // no source sets it: bold text shows as semibold
        bool semibold = false;
        bool light = false;
        bool italic = false;
        bool underline = false;
        bool isProtected = false;
        bool embedded = false;
        bool isPrivate = false;
        int kind = kUsable;
        Tree* owner = nullptr;  // the object the record came from, when not text
        Story::CStory* story = nullptr;
        size_t start = 0;  // the run the record came from
        size_t end = 0;
        bool hasFallback = false;
        size_t fallback = 0;  // its first character drawn with another font

        // Same face ignoring case and same style (underline aside).
        bool operator==(const UsedTypeface& other) const;
        bool IsAvailable() const;
        // "Protected", "Embedded" or "Linked"; empty when not available.
        std::wstring GetStatusText() const;
        // The name with the style words that apply.
        std::wstring GetDescription() const;
    };

    // Runs of text not laid out anywhere count only with includeUnplaced.
    TypefaceVisitor(bool includeUnplaced, uint32_t flags);

    // Takes the document's font map and text first, then walks its objects.
    int VisitDocument(KendrelDoc* document) override;
    // The runs of one story.
    void VisitFoundStory(Story::CStory& story);
    void SetFontMap(const OCFontMap* map) { m_fontMap = map; }

    // Merges a record: a new face and style is checked and appended; a
    // known one takes the new values only when they bring a fallback.
    void AddTypeface(UsedTypeface record);
    int FindTypeface(const UsedTypeface& record) const;
    const std::vector<UsedTypeface>& GetTypefaces() const { return m_faces; }
    bool AllAvailable() const;
    // Appends every name, then sorts the list and removes repeats.
    void GetNames(std::vector<std::wstring>& names) const;
    bool NoFallbacks() const;

    bool VisitRun(Story::CStory& story, size_t from, size_t to, const Story::CGlyphAttsDelta& atts) override;

protected:
    // Whether a run at the offset of the story is wanted (the page filter).
    virtual bool WantsRun(Story::CStory& story, size_t offset) const;
    // The page a laid-out offset is on (from 0), -1 when not laid out.
    static int PageOfOffset(const Story::CStory& story, size_t offset);

private:
    void CheckFont(UsedTypeface& record) const;

    bool m_includeUnplaced;
    const OCFontMap* m_fontMap = nullptr;
    std::vector<UsedTypeface> m_faces;
};

// The typefaces of the objects of one page.
class PageTypefaceVisitor : public TypefaceVisitor {
public:
    explicit PageTypefaceVisitor(bool includeUnplaced) : TypefaceVisitor(includeUnplaced, 0) {}
    // -1 takes every page; takes the document's font map.
    void SetPage(KendrelDoc& document, int pageIndex);
    // A whole-document walk: every page.
    int VisitDocument(KendrelDoc* document) override;
    // The text of the page set (stories of the document laid out on it).
    void CollectPage(KendrelDoc& document, int pageIndex);

protected:
    bool WantsRun(Story::CStory& story, size_t offset) const override;

private:
    int m_page = -1;
};

#pragma once
// Shows the user a place in a document's text (a range, an object, a page)
// in one kind of window, for the tools that walk text: find and replace,
// spelling and grammar, contents and index, the site lists and checks.
// Showing zooms to the place by default; after Setup(true, ...) it only
// scrolls as far as needed, and keeps the place clear of the calling
// dialog. Every show answers whether the place could be shown.

#include "platform/geometry/CRect.h"

#include <cstddef>
#include <vector>

class DrawObject;
class KendrelDoc;
class Spread;
namespace Story {
class CColumn;
class CLayout;
class CStory;
} // namespace Story

// The dialog that found text must not hide: the window layer moves it out
// of the way of rectangles when scrolling cannot help.
class IAvoidedWindow {
public:
    virtual ~IAvoidedWindow() = default;
    // The window's rectangle in the view's client pixels.
    virtual CRect GetClientRect() const = 0;
    // Moves the window so that it covers none of the rectangles (client pixels).
    virtual void MoveAwayFrom(const std::vector<CRect>& rects) = 0;
};

class StoryNavigator {
public:
    explicit StoryNavigator(KendrelDoc* document) : m_document(document) {}
    virtual ~StoryNavigator() = default;

    // With scroll set, found places are scrolled to instead of zoomed to.
    void Setup(bool scroll, IAvoidedWindow* window);
    bool IsZoom() const { return m_zoom; }
    bool IsScroll() const { return m_scroll; }
    IAvoidedWindow* GetAvoidedWindow() const { return m_window; }
    KendrelDoc* GetDocument() const { return m_document; }

    virtual DrawObject* GetObjectForPos(const Story::CStory& story, size_t offset) = 0;
    virtual Story::CLayout* GetLayoutForStory(const Story::CStory& story) = 0;
    virtual Spread* GetCurrentSpread() = 0;
    virtual bool ShowSpread(Spread* spread) = 0;
    virtual bool ShowObject(DrawObject* object) = 0;
    virtual bool ShowStory(Story::CStory& story) = 0;
    virtual bool ShowRange(Story::CStory& story, size_t from, size_t to) = 0;
    virtual bool IsRangeOverset(const Story::CStory& story, size_t from, size_t to) = 0;

    DrawObject* GetObjectAt(const Story::CStory& story, size_t offset) { return GetObjectForPos(story, offset); }
    bool ShowPosition(Story::CStory& story, size_t offset) { return ShowRange(story, offset, offset); }
    // The text object that holds the first column of the story's first layout.
    DrawObject* GetObjectOfStory(const Story::CStory& story);

private:
    KendrelDoc* m_document;
    bool m_zoom = true;
    bool m_scroll = false;
    IAvoidedWindow* m_window = nullptr;
};

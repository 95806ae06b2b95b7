#pragma once
// A text frame as its frame layout sees it: a page object that contributes
// body columns (and note columns) to the layout of the chain it is linked
// into, and hears when its columns are composed. Frames are page objects;
// they implement this.

#include "platform/geometry/O2DLtGeneral.h"
#include "platform/story/CLayout.h"

#include <string>

namespace Story {
class CColumn;
}

class FrameLayout;

class ITextFrame {
public:
    virtual ~ITextFrame() = default;

    // The layout of the chain the frame is in; null when in none.
    virtual FrameLayout* GetFrameLayout() const = 0;
    virtual void SetFrameLayout(FrameLayout* layout) = 0;
    // The frame was put into its layout's frames: it inserts its columns
    // into the layout's columns after the last column of the frame before it.
    virtual void OnAddedToLayout() = 0;
    // The frame is being taken out: it takes its columns out of the layout.
    virtual void OnRemovingFromLayout() = 0;
    // The layout dies with the frame still in it: a frame that nothing
    // else holds deletes itself.
    virtual void OnLayoutDestroyed() = 0;

    virtual bool HoldsBodyColumn(const Story::CColumn& column) const = 0;
    virtual bool HoldsNoteColumn(const Story::CColumn& column) const = 0;
    // The frame's place in its chain as last saved ("FrameIndex"), -1 when none.
    virtual int GetSavedFrameIndex() const = 0;
    // 0 when the frame shows no continued-from or continued-on notes.
    virtual int GetContinuedFrameType() const = 0;

    // Composition of one of its columns started or finished; a column was
    // composed; its text was uncomposed.
    virtual void OnColumnStarted(Story::CColumn& column) = 0;
    virtual void OnColumnFinished(Story::CColumn& column) = 0;
    virtual void OnColumnComposed(Story::CColumn& column) = 0;
    virtual void OnTextUncomposed() = 0;

    // The text object that shows the frame and the spread it lies on (null
    // when on none), and the object's transform to spread space.
    virtual const void* GetTextObject() const = 0;
    virtual const void* GetSpread() const = 0;
    virtual O2DLtGeneral GetWorldTransform() const = 0;

    // What a field in the frame's text shows of the frame's page or object
    // (the number of its page in the page's style, the page's or the
    // object's information of the kind); false when the frame cannot tell.
    virtual bool GetColumnInfo(Story::CLayout::ColumnInfo what, int kind, std::wstring& text) const
    {
        (void)what, (void)kind, (void)text;
        return false;
    }

    // The frame's box, its page's margins and its page in the space of its
    // columns, and whether the page is the left-hand one of facing pages;
    // false when the frame lies on no page.
    virtual bool GetPageAreas(Story::CLayout::PageAreas& areas) const
    {
        (void)areas;
        return false;
    }

    // Whether the frame's text object stands in another story's text.
    virtual bool IsAnchoredInText() const { return false; }
    // Takes the frame's text object out of its tree (the orphan purge before
    // a save does, for an object on no spread); false when it cannot.
    virtual bool TakeOutOfTree() { return false; }
};

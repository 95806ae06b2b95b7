#pragma once
// Shows places of text in the page view: selects the object that shows
// them (the warp around it when there is one), makes its spread current
// and zooms or scrolls to the place, keeping it clear of the caller's
// dialog. Also finds the text column nearest to a point.

#include "text/navigate/StoryNavigator.h"

class KendrelView;
class Selection;
namespace Table {
class CCell;
}

class StoryPublicationNavigator : public StoryNavigator {
public:
    // A dialog is kept clear of found text only when parts of this size
    // (pixels) are left beside it.
    static constexpr int kMinimumPart = 20;
    // Found text keeps this margin (pixels) from the view's edges.
    static constexpr int kTextMargin = 10;

    StoryPublicationNavigator(KendrelDoc* document, KendrelView* view);

    DrawObject* GetObjectForPos(const Story::CStory& story, size_t offset) override;
    Story::CLayout* GetLayoutForStory(const Story::CStory& story) override;
    Spread* GetCurrentSpread() override;
    bool ShowSpread(Spread* spread) override;
    bool ShowObject(DrawObject* object) override;
    bool ShowStory(Story::CStory& story) override;
    bool ShowRange(Story::CStory& story, size_t from, size_t to) override;
    bool IsRangeOverset(const Story::CStory& story, size_t from, size_t to) override;
    // The text object of a column, null for a column no object holds.
    DrawObject* GetTextObjectOfColumn(const Story::CColumn* column);
    // The page of that index in the document.
    bool ShowPageByIndex(int index);

    bool SelectObject(DrawObject* object, bool noScroll);
    // The rectangle in the view's paper coordinates.
    void ScrollToRect(const CRect& paper);
    void ScrollToRectAvoidingWindow(const CRect& paper);

    // The column nearest to a paper point among the document's text shown
    // in the view: the start column's object tree when the point lies in
    // it, else every story's columns; the later drawn wins a tie. Columns
    // on hidden layers never count, nor on locked ones unless "Edit All
    // Layers" is on; with an excluded object only columns of other objects
    // on its spread that do not hold it; with editableOnly only text that
    // its tool edits.
    Story::CColumn* FindNearestColumn(CPoint point, Story::CColumn* start = nullptr, DrawObject* excluded = nullptr,
                                      bool editableOnly = false);

    // Moves the window off the range's text when both ends of it are composed
    // and shown; false otherwise (nothing moves).
    bool MoveWindowAway(IAvoidedWindow& window, const Story::CStory& story, size_t from, size_t to);
    // Puts the objects of the selection (or the one object) in the view's
    // selection and shows the rectangle (paper), else the selection's box,
    // else the object's; false without objects.
    bool ShowSelection(const Selection* selection, DrawObject* object, const CRect* paper = nullptr);

    // The text object that shows a table cell; null when none does.
    DrawObject* GetObjectOfCell(const Table::CCell& cell);
    // Selects the table that holds the cell (the warp around it when there
    // is one) and zooms or scrolls to the cell; false when no object shows it.
    bool ShowTableCell(const Table::CCell& cell);

private:
    void MakeReady();
    // The rectangle of the offsets' lines in paper coordinates; empty when not composed.
    CRect GetRangeRect(const Story::CStory& story, size_t from, size_t to);

    KendrelView* m_view;
};

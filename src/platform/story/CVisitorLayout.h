#pragma once
// Walks composed text: the root's stories, each story's layouts, each
// layout's columns, each column's lines and each line's runs in visual
// order. Every Visit answers whether the walk goes on (below and after);
// the defaults go on. Drawing, hit testing and highlighting derive from it.

#include "platform/story/CLine.h"
#include "platform/story/CNotePlacer.h"

namespace Story {

class CColumn;
class CLayout;
class CRoot;
class CStory;

class CVisitorLayout {
public:
    virtual ~CVisitorLayout() = default;

    virtual bool VisitRoot(CRoot& root) { (void)root; return true; }
    virtual bool VisitStory(CStory& story) { (void)story; return true; }
    virtual bool VisitLayout(CLayout& layout) { (void)layout; return true; }
    virtual bool VisitColumn(CColumn& column) { (void)column; return true; }
    virtual bool VisitLine(CColumn& column, const CLine& line, size_t index)
    {
        (void)column, (void)line, (void)index;
        return true;
    }
    virtual bool VisitRun(CColumn& column, const CLine& line, const CLineRun& run)
    {
        (void)column, (void)line, (void)run;
        return true;
    }
    // A note placed in the column, before its lines (which show its body's text).
    virtual bool VisitNote(CColumn& column, const CNotePlacer::Note& note)
    {
        (void)column, (void)note;
        return true;
    }

    // Each answers false when a visit stopped the walk.
    bool Walk(CRoot& root);
    bool Walk(CStory& story);
    bool Walk(CLayout& layout);
    bool Walk(CColumn& column);
    // The notes placed in the column, each with its lines and their runs.
    bool WalkNotes(CColumn& column);
};

} // namespace Story

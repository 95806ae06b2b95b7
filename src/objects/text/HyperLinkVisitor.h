#pragma once
// The places where linked text lies: one record per hyperlink (or per run
// of it), with where it starts and ends in its story, the column that shows
// it and, on request, the rectangles of the lines it covers. The export
// turns them into clickable areas; the link lists and commands read them.
#include "platform/geometry/O2DDblRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CVisitorLayout.h"
#include "visitors/Visitor.h"

#include <vector>

namespace Story {
class CHyperLinkAtt;
class CStory;
} // namespace Story

class HyperLinkVisitor : public Visitor, public Story::CVisitorLayout {
public:
    struct Record {
        Kernel::CPtr<const Story::CHyperLinkAtt> link;
        Story::CStory* story = nullptr;
        size_t start = 0; // story offsets: the first linked character and just after the last
        size_t end = 0;
        Story::CColumn* column = nullptr; // the column of the first run (overset: the chain's last)
        DrawObject* object = nullptr;     // the text object of that column
        std::vector<O2DDblRect> area;     // in the coordinates of that object
        // In a table: the cell's place in the object's columns (row by row); -1 elsewhere.
        int cell = -1;
        // The link lies in text that fits no frame (found with overset included).
        bool overset = false;
    };

    // Modes 1 and 2 join consecutive runs of one link into one record; any
    // other gives a record per run. With overset included, the text after
    // the last frame of a chain (which fits no frame) is laid out in a
    // column as wide as that frame's last one and gives its links too.
    HyperLinkVisitor(int mode, bool includeOverset, bool collectAreas, uint32_t walkFlags = 0);

    // A whole document, or one page or object; each empties the records first.
    void Visit(KendrelDoc* document);
    void VisitOne(DrawObject* object);
    void VisitOnePage(Spread* spread);

    std::vector<Record> records;
    bool IncludesOverset() const { return m_includeOverset; }

    int VisitTextObject(Visited<TextObject> text) override;
    bool VisitColumn(Story::CColumn& column) override;
    bool VisitRun(Story::CColumn& column, const Story::CLine& line, const Story::CLineRun& run) override;
    // A note placed in a column: its lines show its body's links.
    bool VisitNote(Story::CColumn& column, const Story::CNotePlacer::Note& note) override;

protected:
    // One linked stretch [from, to) of a line run; builds the records.
    virtual void OnHyperlinkRun(Story::CColumn& column, const Story::CLine& line, size_t from, size_t to,
                                const Story::CHyperLinkAtt& link);

private:
    // The text after the frame's layout ends, when the frame is the last of its chain.
    void VisitOverset(TextObject& text);

    int m_mode;
    bool m_includeOverset;
    bool m_collectAreas;
    bool m_continuing = false;
    Story::CStory* m_story = nullptr; // the story of the column being visited
    DrawObject* m_object = nullptr;
    int m_cell = -1;
    bool m_overset = false;
    Story::CColumn* m_oversetHost = nullptr; // the column overset records name
    const Story::CLine* m_lastLine = nullptr; // the line of the last linked stretch
};

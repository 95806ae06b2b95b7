#pragma once
// Takes out of a story what published HTML text cannot show, so the text
// looks in the browser as it does on the page: lists whose markers no CSS
// list style draws (each becomes the nearest HTML list), the text effects a frame does
// not keep (outlines, text transparency, colours that are not plain, as
// ReduceStoryTextEffects takes them out of text read from a file), and
// column, page and frame breaks (a browser lays the text out itself). Line
// breaks stay: HTML has them. Web-form controls pasted into text can be
// found and taken out the same way. Each change is a text command of the caller's
// open transaction, so one undo takes all of them back.
#include <cstddef>
#include <set>
#include <string>

class CmdTransaction;
class Frame;
class KendrelDoc;
namespace Story {
class CSelection;
class CStory;
} // namespace Story

class HtmlTextFixVisitor {
public:
    explicit HtmlTextFixVisitor(CmdTransaction& transaction) : m_transaction(transaction) {}

    // True when anything was changed.
    bool FixStory(Story::CStory& story);
    bool FixTextObject(Frame& frame);
    // The same over the paragraphs and text the range touches.
    bool FixRange(Story::CStory& story, size_t from, size_t to);
    // The same over each range of a text selection.
    bool FixSelection(const Story::CSelection& selection);
    // Takes every web-form control out of the lines of the story (each a
    // text command of the transaction); true when any was there.
    bool RemoveWebObjects(Story::CStory& story);
    // Gives every object in the lines of the story whose HTML id `taken`
    // holds a new id of the document's (text pasted beside the objects it
    // was copied from); every id the story's objects end with joins `taken`.
    // The number of objects renamed.
    int RenameClashingIds(KendrelDoc* document, std::set<std::wstring>& taken, Story::CStory& story);
    // Whether a web-form control stands in the lines of the story.
    static bool HoldsWebObjects(const Story::CStory& story);

private:
    CmdTransaction& m_transaction;
};

#pragma once
// Shows or hides the index marks of a document's text: sets the show index
// option of every layout, and has the layouts of stories that hold a mark
// compose again. The document runs it after it is made or loaded, with the
// "Show Index Marks" setting, and the show/hide command with the new state.

namespace Story {
class CRoot;
class CStory;
} // namespace Story

class ShowIndexMarkVisitor {
public:
    explicit ShowIndexMarkVisitor(bool show) : m_show(show) {}
    void Visit(Story::CRoot& root);

private:
    bool m_show;
};

// Whether the story (any story of the root) holds an index mark.
bool FindStoryIndexMark(const Story::CStory& story);
bool FindDocumentIndexMark(const Story::CRoot& root);

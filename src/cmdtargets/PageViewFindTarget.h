#pragma once
// What find and replace searches from a page view: every story of the
// document, the current page's first (the edited story first while text is
// edited). A match is shown by going to the object that holds it, making
// that object's text tool current and selecting the match in it.
#include "platform/kernel/CRefCount.h"
#include "platform/story/CSelection.h"
#include "text/FindReplaceTool.h"

class DrawObject;
class ICmdTargetView;
class KendrelDoc;
class TextCmdHelperOwner;

class PageViewFindTarget : public IFindReplaceTarget {
public:
    PageViewFindTarget(KendrelDoc& document, ICmdTargetView& view) : m_document(document), m_view(view) {}

    std::vector<Story::CStory*> GetStories() override;
    Story::CSelection* GetSelection() override;
    bool ShowRange(Story::CStory* story, size_t from, size_t to, bool caretAtBegin) override;
    void AddDone(Story::CCmd* command) override;
    void UpdateStories(bool full) override;

    // The object showing the story's text at the offset; null when none
    // does (text run past the last frame).
    static DrawObject* HolderAt(Story::CStory& story, size_t offset);

private:
    // The current tool when it holds a text selection.
    TextCmdHelperOwner* TextOwner() const;

    KendrelDoc& m_document;
    ICmdTargetView& m_view;
    // Where a search starts while no text is edited.
    Kernel::CPtr<Story::CSelection> m_start;
};

#pragma once
// A link in text (characters from..to of a story): shown by selecting the
// run, edited in the link editor, and naming the file the link publishes.
// The story is held by reference count, so the row never reaches freed
// text; a story no longer in the document's text answers nothing.
#include "platform/kernel/CRefCount.h"
#include "web/site/edit/WebEditCommand.h"

#include <cstddef>

namespace Story {
class CStory;
}

class WebEditCommandStoryHyperlink : public WebEditCommand {
public:
    WebEditCommandStoryHyperlink(Story::CStory* story, size_t from, size_t to);
    ~WebEditCommandStoryHyperlink() override;
    WebEditCommandStoryHyperlink(const WebEditCommandStoryHyperlink& other);
    WebEditCommandStoryHyperlink& operator=(const WebEditCommandStoryHyperlink&) = delete;
    std::unique_ptr<WebEditCommand> Clone() const override;

    bool CanShow() const override { return IsLive(); }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return IsLive(); }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return IsLive(); }
    bool CanEditFromFiles() const override { return IsLive(); }
    bool CanEditFromResources() const override { return IsLive(); }
    // The file the run's link publishes, when it links to one.
    void VisitFiles(WebFileVisitor& walk) override;

private:
    // The story is still part of the document's text and holds the run.
    bool IsLive() const;

    Kernel::CPtr<Story::CStory> m_story;
    size_t m_from;
    size_t m_to;
};

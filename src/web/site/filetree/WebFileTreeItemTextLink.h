#pragma once
// A file a run of text links to. The file's name and folder belong to the
// link the run carries, which the text shares: a rename or move gives the
// run a changed copy of its link, one undoable step. Its editor is the
// text's link editor.
#include "platform/kernel/CRefCount.h"
#include "platform/story/CStory.h"
#include "web/site/filetree/WebFileTreeItemOfKind.h"

#include <functional>

class WebOutputFile;

class WebFileTreeItemTextLink : public WebFileTreeItemOfKind {
public:
    using WebFileTreeItemOfKind::WebFileTreeItemOfKind;

    void SetTextRun(Story::CStory* story, size_t from, size_t to) override;
    // "File linked from text in" the object that shows the text, or from
    // text no object shows.
    std::wstring GetDescription() const override;
    std::wstring GetSourceName() const override;
    bool CanMove() const override { return IsLive(); }
    bool MoveTo(WebSiteDirectory* folder, const Ui& ui) override;
    bool CanRename() const override { return IsLive(); }
    bool Rename(
        const std::wstring& name, const std::function<bool(const std::wstring&)>& siblingTaken, const Ui& ui) override;

protected:
    std::shared_ptr<WebEditCommand> MakeEditCommand() const override;

private:
    // The story is still in the document's text and holds the run.
    bool IsLive() const;
    // False when the run no longer carries one link to a file.
    bool ChangeFile(const std::function<void(WebOutputFile&)>& change);

    Kernel::CPtr<Story::CStory> m_story;
    size_t m_from = 0;
    size_t m_to = 0;
};

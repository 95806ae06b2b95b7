#pragma once
// A tab of the Site Manager: a panel shown in the tab area, named by its
// template id. Becoming shown refills it from the document; being left
// writes its edits as one undo step, so leaving is never refused.
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Hyperlink;
class KendrelDoc;
class Tree;

namespace Story {
class CStory;
} // namespace Story

class WebSiteManagerPage : public wxPanel {
public:
    WebSiteManagerPage(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages, int templateId);

    int GetTemplateId() const { return m_templateId; }
    std::wstring GetTitle() const;
    std::wstring GetDescription() const;
    bool WasActivated() const { return m_activated; }

    virtual bool OnSetActive();
    virtual bool OnKillActive() { return true; }
    virtual void PrepareClose() {}

    // What the Site Manager lends its tabs: showing a page or a master page
    // in the view, and being told that pages were added or deleted.
    std::function<void(int pageIndex)> showPage;
    std::function<void(int masterIndex)> showMaster;
    std::function<void()> pagesChanged;
    // Shows an object in the view, or else a range of a story.
    std::function<void(Tree* object, Story::CStory* story, size_t from, size_t to)> showText;
    // A link chosen by the user (`current` to start from); false when
    // cancelled, else `chosen` holds the link, null for none.
    std::function<bool(const Hyperlink* current, std::unique_ptr<Hyperlink>& chosen)> chooseLink;
    // Closes the Site Manager and asks for the site's own settings.
    std::function<void()> requestSiteSettings;

protected:
    KendrelDoc& GetDocument() const { return m_document; }
    const std::vector<int>& GetStartPages() const { return m_startPages; }

private:
    KendrelDoc& m_document;
    std::vector<int> m_startPages;
    int m_templateId;
    bool m_activated = false;
};

#pragma once
// An off-site link node's navigation settings, title and link target as
// one undoable step.
#include "commands/site/WebTreeCmd.h"

#include <memory>

class Hyperlink;
class WebTreeExternalLink;

class ModifyOffsiteLinkCmd : public WebTreeCmd {
public:
    enum OwnGroup : unsigned { kTitle = 1, kLink = 2 };
    ModifyOffsiteLinkCmd(KendrelDoc* document, WebTreeExternalLink* node);
    ~ModifyOffsiteLinkCmd() override;
    std::wstring GetDescription(int) const override { return L"Edit Offsite Link"; }

    void SetTitle(const std::wstring& title);
    void SetLink(std::unique_ptr<Hyperlink> link);
    bool HasChanges() const override { return WebTreeCmd::HasChanges() || m_groups != 0; }

protected:
    void Apply() override;

private:
    WebTreeExternalLink* m_linkNode; // not owned
    unsigned m_groups = 0;
    std::wstring m_title;
    std::unique_ptr<Hyperlink> m_link;
};

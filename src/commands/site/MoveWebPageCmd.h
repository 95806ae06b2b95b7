#pragma once
// Moves one node of the site's tree to a new place; undo puts it back under
// its old parent after its old previous sibling.
#include "commands/site/WebPageCmd.h"
#include "objects/TreeConnection.h"

#include <memory>

class MoveWebPageCmd : public WebPageCmd {
public:
    MoveWebPageCmd(KendrelDoc* document, WebTree* node, WebTree* target, bool asChild, bool last, bool after);
    ~MoveWebPageCmd() override;
    std::wstring GetDescription(int) const override { return L"Move Web Page"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Place();

    WebTree* m_target;
    bool m_asChild, m_last, m_after;
    std::unique_ptr<TreeConnection> m_record;
};

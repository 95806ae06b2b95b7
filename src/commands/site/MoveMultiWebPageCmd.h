#pragma once
// Moves several nodes of the site's tree to one place, each in turn; undo
// puts them back, the last first, under their old parents after their old
// previous siblings.
#include "commands/DocumentCmd.h"
#include "objects/TreeConnection.h"

#include <memory>
#include <vector>

class KendrelDoc;
class WebTree;

class MoveMultiWebPageCmd : public DocumentCmd {
public:
    MoveMultiWebPageCmd(KendrelDoc* document, std::vector<WebTree*> nodes, WebTree* target, bool asChild, bool last,
                        bool after);
    ~MoveMultiWebPageCmd() override;
    std::wstring GetDescription(int) const override { return L"Move Multiple Web Pages"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void PlaceAll();
    void Hints() const;

    KendrelDoc* m_document; // not owned
    bool m_undone = false;
    std::vector<WebTree*> m_nodes;
    WebTree* m_target;
    bool m_asChild, m_last, m_after;
    std::vector<std::unique_ptr<TreeConnection>> m_records; // the moved nodes, in order
};

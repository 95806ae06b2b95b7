#pragma once
// Gives one page or master page its own background (or none); do, undo
// and redo exchange the held background with the page's.
#include "commands/DocumentCmd.h"

#include <memory>

class KendrelDoc;
class Spread;
class IPageBackground;

class UpdatePageBkgndCmd : public DocumentCmd {
public:
    // Null takes the page's own background away.
    UpdatePageBkgndCmd(KendrelDoc* document, const Spread& spread, std::unique_ptr<IPageBackground> background);
    ~UpdatePageBkgndCmd() override;
    std::wstring GetDescription(int) const override
    {
        return m_master ? L"Master Page Background" : L"Page Background";
    }
    void Do() override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap();

    KendrelDoc* m_document;
    int m_index;
    std::unique_ptr<IPageBackground> m_background;
    bool m_master;
};

#pragma once
// Turns the pages of one spread upright or landscape; each run exchanges
// the spread's orientation with the held one.
#include "commands/DocumentCmd.h"

class KendrelDoc;
class Spread;

class OrientPageCmd : public DocumentCmd {
public:
    OrientPageCmd(KendrelDoc* document, Spread* spread, bool landscape);
    std::wstring GetDescription(int) const override { return L"Change Page Size"; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    KendrelDoc* m_document; // not owned
    Spread* m_spread;       // not owned
    bool m_landscape;
};

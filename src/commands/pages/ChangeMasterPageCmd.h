#pragma once
// Sets or clears the master page that one layer shows on one page; each
// run exchanges the layer's master there with the held one.
#include "commands/DocumentCmd.h"

class KendrelDoc;
class Layer;
class Spread;

class ChangeMasterPageCmd : public DocumentCmd {
public:
    // Null master: the layer shows none on that page.
    ChangeMasterPageCmd(KendrelDoc* document, Layer* layer, int pageIndex, Spread* master);
    std::wstring GetDescription(int) const override { return L"Change Master Page"; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    KendrelDoc* m_document; // not owned
    Layer* m_layer;         // not owned
    int m_pageIndex;
    Spread* m_master; // not owned
};

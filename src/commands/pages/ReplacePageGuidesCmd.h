#pragma once
// Replaces every ruler guide of a layer at once (the guides dialog); each
// run exchanges the layer's guides with the command's.
#include "commands/DocumentCmd.h"
#include "document/Guides.h"

class KendrelDoc;
class Layer;

class ReplacePageGuidesCmd : public DocumentCmd {
public:
    ReplacePageGuidesCmd(KendrelDoc* document, Layer* layer, const Guides& horizontal, const Guides& vertical);
    std::wstring GetDescription(int) const override { return L"Edit Guides"; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    KendrelDoc* m_document; // not owned
    Layer* m_layer;         // not owned
    Guides m_horizontal;
    Guides m_vertical;
};

#pragma once
// "Transparency Attributes": which colour or palette index of the selected
// picture shows as transparent. Undo gives the picture back its own
// attributes, or none when it had none.
#include "commands/SelectionCmd.h"
#include "platform/graphics/CTransparencyAttributes.h"

#include <memory>

class TranAttributesCmd : public SelectionCmd {
public:
    explicit TranAttributesCmd(const OrvelGDI::CTransparencyAttributes& attributes);
    // A colour (as a COLORREF) when isColour, else a palette index.
    TranAttributesCmd(uint32_t value, bool isColour);
    ~TranAttributesCmd() override;

    std::wstring GetDescription(int) const override { return L"Transparency Attributes"; }
    void DoSelection(Selection& selection) override;
    void Undo() override { Give(m_saved.get()); }
    void Redo() override { Give(&m_attributes); }

private:
    void Give(const OrvelGDI::CTransparencyAttributes* attributes);

    OrvelGDI::CTransparencyAttributes m_attributes;
    std::unique_ptr<OrvelGDI::CTransparencyAttributes> m_saved; // null: the picture had none
};

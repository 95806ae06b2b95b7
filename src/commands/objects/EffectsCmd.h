#pragma once
// Gives every selected object one set of layer effects in place of its own;
// undo gives each its own set back. Objects leave styles that define layer
// effects.
#include "commands/SelectionCmd.h"
#include "commands/objects/ObjectStyleDetacher.h"
#include "platform/raster/effects/CLayerEffects.h"

#include <vector>

class EffectsCmd : public SelectionCmd {
public:
    // The first and last object-style attribute ids of layer effects.
    static constexpr uint32_t kFirstEffectAttribute = 401;
    static constexpr uint32_t kLastEffectAttribute = 828;

    // The rectangle (the style's reference box, or none) is not needed.
    explicit EffectsCmd(const CLayerEffects& effects, const CRect* reference = nullptr);
    std::wstring GetDescription(int) const override { return L"Edit Effects"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    CLayerEffects m_effects;
    std::vector<CLayerEffects> m_saved; // selection order
    ObjectStyleDetacher m_styles;
};

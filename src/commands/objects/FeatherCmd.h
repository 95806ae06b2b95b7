#pragma once
// The feathered edge of the selected objects, changed through its settings.
#include "commands/objects/EffectParamsCmd.h"
#include "commands/objects/FeatherParams.h"

class FeatherCmd : public EffectParamsCmd<FeatherParams> {
public:
    using EffectParamsCmd::EffectParamsCmd;
    std::wstring GetDescription(int) const override { return L"Edit Feather"; }
};

#pragma once
// The drop shadow of the selected objects, changed through its settings.
#include "commands/objects/DropShadowParams.h"
#include "commands/objects/EffectParamsCmd.h"

class ShadowCmd : public EffectParamsCmd<DropShadowParams> {
public:
    using EffectParamsCmd::EffectParamsCmd;
    std::wstring GetDescription(int) const override { return L"Edit Shadow"; }
};

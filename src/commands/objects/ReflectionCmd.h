#pragma once
// The reflection of the selected objects, changed through its settings.
#include "commands/objects/EffectParamsCmd.h"
#include "commands/objects/ReflectionParams.h"

class ReflectionCmd : public EffectParamsCmd<ReflectionParams> {
public:
    using EffectParamsCmd::EffectParamsCmd;
    std::wstring GetDescription(int) const override { return L"Edit Reflection"; }
};

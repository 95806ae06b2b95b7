#pragma once
// The text-wrap settings of the selected objects: their wrap mode alone (the
// wrap menu), or every setting and the crop-to-wrap flag (the wrap dialog).
#include "commands/SelectionCmd.h"
#include "objects/WrapOutline.h"
#include "platform/geometry/O2DPolyCurve.h"

#include <vector>

class WrapSettingsCmd : public SelectionCmd {
public:
    WrapSettingsCmd(const WrapOutline& settings, bool cropToWrap);
    explicit WrapSettingsCmd(int32_t mode);

    std::wstring GetDescription(int) const override { return L"Wrap Settings"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    struct WrapInfo {
        WrapOutline outline;
        bool custom = false;
        bool cropToWrap = false;
        O2DPolyCurve clip;
        bool clipMarked = false;
    };
    void NotifySpreads();

    WrapOutline m_settings;
    bool m_cropToWrap = false;
    bool m_modeOnly;
    std::vector<WrapInfo> m_saved;
};

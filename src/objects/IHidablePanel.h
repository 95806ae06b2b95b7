#pragma once
// A panel whose children are skipped by the walks while it is hidden (a web
// panel with its "Hidden" property set, a slider panel that is not the
// slider's shown one), unless the walk asks for hidden panels.
class IHidablePanel {
public:
    virtual ~IHidablePanel() = default;
    virtual bool IsPanelHidden() const = 0;
};

#pragma once
// The controls of the "Context" toolbar as the current tool lays them out:
// command ids in order, with group starts, button styles and the ready-made
// controls a tool may supply. The frame's command bars show it; the tools
// only fill it.
#include <cstdint>
#include <memory>
#include <vector>

// A control a tool builds itself (a colour popup, say), shown as it is.
class ContextBarCustomControl {
public:
    virtual ~ContextBarCustomControl() = default;
    // The tool that made the control is done with it: whatever still shows
    // it (a window not yet rebuilt) reaches the tool no more.
    virtual void Disarm() {}
};

struct ContextBarControl;

// A popup toolbar of controls under one button (the canvas colour's
// scheme and palette selectors, say).
class ContextBarPopup : public ContextBarCustomControl {
public:
    explicit ContextBarPopup(uint32_t barId) : m_barId(barId) {}
    uint32_t GetBarId() const { return m_barId; }
    bool IsCustomisable() const { return false; }
    std::vector<ContextBarControl>& GetControls() { return m_controls; }

private:
    uint32_t m_barId;
    std::vector<ContextBarControl> m_controls;
};

struct ContextBarControl {
    // A combo, a number box or a caption holds its ContextBarCombo,
    // ContextBarEdit or ContextBarLabel as the custom control.
    enum Type : int { kButton = 1, kPopup = 2, kCustom = 3, kCombo = 5, kEdit = 6, kLabel = 7 };
    uint32_t id = 0;
    int type = kButton;
    int style = 0;
    bool beginGroup = false;
    uint32_t iconId = 0;
    unsigned userFlags = 0;
    std::shared_ptr<ContextBarCustomControl> custom;
};

// What a tool may change before its control is added (the create-control
// record of the command bars).
struct ContextBarCreateRecord {
    uint32_t id = 0;
    int type = ContextBarControl::kButton;
    int style = 0;
    std::shared_ptr<ContextBarCustomControl> control; // supplied by the tool
    ContextBarControl* added = nullptr;               // after adding
};

class ContextToolBar {
public:
    ContextToolBar() = default;
    // A copy going would disarm the controls the other still shows.
    ContextToolBar(const ContextToolBar&) = delete;
    ContextToolBar& operator=(const ContextToolBar&) = delete;
    ContextToolBar(ContextToolBar&&) = default;
    ContextToolBar& operator=(ContextToolBar&&) = default;
    ~ContextToolBar();
    ContextBarControl& Add(const ContextBarControl& control);
    // The controls leave disarmed.
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_controls.size()); }
    ContextBarControl& GetAt(int index) { return m_controls[static_cast<size_t>(index)]; }
    const std::vector<ContextBarControl>& GetControls() const { return m_controls; }
    ContextBarControl* Find(uint32_t id);
    // Bumped whenever the bar needs laying out again.
    unsigned GetLayoutCount() const { return m_layouts; }
    void DelayLayout() { ++m_layouts; }

private:
    std::vector<ContextBarControl> m_controls;
    unsigned m_layouts = 0;
};

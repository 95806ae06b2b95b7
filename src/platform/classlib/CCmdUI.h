#pragma once
// The record an update handler fills for one menu item, tool button or other
// command control: enabled, check state and text. Nothing here knows a window;
// the gui side reads the record and applies it to its control.

#include <cstdint>
#include <optional>
#include <string>

class CCmdTarget;

class CCmdUI {
public:
    explicit CCmdUI(uint32_t nID = 0) : m_nID(nID) {}
    virtual ~CCmdUI() = default;

    // Check states: 0 clear, 1 checked, 2 indeterminate (shown as checked where a
    // control has no third state).
    enum : int { Unchecked = 0, Checked = 1, Indeterminate = 2 };

    virtual void Enable(bool bOn = true);
    virtual void SetCheck(int nCheck = Checked);
    virtual void SetRadio(bool bOn = true);
    virtual void SetText(const std::wstring& text);

    // Lets the next command target in the chain update this command as well.
    void ContinueRouting() { m_bContinueRouting = true; }

    // Asks the chain starting at `target` to update this command. When nothing
    // set the enabled state and `bDisableIfNoHandler` holds, the command is
    // disabled unless some target has a command handler for it.
    // True when an update handler answered.
    bool DoUpdate(CCmdTarget* target, bool bDisableIfNoHandler);

    uint32_t m_nID = 0;
    bool m_bEnableChanged = false;
    bool m_bContinueRouting = false;

    // What the handlers set; empty when left alone.
    std::optional<bool> m_enabled;
    std::optional<int> m_check;
    bool m_bRadio = false;
    std::optional<std::wstring> m_text;
};

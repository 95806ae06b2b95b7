#pragma once
// A drop-down list on the "Context" toolbar: fixed items, the item the tool
// shows now and what a choice does. The tool answers both through the
// functions it gives, so the bar always shows the tool's own state.
#include "tools/ContextToolBar.h"

#include <functional>
#include <string>
#include <vector>

class ContextBarCombo : public ContextBarCustomControl {
public:
    using Current = std::function<int()>;
    // True when the choice was taken; false leaves the tool as it was.
    using Choose = std::function<bool(int index)>;

    ContextBarCombo(std::vector<std::wstring> items, Current current, Choose choose);

    const std::vector<std::wstring>& GetItems() const { return m_items; }
    // The item to show; -1 for none (or one outside the list).
    int GetCurrent() const;
    // A choice made in the list: passed on when it names an item other than
    // the current one.
    bool Select(int index);
    void Disarm() override;

private:
    std::vector<std::wstring> m_items;
    Current m_current;
    Choose m_choose;
};

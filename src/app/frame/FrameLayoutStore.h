#pragma once
// Where the main frame keeps its size and the layout of its bars between
// runs: the placement record "MainWindow", the two tool-bar tip options, and
// the bars' layout under the product's profile name.
#include "app/WindowPlacement.h"

#include <optional>
#include <string>

class OCRegistry;

class FrameLayoutStore {
public:
    // `profile` is the expanded product name.
    FrameLayoutStore(OCRegistry& registry, std::wstring profile);

    // How the frame starts: maximised without a stored placement, else as it was left.
    struct Start {
        bool maximised = true;
        std::optional<WindowPlacementRecord> placement;
    };
    Start GetStart(const WindowPlacement::IsVisible& visible) const;

    // A minimised frame keeps the placement stored before.
    void SavePlacement(const WindowPlacementRecord& placement, bool minimised);
    void SaveTooltipOptions(bool toolbarTips, bool shortcutsInTips);
    void SaveBarLayout(const std::wstring& layout);
    // Empty when none was saved.
    std::wstring LoadBarLayout() const;

    // Show commands of the placement record.
    static constexpr uint32_t kShowNormal = 1;
    static constexpr uint32_t kShowMinimized = 2;
    static constexpr uint32_t kShowMaximized = 3;

private:
    OCRegistry& m_registry;
    std::wstring m_profile;
};

#include "tools/IToolWindow.h"

#include <map>

namespace {

class HeadlessToolWindow final : public IToolWindow {
public:
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    bool HasCapture() const override { return false; }
    void SetTimer(uint32_t, uint32_t) override {}
    void KillTimer(uint32_t) override {}
    void SetCursor(int) override {}
    int LookForDragStart(const CRect&, uint32_t) override { return kNoDragStart; }
    void PumpUntilMouseMove() override {}
    CPoint GetCursorClientPos() const override { return {}; }
    uint32_t GetMessageTime() const override { return 0; }
    bool IsKeyDown(int) const override { return false; }
};

std::map<const KendrelView*, IToolWindow*>& Registry()
{
    static std::map<const KendrelView*, IToolWindow*> windows;
    return windows;
}

} // namespace

IToolWindow& IToolWindow::For(const KendrelView* view)
{
    static HeadlessToolWindow headless;
    const auto& windows = Registry();
    const auto it = windows.find(view);
    return it != windows.end() ? *it->second : headless;
}

void IToolWindow::Register(const KendrelView* view, IToolWindow* window)
{
    if (window)
        Registry()[view] = window;
    else
        Registry().erase(view);
}

#pragma once
// A page view whose tools come from a ToolManager, with a scripted window
// (capture, key states, message times, what the pointer does after a press)
// so that tools run on synthetic events without a screen.
#include "view/ViewTestSupport.h"

#include "tools/IToolWindow.h"
#include "tools/MouseTool.h"
#include "tools/ToolManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vt::test {

class ScriptedWindow : public IToolWindow {
public:
    void CaptureMouse() override { captured = true; }
    void ReleaseMouse() override { captured = false; }
    bool HasCapture() const override { return captured; }
    void SetTimer(uint32_t id, uint32_t) override { timers.insert(id); }
    void KillTimer(uint32_t id) override { timers.erase(id); }
    void SetCursor(int id) override { cursor = id; }
    int LookForDragStart(const CRect& rect, uint32_t) override
    {
        lastDragRect = rect;
        return dragStart;
    }
    void PumpUntilMouseMove() override {}
    CPoint GetCursorClientPos() const override { return cursorPos; }
    uint32_t GetMessageTime() const override { return time; }
    bool IsKeyDown(int key) const override { return keys.count(key) != 0; }
    void ShowMagnifier(CPoint client) override
    {
        magnifierShown = true;
        magnifierAt = client;
    }
    void HideMagnifier() override { magnifierShown = false; }
    bool ReadScreenPixel(CPoint client, uint32_t& colour) override
    {
        screenReadAt = client;
        colour = screenPixel;
        return screenReadable;
    }

    bool CanDragOut() const override { return dragOutAllowed; }
    bool DragOut(const std::wstring& text, const std::string& png) override
    {
        ++dragOuts;
        draggedText = text;
        draggedPng = png;
        return dragOutTaken;
    }
    bool captured = false;
    std::set<uint32_t> timers;
    int cursor = -1;
    int dragStart = kNoDragStart;
    CRect lastDragRect;
    CPoint cursorPos;
    uint32_t time = 100000;
    std::set<int> keys;
    bool magnifierShown = false;
    CPoint magnifierAt;
    bool screenReadable = false;
    uint32_t screenPixel = 0;
    CPoint screenReadAt;
    bool dragOutAllowed = false;
    bool dragOutTaken = true;
    int dragOuts = 0;
    std::wstring draggedText;
    std::string draggedPng;
};

// The view of a ViewDoc made after the tool manager is installed.
struct ToolDoc : ViewDoc {
    static int Install()
    {
        ToolManager::Install();
        return 0;
    }
    explicit ToolDoc(int pages = 2) : ViewDoc((Install(), pages), 800, 600)
    {
        IToolWindow::Register(view.get(), &window);
        view->OnActivateView(true);
        view->SetZoom(100, 100);
    }
    ~ToolDoc() { IToolWindow::Register(view.get(), nullptr); }
    ToolManager& Tools() { return *ToolManager::Of(view.get()); }
    // The tool made current; null, and a test failure, when it left itself
    // while it was activated.
    template <class T>
    T* Use()
    {
        view->SetToolByClass(T::GetThisClass());
        T* current = dynamic_cast<T*>(view->GetTool());
        if (!current)
            ADD_FAILURE() << T::GetThisClass()->m_lpszClassName << " is not the current tool";
        return current;
    }
    // A left drag through client points.
    void Drag(std::initializer_list<CPoint> points, uint32_t flags = 0)
    {
        auto it = points.begin();
        view->OnLButtonDown(flags | 1, *it);
        for (++it; it != points.end(); ++it)
            view->OnMouseMove(flags | 1, *it);
        view->OnLButtonUp(flags, *(points.end() - 1));
    }
    ScriptedWindow window;
};

} // namespace vt::test

#pragma once
// The adjustment handles of the one object a QuickShape tool edits (a
// QuickShape or a shaped text frame): which handle is under the pointer,
// the live drag with a copy of the object taken at its start, the commit
// as one step or the cancel back to the copy, and the tracks and handles
// drawn as the tool's feedback. The tools differ only in their object.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

#include <functional>
#include <memory>
#include <string>

class DrawObject;
class MouseTool;
class O2DQuickShape;
class Selection;
struct O2DQuickShapeParam;

namespace OrvelGDI {
class CRenderContext;
}

class QuickShapeHandleDrag {
public:
    // The edited object and its library shape; empty when the tool has none.
    struct Target {
        DrawObject* object = nullptr;
        const O2DQuickShape* shape = nullptr;
        explicit operator bool() const { return object && shape; }
    };
    // Sets one adjustment on the object (live; the object re-lays itself out).
    using ParamSetter = std::function<void(int, const O2DQuickShapeParam&)>;

    explicit QuickShapeHandleDrag(MouseTool& tool);
    ~QuickShapeHandleDrag();

    int GetHandle() const { return m_handle; }
    bool IsDragging() const { return m_saved != nullptr; }
    // The first visible handle at a client point (remembered); -1 for none.
    int Hit(const Target& target, CPoint client);
    // "Quick <shape>:: <adjustment>. ..." for the remembered handle.
    std::wstring StatusText(const Target& target) const;
    void Begin(const Target& target);
    // The remembered handle follows the tool's drag point; false when the value stayed.
    bool Move(const Target& target, const ParamSetter& set);
    // The drag's result as one step named `description`; false when no drag ran.
    bool Commit(Selection& selection, const Target& target, const std::wstring& description);
    // The object back as it was at the drag's start; false when no drag ran.
    bool Cancel(const Target& target);
    // Every visible track and handle, or only the handle `only`.
    void Draw(OrvelGDI::CRenderContext& rc, const Target& target, int only = -1) const;
    // Client pixels the object bar keeps below the object: clear of its bottom tracks.
    static int ObjectBarMargin(const Target& target);

private:
    int32_t Pixels(int count) const;
    CPoint ToObject(const Target& target, CPoint paper) const;
    static CRect Box(const Target& target);

    MouseTool& m_tool;
    int m_handle = -1;
    std::unique_ptr<DrawObject> m_saved;
};

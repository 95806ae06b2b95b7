#pragma once
// What the edit tools of shapes with QuickShape adjustments add to their
// base tool: a round handle per adjustment outside the shape's box, dragged
// along a track to change it live, the finished drag one undo step (Escape
// takes it back); Reset and Lock Geometry. The concrete tool says which
// object the handles serve and which drag mode they use.
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/geometry/O2DQuickShape.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"
#include "tools/guides/DashedOutline.h"
#include "tools/shapes/QuickShapeEdits.h"
#include "tools/shapes/QuickShapeHandles.h"

#include <algorithm>
#include <memory>
#include <string>

template <class Base, int HandleMode>
class QuickShapeHandling : public Base {
public:
    static constexpr int kHitHandle = HandleMode;
    static constexpr int kCursorHandle = 23047;
    static constexpr uint32_t kCmdResetParameters = 41135;
    static constexpr uint32_t kCmdLockGeometry = 41134;

    bool GetCursor(int& cursor) override
    {
        if (this->m_dragMode != kHitHandle)
            return Base::GetCursor(cursor);
        cursor = kCursorHandle;
        return true;
    }

    bool GetStatusText(std::wstring& text) override
    {
        DrawObject* shape = GetTarget();
        if (this->m_dragMode != kHitHandle || !shape)
            return Base::GetStatusText(text);
        const O2DQuickShape& library = *GetLibraryShape(*shape);
        text = std::wstring(L"Quick ") + library.GetName() + L":: " + library.GetParamDescription(m_handle) +
               L". |Double-click| to reset QuickShape.";
        return true;
    }

    // Client pixels the object bar keeps below the shape: clear of its bottom tracks.
    int GetObjectBarMargin() const
    {
        DrawObject* target = GetTarget();
        return QuickShapeHandles::ObjectBarMargin(target ? GetLibraryShape(*target) : nullptr);
    }

    bool HitTest(CPoint client, uint32_t flags) override
    {
        this->m_dragMode = Base::kModeNone;
        if (DrawObject* shape = GetTarget()) {
            m_handle = QuickShapeHandles::HitHandle(*GetLibraryShape(*shape), ShapeBox(),
                                                    ToShape(this->ToPaper(client)),
                                                    Pixels(QuickShapeHandles::kTrackOffset),
                                                    Pixels(QuickShapeHandles::kHitSize));
            if (m_handle >= 0) {
                this->m_dragMode = kHitHandle;
                return true;
            }
        }
        return Base::HitTest(client, flags);
    }

    void OnButtonDown(uint32_t flags, CPoint point) override
    {
        if (this->m_dragMode != kHitHandle) {
            Base::OnButtonDown(flags, point);
            return;
        }
        this->BeginDrag(kHitHandle, flags, point);
    }

    int OnDragStart(uint32_t flags) override
    {
        DrawObject* shape = GetTarget();
        if (this->m_dragMode != kHitHandle || !shape)
            return Base::OnDragStart(flags);
        m_saved = shape->Duplicate();
        return 0;
    }

    void OnDragMove(uint32_t flags) override
    {
        DrawObject* shape = GetTarget();
        if (this->m_dragMode != kHitHandle || !shape) {
            Base::OnDragMove(flags);
            return;
        }
        O2DQuickShapeParam param = GetLibraryShape(*shape)->GetParam(m_handle);
        const int32_t value = QuickShapeHandles::ValueAt(param, ShapeBox(), ToShape(this->m_dragPoint));
        if (value == param.value)
            return;
        param.value = value;
        shape->Invalidate();
        SetTargetParam(*shape, m_handle, param);
        shape->Invalidate();
    }

    int OnDragEnd(uint32_t flags) override
    {
        DrawObject* shape = GetTarget();
        Selection* selection = this->GetSelection();
        if (this->m_dragMode != kHitHandle || !shape || !selection || !m_saved)
            return Base::OnDragEnd(flags);
        // One step, also when the value did not change.
        QuickShapeEdits::CommitLiveEdit(*selection, *shape, *m_saved, GetEditName());
        m_saved.reset();
        return 0;
    }

    void CancelEdit() override
    {
        DrawObject* shape = GetTarget();
        if (!this->m_dragging || this->m_dragMode != kHitHandle || !shape || !m_saved) {
            Base::CancelEdit();
            return;
        }
        shape->CopyFrom(*m_saved);
        shape->Invalidate();
        this->AbortDrag();
        this->m_dragMode = Base::kModeNone;
        m_saved.reset();
        this->UpdateCursor();
    }

    void OnDoubleClick(uint32_t flags, CPoint paper) override
    {
        if (this->m_dragMode == kHitHandle && ResetsOnDoubleClick()) {
            OnResetParameters();
            return;
        }
        Base::OnDoubleClick(flags, paper);
    }

    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override
    {
        if (!erase)
            DrawHandles(rc);
        Base::DrawFeedbackShapes(rc, erase);
    }

    int GetHandleIndex() const { return m_handle; }

    void OnResetParameters()
    {
        DrawObject* shape = GetTarget();
        Selection* selection = this->GetSelection();
        if (shape && selection)
            ResetTarget(*selection, *shape);
    }

    void OnLockGeometry()
    {
        DrawObject* shape = GetTarget();
        Selection* selection = this->GetSelection();
        if (shape && selection)
            ToggleTargetLock(*selection, *shape);
    }

    void OnUpdateLockGeometry(CCmdUI* ui)
    {
        DrawObject* shape = GetTarget();
        const O2DQuickShape* library = shape ? GetLibraryShape(*shape) : nullptr;
        ui->Enable(library && library->CanLockRadii());
        ui->SetCheck(library && library->GetLockRadii() ? 1 : 0);
    }

protected:
    // The object whose adjustments the handles change (null for none), and its shape.
    virtual DrawObject* GetTarget() const = 0;
    virtual const O2DQuickShape* GetLibraryShape(DrawObject& target) const = 0;
    virtual void SetTargetParam(DrawObject& target, int index, const O2DQuickShapeParam& param) = 0;
    virtual const wchar_t* GetEditName() const = 0;
    virtual bool ResetsOnDoubleClick() const { return true; }
    virtual void ResetTarget(Selection& selection, DrawObject& target) = 0;
    virtual bool ToggleTargetLock(Selection& selection, DrawObject& target) = 0;

private:
    int32_t Pixels(int count) const
    {
        return std::max<int32_t>(1, ToolView::ClientToPaper(this->GetView(), CSize(count, count)).cx);
    }

    CRect ShapeBox() const
    {
        DrawObject* shape = GetTarget();
        if (!shape)
            return {};
        const CSize size = shape->GetObjectSize();
        return {0, 0, size.cx, size.cy};
    }

    // A paper point in the target's own coordinates.
    CPoint ToShape(CPoint paper) const
    {
        DrawObject* shape = GetTarget();
        TileEngine* engine = ToolView::GetTileEngine(this->GetView());
        auto* spread = shape ? dynamic_cast<Spread*>(shape->GetSpread()) : nullptr;
        if (!spread || !engine || !shape->GetTotalTransform().IsInvertible())
            return paper;
        return shape->GetTotalTransform().GetInverse().Applied(
            engine->GetViewToSpreadTransform(spread).Applied(paper));
    }

    void DrawHandles(OrvelGDI::CRenderContext& rc)
    {
        DrawObject* shape = GetTarget();
        TileEngine* engine = ToolView::GetTileEngine(this->GetView());
        auto* spread = shape ? dynamic_cast<Spread*>(shape->GetSpread()) : nullptr;
        if (!spread || !engine)
            return;
        rc.PushWorldTransform(engine->GetSpreadToViewTransform(spread));
        rc.PushWorldTransform(shape->GetTotalTransform());
        const double pixel = std::max(1.0, rc.OneLogicalPixel());
        const O2DQuickShape& library = *GetLibraryShape(*shape);
        const CRect box = ShapeBox();
        const int32_t offset = Pixels(QuickShapeHandles::kTrackOffset);
        const int32_t size = Pixels(QuickShapeHandles::kHandleSize);
        const uint32_t colour = DashedOutline::FromRgb(this->GetFeedbackColour(shape));
        for (int i = 0; i < library.GetParamCount(); ++i) {
            if (!QuickShapeHandles::IsVisible(library, i))
                continue;
            CPoint from, to;
            QuickShapeHandles::Track(library.GetParam(i), box, offset, from, to);
            rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(colour), pixel));
            const O2DDblPoint line[2] = {{double(from.x), double(from.y)}, {double(to.x), double(to.y)}};
            const size_t count = 2;
            rc.PolyPolyline(line, &count, 1);
            rc.PopPen();
            const CRect handle = QuickShapeHandles::HandleRect(library.GetParam(i), box, offset, size);
            rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(0), pixel));
            rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(0xFFFFFF)));
            rc.Ellipse(handle.left, handle.top, handle.right, handle.bottom);
            rc.PopBrush();
            rc.PopPen();
        }
        rc.PopWorldTransform();
        rc.PopWorldTransform();
    }

    int m_handle = -1;
    std::unique_ptr<DrawObject> m_saved;
};

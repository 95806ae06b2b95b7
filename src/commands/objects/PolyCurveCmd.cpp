#include "commands/objects/PolyCurveCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/text/CurveFrame.h"

PolyCurveCmd::PolyCurveCmd(int kind, const O2DCurve& curve)
{
    O2DPolyCurve poly;
    poly.Add(curve);
    SetCurveData(kind, poly);
}

void PolyCurveCmd::SetCurveData(int kind, const O2DPolyCurve& curve)
{
    m_kind = kind;
    m_curve = std::make_unique<O2DPolyCurve>(curve);
}

std::wstring PolyCurveCmd::GetDescription(int) const
{
    static const wchar_t* const kTexts[] = {L"Move Curve Nodes", L"Move Curve Segment", L"Delete Curve Node",
                                            L"Insert Curve Node", L"Close Curve",        L"Break Curve",
                                            L"Break Curve",       L"Change Curve Type",  L"Reverse Curves"};
    return m_kind >= 0 && m_kind < static_cast<int>(std::size(kTexts)) ? kTexts[m_kind] : L"";
}

std::unique_ptr<O2DPolyCurve> PolyCurveCmd::GetObjectCurve(const Selection& selection) const
{
    DrawObject* object = selection.GetSingleObject();
    if (auto* curve = dynamic_cast<PolyCurveObject*>(object))
        return std::make_unique<O2DPolyCurve>(curve->GetCurve());
    if (auto* frame = dynamic_cast<CurveFrame*>(object))
        return std::make_unique<O2DPolyCurve>(frame->GetCurve());
    return nullptr;
}

void PolyCurveCmd::SetObjectCurve(const Selection& selection, const O2DPolyCurve* curve)
{
    DrawObject* object = selection.GetSingleObject();
    if (!curve || !object)
        return;
    if (auto* poly = dynamic_cast<PolyCurveObject*>(object))
        poly->SetCurve(*curve);
    else if (auto* frame = dynamic_cast<CurveFrame*>(object))
        frame->SetCurve(curve, false);
    object->Invalidate(DrawObject::kInvalidateDelay);
}

void PolyCurveCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

bool PolyCurveCmd::Exchange()
{
    if (!GetSelection() || !m_curve)
        return false;
    std::unique_ptr<O2DPolyCurve> current = GetObjectCurve(*GetSelection());
    if (!current)
        return false;
    NotifyViews(CmdHint::kHideFeedback);
    SetObjectCurve(*GetSelection(), m_curve.get());
    m_curve = std::move(current);
    return true;
}

void PolyCurveCmd::Swap()
{
    if (!Exchange())
        return;
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}

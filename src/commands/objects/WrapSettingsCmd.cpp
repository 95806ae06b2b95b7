#include "commands/objects/WrapSettingsCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"

WrapSettingsCmd::WrapSettingsCmd(const WrapOutline& settings, bool cropToWrap)
    : m_settings(settings), m_cropToWrap(cropToWrap), m_modeOnly(false)
{
}

WrapSettingsCmd::WrapSettingsCmd(int32_t mode) : m_modeOnly(true)
{
    m_settings.SetStyle(mode);
}

void WrapSettingsCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (const Selection::Entry& e : selection.GetEntries()) {
        WrapInfo info;
        if (DrawObject* o = e.object) {
            info.outline = o->GetWrapOutline();
            info.custom = o->IsCustomWrapOutline();
            info.cropToWrap = o->IsCropToWrap();
            info.clip = o->GetClipArea();
            info.clipMarked = o->IsClipAreaMarked();
        }
        m_saved.push_back(std::move(info));
    }
    Redo();
}

void WrapSettingsCmd::NotifySpreads()
{
    // Text on each spread re-flows around the changed outlines, once a spread.
    if (const Selection* selection = GetSelection())
        if (KendrelDoc* document = selection->GetDocument())
            for (Spread* spread : SelectedSpreads(*selection))
                document->OnHint(CmdHint::kWrapChanged, spread);
}

void WrapSettingsCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (const Selection::Entry& e : GetSelection()->GetEntries()) {
        DrawObject* o = e.object;
        if (!o)
            continue;
        const WrapOutline& own = o->GetWrapOutline();
        if (m_modeOnly) {
            o->SetWrapSettings(own.GetBorders(), m_settings.GetStyle(), own.GetSide());
        } else {
            o->SetWrapSettings(m_settings.GetBorders(), m_settings.GetStyle(), m_settings.GetSide());
            o->SetCropToWrap(m_cropToWrap);
        }
    }
    NotifyViews(CmdHint::kShowFeedback);
    NotifySpreads();
}

void WrapSettingsCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const auto& entries = GetSelection()->GetEntries();
    for (size_t i = 0; i < entries.size() && i < m_saved.size(); ++i) {
        DrawObject* o = entries[i].object;
        if (!o)
            continue;
        const WrapInfo& info = m_saved[i];
        o->SetWrapSettings(info.outline.GetBorders(), info.outline.GetStyle(), info.outline.GetSide());
        o->SetCropToWrap(info.cropToWrap);
        if (!info.cropToWrap) {
            o->SetClipArea(info.clip, info.clipMarked);
            o->Invalidate();
        }
        if (info.custom) {
            o->SetWrapOutline(info.outline);
            o->SetCustomWrapOutline(true);
        }
    }
    NotifyViews(CmdHint::kShowFeedback);
    NotifySpreads();
}

#pragma once
// Changes one layer effect of the selected objects through its parameter
// record. A tool adjusting a control runs the same command again with new
// settings (each object keeps the settings it had before the first run for
// undo), and successive commands of a kind on the same objects merge into
// one step. A live (not final) run sends no hints and keeps the effect's
// cached data.
#include "commands/CmdHints.h"
#include "commands/SelectionCmd.h"
#include "commands/objects/EffectParamsSupport.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

#include <map>
#include <memory>

template <class Params>
class EffectParamsCmd : public SelectionCmd {
public:
    EffectParamsCmd() = default;
    explicit EffectParamsCmd(const Params& settings) : m_settings(settings) {}
    // Starts from the object's current settings.
    explicit EffectParamsCmd(DrawObject* object) : m_settings(object) {}

    Params& GetSettings() { return m_settings; }

    void DoSelection(Selection& selection) override
    {
        SetSelection(selection);
        Apply(true);
    }
    void Redo() override { Apply(true); }
    void Undo() override
    {
        if (!GetSelection())
            return;
        NotifyViews(CmdHint::kHideFeedback);
        const auto& entries = GetSelection()->GetEntries();
        for (size_t i = 0; i < entries.size(); ++i) {
            DrawObject* o = entries[i].object;
            if (!o)
                continue;
            if (auto it = m_saved.find(i); it != m_saved.end()) {
                // An object that had no such effect loses the one it was given.
                if (it->second.had)
                    it->second.settings->ApplyTo(*o);
                else
                    effect_params::RemoveEffect(*o, Params::kKind);
            }
            o->Invalidate(DrawObject::kInvalidateDelay);
        }
        NotifyViews(CmdHint::kShowFeedback);
    }

    // Only the settings pass on: the saved ones stay those from before this
    // command's first run. Commands on other objects do not merge, as their
    // objects' old settings would be lost to undo.
    bool CanMerge(const OCCmd* other) const override
    {
        const auto* next = dynamic_cast<const EffectParamsCmd*>(other);
        return next && typeid(*next) == typeid(*this) && GetSelection() && next->GetSelection()
            && *GetSelection() == *next->GetSelection();
    }
    void Merge(OCCmd* other) override
    {
        if (CanMerge(other))
            m_settings.Assign(static_cast<EffectParamsCmd*>(other)->m_settings);
    }

    // The body of do and redo; a final run regenerates the effects from scratch.
    void Apply(bool final)
    {
        if (!GetSelection())
            return;
        if (final)
            NotifyViews(CmdHint::kHideFeedback);
        const auto& entries = GetSelection()->GetEntries();
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            DrawObject* o = entries[i].object;
            if (!o)
                continue;
            if (m_saved.find(i) == m_saved.end())
                m_saved.emplace(i, Saved{std::make_unique<Params>(o),
                                         effect_params::ExistingEffectOf(*o, Params::kKind) != nullptr});
            m_settings.forceRegenerate = final;
            m_settings.ApplyTo(*o);
            o->Invalidate(DrawObject::kInvalidateDelay);
        }
        if (final)
            NotifyViews(CmdHint::kShowFeedback);
    }

private:
    struct Saved {
        std::unique_ptr<Params> settings;
        bool had; // the object had an effect of the kind
    };
    std::map<size_t, Saved> m_saved;
    Params m_settings;
};

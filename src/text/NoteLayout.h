#pragma once
// The layout of a story's notes (footnotes and endnotes). It passes the
// engine's events to the layout that owns it when that is one of the
// program's layouts, so that the frames showing the notes hear of them.

#include "text/BaseLayout.h"

class NoteLayout : public BaseLayout {
    VT_DECLARE_SERIAL(NoteLayout)
public:
    NoteLayout() = default;

    // The layout of the body text the notes belong to (not owned; may be null).
    Story::CLayout* GetOwningLayout() const { return m_owner; }
    void SetOwningLayout(Story::CLayout* owner) { m_owner = owner; }

    // The owner's answer first (a program layout only), then the engine's.
    void OnUncompose(const std::vector<Story::CColumn*>& columns) override;
    void OnComposed(const std::vector<Story::CColumn*>& columns) override;
    Kernel::CPtr<const Story::CWrapShape> GetConvertedWrapShape(const Story::CColumn& target,
                                                                const Story::CColumn& source,
                                                                const Story::CWrapShape& shape) const override;

private:
    BaseLayout* GetProgramOwner() const { return dynamic_cast<BaseLayout*>(m_owner); }

    Story::CLayout* m_owner = nullptr;
};

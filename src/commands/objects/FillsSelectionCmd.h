#pragma once
// The interior of the selected objects: their brush fill or its shade
// (successive shade changes of one selection fold into one step), their
// brush or pen transparency, and their polygon fill mode.
#include "commands/SelectionCmd.h"
#include "platform/geometry/CRect.h"

#include <memory>
#include <vector>

namespace OrvelGDI {
class CFill;
}

class FillsSelectionCmd : public SelectionCmd {
public:
    // The fill was made for the reference box (empty: applied unscaled).
    FillsSelectionCmd(const OrvelGDI::CFill& fill, const CRect& reference, bool applyToAll);
    explicit FillsSelectionCmd(short shade);
    ~FillsSelectionCmd() override;

    std::wstring GetDescription(int) const override { return L"Object Fill"; }
    bool CanMerge(const OCCmd* other) const override;
    void Merge(OCCmd* other) override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Receive(DrawObject& object, const CRect& frame);
    bool VisibilityChanges() const;
    void Done();

    std::vector<std::unique_ptr<OrvelGDI::CFill>> m_saved; // pre-order of each subtree
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    short m_shade = 0;
    CRect m_reference;
    bool m_hasFill;
    bool m_applyToAll;
};

class TransparencySelectionCmd : public SelectionCmd {
public:
    enum Kind : int { kBrush = 0, kPen = 2 };
    TransparencySelectionCmd(const OrvelGDI::CFill& transparency, const CRect& reference, int kind);
    ~TransparencySelectionCmd() override;

    std::wstring GetDescription(int) const override { return L"Object Transparency"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    int m_kind;
    std::vector<std::unique_ptr<OrvelGDI::CFill>> m_saved; // post-order of each subtree
    std::unique_ptr<OrvelGDI::CFill> m_transparency;
    CRect m_reference;
};

class FillModeSelectionCmd : public SelectionCmd {
public:
    explicit FillModeSelectionCmd(int32_t mode) : m_mode(mode) {}
    std::wstring GetDescription(int) const override { return L"Polygon Fill Mode"; }
    // Whether any selected object has a fill mode.
    static bool IsApplicable(const Selection& selection);
    // False when a selected object with a fill mode has another one.
    static bool IsMode(const Selection& selection, int32_t mode);
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    int32_t m_mode;
    std::vector<int32_t> m_saved;
};

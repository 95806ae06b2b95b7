#pragma once
// Makes, removes, applies and takes away the border art (decoration) that
// page objects carry. Kind 0 turns a selected decoration shape into the
// decoration of the other selected object; kind 1 puts an object's
// decoration back on the page as a shape of its own; kind 2 gives the
// selected objects a template decoration (or some of its settings); kind 3
// takes their decorations away.
#include "commands/SelectionCmd.h"
#include "commands/objects/ObjectStyleDetacher.h"

#include <cstdint>
#include <memory>
#include <vector>

class DrawObject;
class TreeConnection;

class DecorationCmd : public SelectionCmd {
public:
    enum Kind : int { kCreate = 0, kRemove = 1, kApply = 2, kTakeAway = 3 };
    // Apply flags: which settings of the template kind 2 copies into the
    // object's own decoration, or kWhole for the template itself.
    enum ApplyFlags : uint32_t {
        kWeight = 0x1,
        kRule = 0x2,
        kPosition = 0x4,
        kSides = 0x8,
        kBehind = 0x10,
        kWeightFollows = 0x20,
        kWhole = 0x40,
        kFlag8000 = 0x80,
        kMask = 0x100,
        kAllSettings = 0x1FF,
    };

    explicit DecorationCmd(int kind);
    DecorationCmd(int kind, std::unique_ptr<DrawObject> templateDecoration, uint32_t applyFlags);
    ~DecorationCmd() override;

    std::wstring GetDescription(int) const override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    static bool CanRun(int kind, const Selection& selection);
    static DrawObject* FirstPlainObject(const Selection& selection);
    static DrawObject* FirstDecorationObject(const Selection& selection);

private:
    // A shape leaves the page; the command holds it with its place.
    void TakeOffPage(DrawObject& shape);
    // The held shape goes back to its place.
    DrawObject* PutBackOnPage();
    void RedoCreate();
    void UndoCreate();
    void RedoRemove();
    void UndoRemove();
    void RedoApply();
    void RedoTakeAway();
    void UndoApplyOrTakeAway();
    // The decoration an object receives from the template in kind 2, in the
    // object's own coordinates; null when there is nothing to give.
    std::unique_ptr<DrawObject> BuildDecoration(DrawObject& object, const DrawObject* previous) const;

    struct Saved {
        DrawObject* object;
        std::unique_ptr<DrawObject> decoration; // null: the object had none
    };

    ObjectStyleDetacher m_styles;
    int m_kind;
    std::unique_ptr<DrawObject> m_template;
    uint32_t m_applyFlags;
    std::vector<Saved> m_saved; // last in, first out
    std::unique_ptr<TreeConnection> m_held;
    DrawObject* m_placed = nullptr; // kind 1: the shape made from the decoration
};

#pragma once
// Edits of text laid along a path. Fitting artistic text to a shape or to a
// preset path, and taking the path away again, replace the object: those
// runs insert and delete objects as steps of their own in the same undo
// step, and have nothing of their own to undo. Where a run of the text
// starts, ends and how far it rises is exchanged with the command's value,
// so undo and redo are the same swap. A break or close of the path (made by
// the path editor) exchanges the whole object with the state it held
// before, the runs renumbered to the sub-paths each side has. The other
// edits of the path's nodes exchange the path alone, as for any curve, and
// lay the text out on it again.
#include "commands/objects/PolyCurveCmd.h"

#include <memory>
#include <vector>

class ArtTextObject;
class DrawObject;
class PathTextObject;
class TextObject;
namespace PathTextHelper {
class PathTextStyle;
}

class PathTextEditCmd : public PolyCurveCmd {
public:
    enum Kind : int {
        kFitToShape = 10,
        kRemovePath = 11,
        kStyleOnArtText = 12,
        kStyleOnPathText = 13,
        kMoveStart = 14,
        kMoveEnd = 15,
        kVerticalAlign = 16,
        kBreakPath = 17,
        kClosePath = 18,
    };

    // Fitting to a shape (the shape deleted afterwards with `deleteShape`),
    // removing the path, or a preset path: `style`, else the preset at
    // `styleIndex`, scaled so that the longest line fits with `scaleToFit`.
    PathTextEditCmd(int kind, bool deleteShape, int styleIndex, const PathTextHelper::PathTextStyle* style,
                    bool scaleToFit);
    // The run along sub-path `subPath` of the selected path text takes `value`
    // (a fraction 0..1 of its sub-path, or of an ascent for the alignment).
    PathTextEditCmd(int kind, int subPath, double value);
    // A node edit (PolyCurveCmd's kinds) of the selected path text's path:
    // `path` is the path once edited, `subPath` the sub-path whose text is
    // laid out again.
    PathTextEditCmd(int kind, const O2DPolyCurve& path, int subPath);
    // A break at sub-path `subPath` or a close of it, made on `before`'s
    // object by the path editor: `before` is the object as it was (its runs
    // are shared); for a break, `path` is the path once broken. The close
    // kind also stands for a sub-path gone with its nodes: its text then
    // has no sub-path (-1) and the later texts are numbered one lower.
    PathTextEditCmd(int kind, const PathTextObject& before, int subPath, const O2DPolyCurve* path);
    ~PathTextEditCmd() override;

    std::wstring GetDescription(int) const override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
    // The path of the selection's one path text object; null for anything else.
    std::unique_ptr<O2DPolyCurve> GetObjectCurve(const Selection& selection) const override;
    // Taken only with as many sub-paths as the object's path has.
    void SetObjectCurve(const Selection& selection, const O2DPolyCurve* curve) override;

    static bool IsTextEdit(int kind) { return kind >= kFitToShape && kind <= kClosePath; }

private:
    PathTextObject* Target() const;
    void SwapRunValue();
    void SwapWholeObject(PathTextObject& object);
    void FitTextToShape();
    void RemovePath();
    void ApplyPathStyle();
    // The new object goes in before `before` and the gone objects leave,
    // each a step of its own; it becomes the command's selection.
    void Replace(DrawObject& before, const std::vector<DrawObject*>& gone, TextObject* made, bool expand);
    const PathTextHelper::PathTextStyle* Style() const;
    void BreakPath();
    void RenumberAndSwap(bool undo);
    void SwapPath(bool undo);

    int m_kind;
    int m_subPath = -1;
    double m_value = 0;
    bool m_deleteShape = true;
    int m_styleIndex = -1;
    const PathTextHelper::PathTextStyle* m_style = nullptr; // not owned
    bool m_scaleToFit = false;
    std::unique_ptr<PathTextObject> m_saved;
    std::unique_ptr<O2DPolyCurve> m_path;
};

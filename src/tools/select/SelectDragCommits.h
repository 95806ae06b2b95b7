#pragma once
// What the selection tool's drags do to the document. Every step first puts
// the objects back where the drag found them and then applies the whole
// change measured from the drag start; the steps run their commands without
// recording them, and the release records one command (or none, when the
// drop is refused or nothing changed), so that a drag is one undo step.
#include "document/ObjectPositions.h"
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CSize.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/OCAngle.h"

#include <string>

class DrawObject;
class ISelectDropHost;
class KendrelDoc;
class Selection;
class Spread;

class SelectDragCommits {
public:
    explicit SelectDragCommits(Selection& selection);

    // At the drag start: the positions every step returns to.
    void Capture();
    // Puts every object back at its captured position.
    void Restore();
    bool HasCapture() const { return !m_saved.IsEmpty(); }
    // Escape: back to the start, nothing recorded.
    void Cancel();

    // The move by an offset in document units. The release checks where
    // each object lands and refuses the whole drop at the first broken rule
    // (with a warning where the rule has one); answers false when refused.
    bool Move(CPoint offset, bool live, ISelectDropHost* host);
    // A general transform of the selection in spread coordinates; a flip that
    // some object refuses applies nothing. Answers whether it applied.
    bool Resize(const O2DLtGeneral& transform, bool live);
    // A turn about the selection's origin; the release records nothing for
    // a turn back to the start.
    bool Rotate(OCAngle angle, bool live);
    // Moves the rotation centre; a single object records it, a selection of
    // several only keeps it.
    void MoveRotationCentre(Spread* spread, CPoint point, bool live);

    // The resize a handle drag gives a selection box (in its own frame,
    // placed on the spread by boxToSpread) for a pointer travel on the
    // spread: the handle's edges follow the pointer, a corner keeps the
    // box's aspect when asked, and the axes in centreAxes (bit 0 across,
    // bit 1 up and down) resize about the centre. The answer works in
    // spread coordinates.
    static O2DLtGeneral ResizeTransform(const CRect& box, const O2DLtGeneral& boxToSpread, int handle, CPoint travel,
                                        bool keepAspect, unsigned centreAxes);

    // Gives the spread's pages a new size as one undo step; with scaleObjects
    // (the design studios with Ctrl) every object of the spread is first
    // scaled from the old page size to the new one.
    static void CommitPageSize(KendrelDoc* document, Spread* spread, CSize size, bool scaleObjects);

    // The message of a refused drop, empty when it is refused silently or
    // not refused; host answers the layer and target questions.
    static bool IsDropRefused(DrawObject* object, ISelectDropHost& host, KendrelDoc* document, bool editAllLayers,
                              std::wstring& message);
    // The page's name for messages: the master's name on a master spread,
    // "Page" without a document model.
    static std::wstring PageNameOf(Spread* spread, KendrelDoc* document);

private:
    void RestoreRotationCentre();

    Selection& m_selection;
    ObjectPositions m_saved;
    // A single object's rotation centre at the drag start.
    DrawObject* m_centreObject = nullptr;
    bool m_centreSet = false;
    CPoint m_centre;
};

#include "commands/objects/ResourceRotateCmd.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/PicturesShowingVisitor.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/PictureObject.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/pictures/BitmapResource.h"

#include <vector>

ResourceRotateCmd::ResourceRotateCmd(KendrelDoc* document, OrvelGDI::BitmapResource* resource, bool clockwise)
    : m_document(document), m_resource(resource), m_clockwise(clockwise)
{
}

ResourceRotateCmd::~ResourceRotateCmd() = default;

bool ResourceRotateCmd::Turn()
{
    if (!m_resource)
        return false;
    // A turn that fails leaves the direction as it was, so undo never turns
    // a resource that redo did not.
    if (!(m_clockwise ? m_resource->ExifRotateRight() : m_resource->ExifRotateLeft()))
        return false;
    m_clockwise = !m_clockwise;
    return true;
}

void ResourceRotateCmd::Redo()
{
    Turn();
}

void ResourceRotateCmd::Do()
{
    if (!Turn() || !m_document)
        return;
    PicturesShowingVisitor visitor(m_resource.get());
    visitor.VisitDocument(m_document);
    for (PictureObject* picture : visitor.GetPictures()) {
        const CRect box = picture->GetSpreadBounds();
        if (box.Width() == 0 || box.Height() == 0)
            continue; // no box to turn
        // The corner stays; width and height change places.
        O2DLtGeneral t = O2DLtTranslate(-box.left, -box.top);
        t.Combine(O2DLtScale(double(box.Height()) / box.Width(), double(box.Width()) / box.Height()));
        t.Combine(O2DLtTranslate(box.left, box.top));
        Selection selection(m_document);
        selection.Add(picture);
        CmdTransaction transaction;
        transaction.Open(m_document);
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(TransformSelectionCmd::kResize, t, nullptr, false)),
            selection);
        transaction.Close();
    }
}

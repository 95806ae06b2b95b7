#include "commands/objects/ImageAutoFlowCmd.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/ImageAutoFlowVisitor.h"
#include "commands/objects/InsertObject.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/PictureObject.h"
#include "objects/TreeConnection.h"
#include "platform/graphics/pictures/DocResource.h"

#include <algorithm>

ImageAutoFlowCmd::ImageAutoFlowCmd(KendrelDoc* document, const std::vector<Kernel::CPtr<OrvelGDI::DocResource>>& photos)
    : m_document(document)
{
    for (const auto& photo : photos)
        if (photo && photo->ValidateLink(0))
            m_pictures.push_back(photo);
}

ImageAutoFlowCmd::~ImageAutoFlowCmd() = default;

OrvelGDI::DocResource* ImageAutoFlowCmd::GetPicture(size_t index) const
{
    return index < m_pictures.size() ? m_pictures[index].get() : nullptr;
}

void ImageAutoFlowCmd::Do()
{
    if (!m_document)
        return;
    CmdTransaction transaction;
    transaction.Open(m_document, L"Image Auto Flow");
    ImageAutoFlowVisitor visitor;
    visitor.VisitDocument(m_document);
    const std::vector<PictureObject*> frames = visitor.GetFrames();
    size_t index = 0;
    for (PictureObject* frame : frames) {
        if (!FillFrame(frame, index))
            break;
        ++index;
    }
    m_filled = static_cast<int>(std::min(frames.size(), m_pictures.size()));
    m_leftOver = static_cast<int>(std::max(frames.size(), m_pictures.size())) - m_filled;
    transaction.Close();
}

bool ImageAutoFlowCmd::FillFrame(DrawObject* frame, size_t index)
{
    OrvelGDI::DocResource* picture = GetPicture(index);
    if (!picture || !frame)
        return false;
    DrawObject* replacement = frame->ReplaceWithResource(picture);
    if (!replacement)
        return true; // not a picture kind: the photo is used up all the same
    DrawObject* previous = DrawObject::AsDrawObject(frame->GetPrevSibling());
    DrawObject* parent = DrawObject::AsDrawObject(frame->GetParent());
    DrawObject* layer = frame->GetLayer();

    CmdTransaction transaction;
    transaction.Open(m_document, L"Replace Picture");
    Selection selection(m_document);
    selection.Add(frame);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), selection);
    InsertObject* insert = nullptr;
    if (previous)
        insert = new InsertObject(replacement, previous, InsertObject::kAfter, false);
    else if (parent)
        insert = new InsertObject(replacement, parent, InsertObject::kFirstChild, false);
    else
        insert = new InsertObject(replacement, dynamic_cast<Layer*>(layer));
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(insert));
    transaction.Close();
    return true;
}

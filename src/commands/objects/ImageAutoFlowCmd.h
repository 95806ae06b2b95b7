#pragma once
// Fills the empty picture frames of a site with the given photos, one per
// frame in document order. Each frame is replaced through the delete and
// insert commands, which carry undo and redo within the same step.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

#include <vector>

class DrawObject;
class KendrelDoc;
namespace OrvelGDI {
class DocResource;
}

class ImageAutoFlowCmd : public DocumentCmd {
public:
    // Photos without a resource or whose file is missing are left out.
    ImageAutoFlowCmd(KendrelDoc* document, const std::vector<Kernel::CPtr<OrvelGDI::DocResource>>& photos);
    ~ImageAutoFlowCmd() override;
    std::wstring GetDescription(int) const override { return L"Image Auto Flow"; }

    void Do() override;
    void Undo() override {}
    void Redo() override {}

    size_t GetPictureCount() const { return m_pictures.size(); }
    OrvelGDI::DocResource* GetPicture(size_t index) const;
    // False when no picture is left for the index.
    bool FillFrame(DrawObject* frame, size_t index);
    int GetFilledCount() const { return m_filled; }

private:
    KendrelDoc* m_document; // not owned
    int m_filled = 0;
    int m_leftOver = 0;
    std::vector<Kernel::CPtr<OrvelGDI::DocResource>> m_pictures;
};

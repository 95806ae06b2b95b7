#pragma once
// A selection as code sees it that must not know the document's own
// selection class: copied, tested for emptiness, asked which pages it
// touches, and drawn.
#include <memory>
#include <vector>

class CObject;
namespace OrvelGDI {
class CRenderContext;
}

class ISelection {
public:
    virtual ~ISelection() = default;

    virtual std::unique_ptr<ISelection> Clone() const = 0;
    virtual bool IsEmpty() const = 0;
    // Empties the list, then adds the number of each page (once) that the
    // bounds of a selected object cross; true when any was added.
    virtual bool GetPageNumbers(std::vector<int>& pages) const = 0;
    // Draws each selected object of the owner (its spread) under its own
    // transform.
    virtual void RenderObjects(OrvelGDI::CRenderContext& rc, CObject* owner) const = 0;
};

#pragma once
// A fill being dragged from the swatch or opacity studio tab onto the page:
// its own copy of the fill and the tab's drop data, shared by reference count.
#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"

#include <cstdint>
#include <memory>

namespace OrvelGDI {
class CFill;
}

class CDroppingFill : public CObject, public Kernel::CRefCount {
public:
    // Copies the fill when one is given.
    CDroppingFill(const OrvelGDI::CFill* fill, intptr_t data);
    ~CDroppingFill() override;
    const OrvelGDI::CFill* GetFill() const { return m_fill.get(); }
    intptr_t GetData() const { return m_data; }

private:
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    intptr_t m_data;
};

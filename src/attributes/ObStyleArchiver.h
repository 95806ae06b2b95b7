#pragma once
// Stands for one category's style list in its style file: reading fills the
// bound list in place, writing writes it. Lives for one read or write.

#include "platform/classlib/CObject.h"
#include "platform/common/OCCryptoID.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <vector>

class ObStyle;

class ObStyleArchiver : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(ObStyleArchiver)

public:
    using StyleList = std::vector<Kernel::CPtr<ObStyle>>;
    static constexpr int kSchema = 1;

    ObStyleArchiver() = default;
    ObStyleArchiver(const OCCryptoID& categoryId, StyleList* styles) : m_categoryId(categoryId), m_styles(styles) {}

    // The user's copy of the category's style file, else the shipped one;
    // false when neither can be read.
    bool LoadStyleFile();
    // Writes the list to the user's style file; with `refreshPreviews` the
    // styles' drawn previews are dropped first. False when it cannot be written
    // (then no file is left).
    bool SaveStyleFile(bool refreshPreviews);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleArchiver"; }
    bool IsValidClassName(const char* name) const override;

private:
    OCCryptoID m_categoryId;
    StyleList* m_styles = nullptr;
};

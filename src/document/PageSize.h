#pragma once
// A named page size: width and height in document units with the unit it is
// shown in. Made from a paper kind of the paper table, or from a name (or
// string id) and a size.
#include "platform/classlib/CObject.h"
#include "platform/common/OCUnit.h"
#include "platform/geometry/CSize.h"
#include "platform/kernel/IPropHandler.h"

#include <string>

class PageSize : public CObject, public IPropHandler {
    VT_DECLARE_SERIAL(PageSize)

public:
    static constexpr int kDocumentUnit = 5;
    static constexpr unsigned kCustomNameId = 4696;

    PageSize() = default;
    PageSize(const PageSize& other);
    PageSize(std::wstring name, int32_t width, int32_t height);
    // The string table's text of `nameId`; the custom paper's name for 4696.
    PageSize(unsigned nameId, int32_t width, int32_t height);
    // The paper's name, size and display unit.
    explicit PageSize(int paperKind);
    PageSize(std::wstring name, int paperKind);
    PageSize& operator=(const PageSize& other);

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    const CSize& GetSize() const { return m_size; }
    void SetSize(const CSize& size) { m_size = size; }
    int32_t GetWidth() const { return m_size.cx; }
    int32_t GetHeight() const { return m_size.cy; }
    const OCUnit::UnitId& GetUnit() const { return m_unit; }
    void SetUnit(const OCUnit::UnitId& unit) { m_unit = unit; }
    bool GetFlag() const { return m_flag; }
    void SetFlag(bool flag) { m_flag = flag; }

    // Names compare ignoring case; size, flag and unit exactly.
    bool IsEqual(const PageSize& other) const;
    // Exactly one of this size and `size` is portrait (narrower than tall).
    bool DiffersInOrientation(const CSize& size) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "PageSize"; }

private:
    void SetFromPaper(int paperKind);

    OCUnit::UnitId m_unit{kDocumentUnit, 1.0};
    std::wstring m_name;
    CSize m_size;
    bool m_flag = false;
};

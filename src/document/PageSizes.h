#pragma once
// The built-in page sizes (paper kinds and two web-page sizes), and the
// matching of any width and height to one of them or to a custom size.
#include "document/PageSize.h"

#include <vector>

class PageSizes : public CObject {
public:
    PageSizes() = default;

    int GetCount() const { return static_cast<int>(m_sizes.size()); }
    // Throws CInvalidArgException outside the list.
    const PageSize& operator[](int index) const;
    void Add(const PageSize& size) { m_sizes.push_back(size); }

    // Letter, legal, tabloid, ledger, A3, A4, A5, B5, the B5 envelope and the
    // custom paper, then the two web sizes.
    void Load();
    // The first entry within the tolerance in both directions, preferring
    // one that is not a custom size; -1 when none is.
    int FindBySize(int32_t width, int32_t height) const;
    int FindBySize(const CSize& size) const { return FindBySize(size.cx, size.cy); }
    // Ignoring case; -1 when absent.
    int FindByName(const std::wstring& name) const;
    int FindByName(unsigned nameId) const;
    // A copy of the entry of that size (also turned a quarter), else a
    // custom size of exactly that width and height.
    PageSize FindOrMakeCustom(int32_t width, int32_t height) const;

    // How far a size may be off a listed one and still match it.
    static int32_t Tolerance();

private:
    std::vector<PageSize> m_sizes;
};

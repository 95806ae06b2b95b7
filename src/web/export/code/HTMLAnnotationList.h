#pragma once
// An ordered list of fragments, in insertion order. Pointers to elements are
// valid until the list next changes.
#include "web/export/code/HTMLAnnotationElement.h"

#include <vector>

class HTMLAnnotationList : public CObject {
    VT_DECLARE_DYNCREATE(HTMLAnnotationList)

public:
    using Elements = std::vector<HTMLAnnotationElement>;

    HTMLAnnotationList() = default;
    HTMLAnnotationList(const HTMLAnnotationList&) = default;
    HTMLAnnotationList& operator=(const HTMLAnnotationList&) = default;

    void AddTail(HTMLAnnotationElement element) { m_elements.push_back(std::move(element)); }
    void RemoveAt(size_t index) { m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(index)); }
    void RemoveAll() { m_elements.clear(); }
    size_t GetCount() const { return m_elements.size(); }
    bool IsEmpty() const { return m_elements.empty(); }
    HTMLAnnotationElement& operator[](size_t index) { return m_elements[index]; }
    const HTMLAnnotationElement& operator[](size_t index) const { return m_elements[index]; }

    Elements::iterator begin() { return m_elements.begin(); }
    Elements::iterator end() { return m_elements.end(); }
    Elements::const_iterator begin() const { return m_elements.begin(); }
    Elements::const_iterator end() const { return m_elements.end(); }

private:
    Elements m_elements;
};

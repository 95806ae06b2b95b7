#pragma once
// The formats a root's stories are copied and exported in: the host adds
// its own, then the engine's defaults.

#include "platform/story/CExportFormat.h"

#include <vector>

namespace Story {

class CRoot;

class CExporter {
public:
    explicit CExporter(CRoot* root) : m_root(root) {}

    void AddFormat(Kernel::CPtr<const CExportFormat> format);
    // The named-property form (unless added already) and plain text; with
    // `native`, the engine's archive form too.
    void AddDefaultFormats(bool native);
    const std::vector<Kernel::CPtr<const CExportFormat>>& GetFormats() const { return m_formats; }
    const CExportFormat* FindFormat(const std::string& clipboardName) const;
    // The range in every format, as clipboard name and data, in order.
    std::vector<std::pair<std::string, std::string>> ExportAll(const CStory& story, size_t from, size_t to) const;
    CRoot* GetRoot() const { return m_root; }

private:
    CRoot* m_root;
    std::vector<Kernel::CPtr<const CExportFormat>> m_formats;
};

} // namespace Story

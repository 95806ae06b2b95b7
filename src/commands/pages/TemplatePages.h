#pragma once
// What inserting template pages needs besides its command: the keys that
// tie a site and its master pages to the template they came from, the copy
// of one page's objects onto another page (of any document), and the
// re-aiming of the copied pages' links from the template's page numbers to
// the site's. None of these is undoable: the caller's command removes the
// pages that received the copies.
#include <map>
#include <string>

class KendrelDoc;
class Layer;
class Spread;

namespace TemplatePages {

// "<prefix>%<path>", the document's path without a leading root (compared
// without regard to case); without that root, its file name alone.
std::wstring SiteKey(const KendrelDoc& document, const std::wstring& rootToStrip, const std::wstring& prefix);
// The same for one of its spreads: the path followed by "_<index>_m" for a
// master spread or "_<index>_s" for a page spread; empty for a spread the
// document does not hold.
std::wstring MasterKey(const KendrelDoc& document, const Spread& spread, const std::wstring& rootToStrip,
                       const std::wstring& prefix);
// The setting "Templates" under "Directories"; empty when absent.
std::wstring TemplatesFolder();
// The prefix of the keys of templates the user saved.
inline const wchar_t* UserTemplateKeyPrefix() { return L"USER_TEMPL"; }

// Copies of the source page's objects appended to the layer, in stacking
// order, each through an insertion that is not kept for undo.
void CopyPageObjects(const Spread& source, Layer& target);
// The same for the objects of one layer.
void CopyLayerObjects(const Layer& source, Layer& target);
// The source page's objects onto the target's top layer, and with
// `fragments` its HTML code fragments too; nothing unless both spreads
// belong to documents.
void CopySpreadContent(Spread* source, Spread* target, bool fragments);

// Page links of the copied pages re-aimed: a link to template page i goes
// to the site page with the same file name, or goes when there is none.
// `copied` maps each template spread to its copy in the site.
void FixTemplateHyperlinks(const KendrelDoc& source, const KendrelDoc& target,
                           const std::map<const Spread*, Spread*>& copied);

} // namespace TemplatePages

#pragma once
// Links of imported text to anchors named in the same text: a link that
// names no page ("name" rather than "<page>#name") is aimed at the page
// where the anchor ended up once the text was laid into its frames. Anchors
// in text that no frame shows, or on no page, leave their links as they are.
class FrameLayout;
class KendrelDoc;

namespace ImportedAnchorLinks {

// The number of links aimed.
int Resolve(FrameLayout& layout, const KendrelDoc& document);

} // namespace ImportedAnchorLinks

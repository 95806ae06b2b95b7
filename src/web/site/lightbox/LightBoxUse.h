#pragma once
// Whether any link of the site opens its target in a lightbox: an object's
// link or a link in text. Only such a site stores the lightbox pictures.
class KendrelDoc;

bool SiteUsesLightBox(const KendrelDoc& document);

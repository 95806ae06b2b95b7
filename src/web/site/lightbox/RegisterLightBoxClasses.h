#pragma once
// The site's lightbox record, kept by the document as "LightBox".
void RegisterLightBoxClasses();

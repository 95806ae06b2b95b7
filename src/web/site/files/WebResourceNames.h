#pragma once
// Published names of document resources: the name a resource's file gets in
// the site under the document's naming flags, and the stored-name rules of
// an output file that publishes a resource (an empty stored name follows
// the resource).
#include "web/site/files/WebFileName.h"

#include <string>

class KendrelDoc;
class WebOutputFile;

namespace OrvelGDI {
class DocResource;
}

// The document's three naming flags; all off without a document.
WebFileNameFlags GetWebFileNameFlags(const KendrelDoc* document);

// The web name of the resource's source file ("" without a resource).
std::wstring MakeResourceFileName(const KendrelDoc* document, const OrvelGDI::DocResource* resource);
// The stored name, or the resource's web name while none is stored.
std::wstring GetResourceName(const KendrelDoc* document, const WebOutputFile& file,
                             const OrvelGDI::DocResource* resource);
// Saved path plus GetResourceName.
std::wstring GetResourcePath(const KendrelDoc* document, const WebOutputFile& file,
                             const OrvelGDI::DocResource* resource);
// Stores the name; a name equal to the resource's web name clears the stored
// name so that the file follows its resource again.
void SetResourceName(const KendrelDoc* document, WebOutputFile& file, const OrvelGDI::DocResource* resource,
                     const std::wstring& name);

#pragma once
// The export settings a document's own site settings give: what every
// publishing command starts from.
#include "web/export/engine/HTMLExportSettings.h"

class KendrelDoc;

HTMLExportSettings MakeDocumentExportSettings(const KendrelDoc& document);

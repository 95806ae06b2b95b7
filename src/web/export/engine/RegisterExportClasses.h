#pragma once
// Registers every class a site document holds that the export reads:
// geometry, graphics, resources, page objects, pictures and the document.
void RegisterExportClasses();

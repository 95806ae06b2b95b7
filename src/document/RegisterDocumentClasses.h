#pragma once
// Registers the serialisable classes of the document library (creation by
// class name for archives and property bags). Called once at start-up.
void RegisterDocumentClasses();

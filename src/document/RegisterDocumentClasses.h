#pragma once
// Registers the serialisable classes of the document library (creation by
// class name for archives and property bags), with the object and paint
// classes their records hold. Called once at start-up; calling again is harmless.
void RegisterDocumentClasses();

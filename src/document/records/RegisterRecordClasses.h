#pragma once
// Makes the document's small records known to the archive and property readers.
void RegisterRecordClasses();

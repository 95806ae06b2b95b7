#pragma once
// Makes every serialisable class of the program creatable by class name, so
// that documents, settings files and property bags can re-create the objects
// they name. Runs once per process before any settings or document load;
// later calls do nothing.
void RegisterAllClasses();

#pragma once
// Makes page views take their tools from a tool manager and registers the
// tool classes by name (the tool buttons find tools of other folders so).
// Once at start-up, before the first view; calling again is harmless. A
// folder with tools of its own registers them with AfxClassInit likewise.
void InstallTools();

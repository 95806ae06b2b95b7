#pragma once
// Connects the update-hint observers of the main frame's hint manager to
// the documents and views: every hint a document hands its views, and every
// view's activation and deactivation, reach the manager in use.
void InstallHintObservers();

#pragma once
// The windows over the result list (export, print, mark import, copy and move) made with the
// main window's result grid, status dialog and hooks, and put in the places of their classes.
namespace pk {

class TMainform;
class TProgramWindows;

void adoptListWindows(TMainform& form, TProgramWindows& windows);

}  // namespace pk

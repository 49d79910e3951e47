#pragma once
// Combo boxes named for screen readers. On Linux Qt reports a combo box's current text as its
// name, so a screen reader says "Musik" instead of "Index"; a combo box that carries an
// accessible name keeps it, and its text is its value.
namespace pk {

// Installs the accessibility factory for named combo boxes (once per process).
void installAccessibleComboNames();

}  // namespace pk

#pragma once

class FrmMain;

// The main window's laboratory-test search: `frmsearchtest` captioned "Find Test", shown modally
// over the main window; a found result opens that person's examination of the result's day.
void openTestSearch(FrmMain& main);

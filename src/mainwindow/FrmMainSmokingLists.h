#pragma once

class FrmMain;

// Wires the main window's item of the smoking clinic's follow-up, `mnutakip`: the follow-up
// window with its lists and statistics, modal over the main window.
void connectSmokingListCommands(FrmMain& main);

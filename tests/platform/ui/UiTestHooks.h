#pragma once

// Adds a test failure for every dialog that nobody answered, wrongly answered or left open,
// and for every answer that no dialog took; run after each test by the per-test hook.
void reportDialogFailures();

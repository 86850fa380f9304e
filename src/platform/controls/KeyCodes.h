#pragma once

class QKeyEvent;

// The key numbers the windows test in their key events: the Windows virtual-key code of a
// key (KeyDown, KeyUp) and the character code of a typed key (KeyPress).
namespace controls {

namespace KeyCode {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18; // Alt
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
} // namespace KeyCode

// The virtual-key code of a Qt key (Qt::Key). Letters and digits keep their codes; keys
// without a code of their own (most punctuation, letters outside A-Z) give 255.
int windowsKeyCode(int qtKey);

// The character code a key press yields: the typed character, or 8, 9, 13 and 27 for
// Backspace, Tab, Enter and Escape; 0 when the key yields no character.
int keyAscii(const QKeyEvent& event);

// The Shift, Ctrl and Alt state of an event as the key and mouse events report it:
// 1 Shift, 2 Ctrl, 4 Alt, added together.
int shiftState(const QKeyEvent& event);

} // namespace controls

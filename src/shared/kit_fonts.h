#pragma once

#include <QString>

// Registers the bundled fonts (the icon font and the text family that covers Vietnamese) with the
// font database once and makes the text family the application default. Chinese text falls back to
// the system's CJK font through the font configuration. Safe to call more than once; needs a
// QGuiApplication.
namespace KitFonts {
void install();
QString textFamily();
QString iconFamily();
// The monospace family for addresses, hashes and codes: the interface family turns the "x" of
// "0x1f" into a multiplication sign (a contextual alternate), this one keeps every character as it
// is. Registered on first use, so screens without such texts never load it.
QString monoFamily();
} // namespace KitFonts

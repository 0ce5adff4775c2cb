#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

// Colours as the window layout stores them: 0x00BBGGRR for an RGB colour, 0xFF0000nn for the
// system colour nn, which is looked up in the palette when drawing.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clTeal = 0x00808000;
inline constexpr TColor clCream = 0x00F0FBFF;
inline constexpr TColor clWindowFrame = 0xFF000006;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clBtnText = 0xFF000012;
inline constexpr TColor clBtnHighlight = 0xFF000014;

// The colour to paint with; system colours come from `palette`.
QColor ToQColor(TColor color, const QPalette& palette);

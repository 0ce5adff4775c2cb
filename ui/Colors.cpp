/*
 * Turns a stored colour value into a QColor: values with a zero high byte are unpacked from their
 * red-in-low-byte layout, and any other value picks a palette role from the Active group by its
 * low byte, falling back to the button face.
 */
#include "Colors.h"

QColor ToQColor(TColor color, const QPalette& palette) {
    if ((color & 0xFF000000u) == 0) {
        // Example: clTeal, 0x00808000, gives red 0, green 128, blue 128.
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }
    switch (color & 0xFF) {
        case 0x06:  // window frame
            return palette.color(QPalette::Active, QPalette::WindowText);
        case 0x08:  // window text
            return palette.color(QPalette::Active, QPalette::Text);
        case 0x10:  // button shadow
            return palette.color(QPalette::Active, QPalette::Dark);
        case 0x12:  // button text
            return palette.color(QPalette::Active, QPalette::ButtonText);
        case 0x14:  // button highlight
            return palette.color(QPalette::Active, QPalette::Light);
        case 0x0F:  // button face
        default:
            return palette.color(QPalette::Active, QPalette::Button);
    }
}

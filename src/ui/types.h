#pragma once
// Plain values shared by the headless windows and the view.
#include <cstdint>
#include <string>

namespace ui {

// Colours are kept as &H00BBGGRR& values. A value with the top bit set names a
// system colour by its index in the low byte.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}
constexpr bool isSystemColor(Color c) { return (c & 0x80000000u) != 0; }

namespace sys {
constexpr Color ScrollBar = 0x80000000u;
constexpr Color Desktop = 0x80000001u;
constexpr Color WindowBackground = 0x80000005u;
constexpr Color WindowText = 0x80000008u;
constexpr Color InactiveBorder = 0x8000000Bu;
constexpr Color HighlightText = 0x8000000Eu;
constexpr Color ButtonFace = 0x8000000Fu;
constexpr Color ButtonText = 0x80000012u;
constexpr Color InfoBackground = 0x80000018u;
}  // namespace sys

struct Font {
    std::string name = "宋体";
    double size = 9;  // points
    bool bold = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Align { Left = 0, Right = 1, Center = 2 };

enum class Border { None, FixedSingle, Sizable, FixedDialog };

enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

enum class Kind {
    Label,
    TextBox,
    CommandButton,
    OptionButton,
    CheckBox,
    ComboBox,
    ListBox,
    Image,
    PictureBox,
    Frame,
    Shape,
    Line,
    Timer,
};

const char* kindName(Kind k);

// Line breaks as the screens write them.
inline constexpr const char* CRLF = "\r\n";

}  // namespace ui

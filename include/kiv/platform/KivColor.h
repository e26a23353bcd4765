#pragma once
// Helpers for TAlphaColor values and their conversion to Qt colours.
#include <QColor>
#include <concepts>

#include "kiv/platform/KivTypes.h"

namespace kiv {

constexpr TAlphaColor clBlack = 0xFF000000;
constexpr TAlphaColor clWhite = 0xFFFFFFFF;
constexpr TAlphaColor clNull = 0x00000000;

constexpr std::uint8_t AlphaOf(TAlphaColor C) { return static_cast<std::uint8_t>(C >> 24); }
constexpr std::uint8_t RedOf(TAlphaColor C) { return static_cast<std::uint8_t>(C >> 16); }
constexpr std::uint8_t GreenOf(TAlphaColor C) { return static_cast<std::uint8_t>(C >> 8); }
constexpr std::uint8_t BlueOf(TAlphaColor C) { return static_cast<std::uint8_t>(C); }

constexpr TAlphaColor MakeColor(std::uint8_t R, std::uint8_t G, std::uint8_t B, std::uint8_t A = 0xFF) {
  return (TAlphaColor(A) << 24) | (TAlphaColor(R) << 16) | (TAlphaColor(G) << 8) | B;
}

// The colour with its alpha byte replaced.
constexpr TAlphaColor WithAlpha(TAlphaColor C, std::uint8_t Alpha) {
  return (C & 0x00FFFFFFu) | (TAlphaColor(Alpha) << 24);
}

// Alpha byte for a transparency percent: 255 * (1 - t/100), rounded half to even.
std::uint8_t AlphaFromTransparency(int Transparency);

// The one place where stored ARGB colours and Qt's colours meet: every
// QColor overload of the library converts through these two.
inline QColor ToQColor(TAlphaColor C) { return QColor::fromRgba(C); }
inline TAlphaColor FromQColor(const QColor& C) { return C.rgba(); }

// A Qt colour a setter takes beside TAlphaColor: a QColor or a named colour
// (Qt::yellow). A named colour is an enumeration that would otherwise convert
// to the integer overload silently, as its index; the overloads that take
// this concept are an exact match for it.
template <class C>
concept QtColorValue = std::same_as<C, QColor> || std::same_as<C, Qt::GlobalColor>;

}  // namespace kiv

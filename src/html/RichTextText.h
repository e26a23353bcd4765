#pragma once
// Small text helpers of the mark-up: case folding, quotes and entities.
#include <QString>
#include <QStringView>

namespace kiv {

// Upper case for the letters a..z only, so that lengths and offsets are kept.
QString AsciiUpper(QStringView Text);

// The text without one pair of matching surrounding quotes (" or ').
QString Unquoted(QStringView Text);

// "&lt;", "&gt;", "&amp;" and "&quot;" replaced, in that order.
QString ReplaceEntities(QString Text);

}  // namespace kiv

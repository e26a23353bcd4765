#pragma once
// NAME=VALUE lists inside FONT and IMG tags.
#include <QString>
#include <QStringView>
#include <vector>

namespace kiv {

struct TRichTextAttribute {
  QString Name;   // trimmed and upper-cased
  QString Value;  // trimmed, quotes kept
};

// Pairs separated by spaces: a value runs up to the last space before the next
// "=" that has a space in front of it, so values may hold spaces ("Courier New").
// Text without any "=" becomes one name with an empty value.
std::vector<TRichTextAttribute> SplitRichTextAttributes(QStringView Text);

}  // namespace kiv

#pragma once
// Pictures in rich text (<IMG SRC=... WIDTH=... HEIGHT=...>). Nothing is read
// unless the application installs both hooks; without them a placeholder is
// drawn, so markup can never make the library open files on its own.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringView>
#include <functional>

namespace kiv {

// The image format (as Qt names it, e.g. "PNG") able to read pictures with the
// given extension (upper case, with the dot: ".PNG"); empty when none is.
using TRichTextImageFormatHook = std::function<QByteArray(const QString& Extension)>;
// Loads the named source into Stream; returns 0 on success.
using TRichTextImageLoadHook = std::function<int(const QString& Source, QByteArray& Stream)>;

// Installs (or, with empty functions, removes) the two hooks.
void SetRichTextImageHooks(TRichTextImageFormatHook FormatHook, TRichTextImageLoadHook LoadHook);

}  // namespace kiv

namespace kiv {

struct TRichTextImageTag {
  int Width = 0;  // 0 when absent or not a number
  int Height = 0;
  QString Source;  // quotes removed
};

// The attributes of an "<IMG ...>" tag; a line break right after "<IMG " is skipped.
TRichTextImageTag ParseImageTag(QStringView Tag);

// The picture named by Source, read through the installed hooks; a null image
// when a hook is missing or gives nothing, or the data cannot be decoded.
QImage LoadRichTextImage(const QString& Source);

}  // namespace kiv

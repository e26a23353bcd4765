/*
 * Parses IMG tag attributes and loads pictures through two hooks installed by the application and
 * kept in one function-local static. LoadRichTextImage asks the format hook for a Qt format from
 * the source's upper-cased extension, then asks the load hook for the bytes, and decodes them with
 * QImage. A missing hook, an empty answer or a failed load gives a null image.
 */
#include "html/RichTextImages.h"

#include <algorithm>
#include <utility>

#include "html/RichTextAttributes.h"
#include "html/RichTextText.h"

namespace kiv {

namespace {

struct TImageHooks {
  TRichTextImageFormatHook Format;
  TRichTextImageLoadHook Load;
};

TImageHooks& ImageHooks() {
  // Built on first use; SetRichTextImageHooks always replaces both hooks together.
  static TImageHooks Hooks;
  return Hooks;
}

int ImageSize(const QString& Value) {
  bool IsNumber = false;
  const int Size = Unquoted(Value).toInt(&IsNumber);
  // A value that is not a number gives 0, as an absent one does.
  return IsNumber ? Size : 0;
}

// ".PNG" for "pictures/logo.png"; empty when the name has no extension.
QString UpperExtension(const QString& Source) {
  const qsizetype Dot = Source.lastIndexOf(u'.');
  // A dot counts only when it comes after the last slash or backslash, so "dir.v2/readme" has no
  // extension.
  const qsizetype Separator = std::max(Source.lastIndexOf(u'/'), Source.lastIndexOf(u'\\'));
  return Dot > Separator ? AsciiUpper(QStringView(Source).mid(Dot)) : QString();
}

}  // namespace

void SetRichTextImageHooks(TRichTextImageFormatHook FormatHook, TRichTextImageLoadHook LoadHook) {
  ImageHooks() = {std::move(FormatHook), std::move(LoadHook)};
}

TRichTextImageTag ParseImageTag(QStringView Tag) {
  // The tag is taken to start with "<IMG ", which is five characters.
  QStringView Attributes = Tag.mid(5);  // after "<IMG "
  if (Attributes.startsWith(u"\r\n")) Attributes = Attributes.mid(2);
  if (Attributes.endsWith(u'>')) Attributes.chop(1);
  TRichTextImageTag Image;
  for (const TRichTextAttribute& Attribute : SplitRichTextAttributes(Attributes)) {
    // Unknown attribute names are ignored here, whereas FONT tags throw on them.
    if (Attribute.Name == u"WIDTH")
      Image.Width = ImageSize(Attribute.Value);
    else if (Attribute.Name == u"HEIGHT")
      Image.Height = ImageSize(Attribute.Value);
    else if (Attribute.Name == u"SRC")
      Image.Source = Unquoted(Attribute.Value);
  }
  return Image;
}

QImage LoadRichTextImage(const QString& Source) {
  const TImageHooks& Hooks = ImageHooks();
  if (!Hooks.Format || !Hooks.Load) return {};
  const QByteArray Format = Hooks.Format(UpperExtension(Source));
  // When no format reads the extension, the load hook is never called.
  if (Format.isEmpty()) return {};
  QByteArray Stream;
  // A non-zero result or an empty stream gives a null image, and nothing is decoded.
  if (Hooks.Load(Source, Stream) != 0 || Stream.isEmpty()) return {};
  return QImage::fromData(Stream, Format.constData());
}

}  // namespace kiv

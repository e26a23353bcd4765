#pragma once
// The text of an SVG document on its way to a device: UTF-8, gathered in
// modest chunks and handed to the device chunk by chunk, never held whole.
// Numbers are written short, text is escaped for XML.
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QStringView>

namespace kiv {

class TSvgOutput {
 public:
  explicit TSvgOutput(QIODevice& Device);

  TSvgOutput& operator<<(QByteArrayView Text);
  TSvgOutput& operator<<(char Character);
  // Value with up to three decimals, trailing zeros dropped: "12", "0.5".
  TSvgOutput& operator<<(double Value);
  TSvgOutput& operator<<(int Value);
  // Text as XML character data or attribute value: & < > " escaped, the
  // characters XML cannot carry at all replaced by U+FFFD.
  void Escaped(QStringView Text);

  // Hands what is gathered to the device; false once any write failed.
  bool Flush();
  bool Failed() const { return FFailed; }

 private:
  void FlushIfFull();

  QIODevice& FDevice;
  QByteArray FBuffer;
  bool FFailed = false;
};

// Text escaped as in TSvgOutput::Escaped, appended to Out.
void AppendXmlEscaped(QByteArray& Out, QStringView Text);

// A number as SVG text, as TSvgOutput writes it.
QByteArray SvgNumber(double Value);

}  // namespace kiv

#pragma once
// TKivPrintOptions: how a panel prints and exports metafiles — whether its
// background is painted while printing, and whether its drawing may be
// clipped while printing or metafiling. Each panel owns its own.

namespace kiv {

/// A panel's switches for printing and metafile export; all on by default.
class TKivPrintOptions {
 public:
  // The panel's colour, frame, back image and bevels are painted while printing.
  bool PrintBackground() const { return FPrintBackground; }
  void SetPrintBackground(bool Value) { FPrintBackground = Value; }
  // Drawing may be clipped to the drawing area while printing.
  bool ClipWhenPrinting() const { return FClipWhenPrinting; }
  void SetClipWhenPrinting(bool Value) { FClipWhenPrinting = Value; }
  // Drawing may be clipped to the drawing area while a metafile is made.
  bool ClipWhenMetafiling() const { return FClipWhenMetafiling; }
  void SetClipWhenMetafiling(bool Value) { FClipWhenMetafiling = Value; }

 private:
  bool FPrintBackground = true;
  bool FClipWhenPrinting = true;
  bool FClipWhenMetafiling = true;
};

}  // namespace kiv

#pragma once
// TTreeStrings: the multi-line text of a tree element with its layout
// (alignment, offsets, rotation, clipping, transparency). Every change is
// reported to the owning element.
#include <QString>
#include <QStringList>

#include "kiv/component/Persistent.h"
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

/// The multi-line text of a tree element with its alignment, offsets and rotation.
class TTreeStrings : public TPersistent {
  KIV_PERSISTENT(TTreeStrings)

 public:
  explicit TTreeStrings(TCustomTreeElement* AOwner = nullptr);

  // ---- lines ----
  int Count() const { return int(FLines.size()); }
  const QString& Strings(int Index) const { return FLines[Index]; }
  void SetStrings(int Index, const QString& Value);
  const QStringList& Lines() const { return FLines; }
  void SetLines(const QStringList& Value);
  int Add(const QString& Line);
  void Insert(int Index, const QString& Line);
  void Delete(int Index);
  void Clear();
  // The lines joined by carriage return and line feed.
  QString Text() const;
  // Splits at CR LF, CR or LF.
  void SetText(const QString& Value);

  // ---- layout ----
  // Degrees; stored modulo 360 with the sign of the value.
  int Angle() const { return FAngle; }
  void SetAngle(int Value);
  bool ClipText() const { return FClipText; }
  void SetClipText(bool Value);
  THorizTextAlign HorizAlign() const { return FHorizAlign; }
  void SetHorizAlign(THorizTextAlign Value);
  int HorizOffset() const { return FHorizOffset; }
  void SetHorizOffset(int Value);
  TKivTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TKivTransparency Value);
  TVertTextAlign VertAlign() const { return FVertAlign; }
  void SetVertAlign(TVertTextAlign Value);
  int VertOffset() const { return FVertOffset; }
  void SetVertOffset(int Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

  TCustomTreeElement* Owner() const { return IOwner; }

  // From another TTreeStrings: the layout and the lines, silently.
  void Assign(const TPersistent& Source) override;
  // Layout back to the defaults; the lines stay.
  void ResetLayout();

 private:
  template <class TValue>
  void Change(TValue& Field, TValue Value);
  void Changed();

  int FAngle = 0;
  bool FClipText = false;
  THorizTextAlign FHorizAlign = htaCenter;
  int FHorizOffset = 0;
  TKivTransparency FTransparency = 0;
  TVertTextAlign FVertAlign = vtaCenter;
  int FVertOffset = 0;
  bool FVisible = true;
  TCustomTreeElement* IOwner;
  QStringList FLines;
};

}  // namespace kiv

/*
 * Holds the lines of an element's text with its layout: angle, clipping, alignment, offsets,
 * transparency and visibility. Setters and line edits call Changed, which tells the owning element
 * so it repaints. Value setters, SetStrings, SetLines and Clear skip equal values. Assign and
 * ResetLayout set fields directly and fire nothing.
 */
#include "kiv/tree/element/TreeStrings.h"

#include <QRegularExpression>

#include "kiv/component/ClassBuilder.h"
#include "kiv/tree/element/TreeElement.h"
#include "platform/KivLimits.h"

namespace kiv {

TTreeStrings::TTreeStrings(TCustomTreeElement* AOwner) : IOwner(AOwner) {}

const TClassInfo& TTreeStrings::StaticClassInfo() {
  using S = TTreeStrings;
  // A property is stored only when it differs from its default; Angle is read within plus or minus
  // MaxAngle, offsets within plus or minus MaxCoordinate, Transparency within 0 to 100.
  static const TClassInfo Info =
      TClassBuilder<S>("TTreeStrings", &TPersistent::StaticClassInfo())
          .Integer(
              "Angle", &S::Angle, &S::SetAngle, [](const S& X) { return X.Angle() != 0; }, -MaxAngle,
              MaxAngle)
          .Boolean("ClipText", &S::ClipText, &S::SetClipText, [](const S& X) { return X.ClipText(); })
          .Enum<THorizTextAlign>("HorizAlign", &S::HorizAlign, &S::SetHorizAlign,
                                 [](const S& X) { return X.HorizAlign() != htaCenter; })
          .Integer(
              "HorizOffset", &S::HorizOffset, &S::SetHorizOffset,
              [](const S& X) { return X.HorizOffset() != 0; }, -MaxCoordinate, MaxCoordinate)
          .Integer(
              "Transparency", &S::Transparency, &S::SetTransparency,
              [](const S& X) { return X.Transparency() != 0; }, 0, 100)
          .Enum<TVertTextAlign>("VertAlign", &S::VertAlign, &S::SetVertAlign,
                                [](const S& X) { return X.VertAlign() != vtaCenter; })
          .Integer(
              "VertOffset", &S::VertOffset, &S::SetVertOffset, [](const S& X) { return X.VertOffset() != 0; },
              -MaxCoordinate, MaxCoordinate)
          .Boolean("Visible", &S::Visible, &S::SetVisible, [](const S& X) { return !X.Visible(); })
          .StringList("Strings", &S::Lines, &S::SetLines, [](const S& X) { return X.Count() > 0; })
          .Build();
  return Info;
}

void TTreeStrings::Changed() {
  // Without an owner no one is told.
  if (IOwner) IOwner->ElementChanged(this);
}

template <class TValue>
void TTreeStrings::Change(TValue& Field, TValue Value) {
  if (Field == Value) return;
  Field = Value;
  Changed();
}

void TTreeStrings::SetStrings(int Index, const QString& Value) {
  // Index must be within 0 to Count() - 1; it is not checked here.
  if (FLines[Index] == Value) return;
  FLines[Index] = Value;
  Changed();
}

void TTreeStrings::SetLines(const QStringList& Value) {
  if (FLines == Value) return;
  FLines = Value;
  Changed();
}

int TTreeStrings::Add(const QString& Line) {
  FLines.append(Line);
  Changed();
  // The new line's index: with two lines, Add returns 2.
  return Count() - 1;
}

void TTreeStrings::Insert(int Index, const QString& Line) {
  // Insert and Delete always fire Changed, with no check for an unchanged list.
  FLines.insert(Index, Line);
  Changed();
}

void TTreeStrings::Delete(int Index) {
  FLines.removeAt(Index);
  Changed();
}

void TTreeStrings::Clear() {
  if (FLines.isEmpty()) return;
  FLines.clear();
  Changed();
}

QString TTreeStrings::Text() const {
  QString Result;
  // Every line, the last too, ends in CRLF: lines a and b give a, CRLF, b, CRLF; no lines give an
  // empty string.
  for (const QString& Line : FLines) (Result += Line) += QStringLiteral("\r\n");
  return Result;
}

void TTreeStrings::SetText(const QString& Value) {
  static const QRegularExpression LineBreak(QStringLiteral("\r\n|\r|\n"));
  // Splitting Text() of lines a and b gives a, b and an empty string, which is dropped, so the
  // lines read back unchanged; an empty Value gives no lines.
  QStringList Lines = Value.split(LineBreak);
  // A final line break ends the last line rather than starting an empty one.
  if (!Lines.isEmpty() && Lines.last().isEmpty()) Lines.removeLast();
  SetLines(Lines);
}

// The remainder keeps the sign: 370 becomes 10 and -450 becomes -90.
void TTreeStrings::SetAngle(int Value) { Change(FAngle, Value % 360); }
void TTreeStrings::SetClipText(bool Value) { Change(FClipText, Value); }
void TTreeStrings::SetHorizAlign(THorizTextAlign Value) { Change(FHorizAlign, Value); }
void TTreeStrings::SetHorizOffset(int Value) { Change(FHorizOffset, Value); }
void TTreeStrings::SetTransparency(TKivTransparency Value) { Change(FTransparency, Value); }
void TTreeStrings::SetVertAlign(TVertTextAlign Value) { Change(FVertAlign, Value); }
void TTreeStrings::SetVertOffset(int Value) { Change(FVertOffset, Value); }
void TTreeStrings::SetVisible(bool Value) { Change(FVisible, Value); }

void TTreeStrings::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TTreeStrings*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  // Copied directly, so no Changed fires; sources that are not TTreeStrings go to
  // TPersistent::Assign.
  FAngle = Other->FAngle;
  FClipText = Other->FClipText;
  FHorizAlign = Other->FHorizAlign;
  FHorizOffset = Other->FHorizOffset;
  FTransparency = Other->FTransparency;
  FVertAlign = Other->FVertAlign;
  FVertOffset = Other->FVertOffset;
  FVisible = Other->FVisible;
  FLines = Other->FLines;
}

// Layout goes back to the defaults the stored form leaves out; lines are kept and no Changed
// fires.
void TTreeStrings::ResetLayout() {
  FAngle = 0;
  FClipText = false;
  FHorizAlign = htaCenter;
  FHorizOffset = 0;
  FTransparency = 0;
  FVertAlign = vtaCenter;
  FVertOffset = 0;
  FVisible = true;
}

}  // namespace kiv

#include "kiv/tree/control/ShapeNameIndex.h"

#include "kiv/component/Component.h"

namespace kiv {

QString TShapeNameIndex::FreeName(const TComponent& Owner, const QString& Base) {
  THint& Hint = IHints[Base.toStdString()];
  // Numbers below the hint were all taken, and no name has gone since.
  const bool HintHolds = Hint.Owner == &Owner && Hint.Generation == Owner.NameGeneration();
  int Number = HintHolds ? Hint.Next : 1;
  QString Name;
  for (;; ++Number) {
    Name = Base + QString::number(Number);
    if (!Owner.FindComponent(Name.toStdString())) break;
  }
  Hint = {&Owner, Owner.NameGeneration(), Number};
  return Name;
}

}  // namespace kiv

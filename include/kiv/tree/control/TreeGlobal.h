#pragma once
// TTreeGlobal: the formats a tree gives its new elements (its GlobalFormat):
// border, brush, font, the template of new connections, cursor, picture,
// cross box, transparency, child layout manager and the classes of new
// shapes and connections.
#include <memory>

#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/platform/KivCursor.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

struct TClassInfo;
class TKivFont;
class TKivPen;
class TTreeShapeBrush;

/// The defaults given to new elements; the tree owns every object in it.
class TTreeGlobal {
 public:
  // The pen, brush and font report their changes to Changed.
  explicit TTreeGlobal(const TNotifyEvent& Changed);
  ~TTreeGlobal();
  TTreeGlobal(const TTreeGlobal&) = delete;
  TTreeGlobal& operator=(const TTreeGlobal&) = delete;

  TKivPen& Border() const { return *FBorder; }
  TTreeShapeBrush& Brush() const { return *FBrush; }
  // Format template of new connections; its pen and arrows draw connections
  // that have none of their own.
  TTreeConnection& Connection() const { return *FConnection; }
  TKivFont& Font() const { return *FFont; }
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  TTreeNodeShapeShowCross ShowCross() const { return FShowCross; }
  void SetShowCross(TTreeNodeShapeShowCross Value) { FShowCross = Value; }
  TTreeNodeImageIndex ImageIndex() const { return FImageIndex; }
  void SetImageIndex(TTreeNodeImageIndex Value) { FImageIndex = Value; }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value) { FTransparent = Value; }
  // Lays out the children of expanded shapes; none leaves them where they are.
  TChildManager* ChildManager() const { return FChildManager.get(); }
  void SetChildManager(std::unique_ptr<TChildManager> Value);
  // Classes of new shapes and connections (their registered class info).
  const TClassInfo& NodeClass() const { return *FNodeClass; }
  void SetNodeClass(const TClassInfo& Value) { FNodeClass = &Value; }
  const TClassInfo& ConnectionClass() const { return *FConnectionClass; }
  void SetConnectionClass(const TClassInfo& Value) { FConnectionClass = &Value; }

 private:
  std::unique_ptr<TKivPen> FBorder;
  std::unique_ptr<TTreeShapeBrush> FBrush;
  std::unique_ptr<TTreeConnection> FConnection;
  std::unique_ptr<TKivFont> FFont;
  TCursor FCursor = crDefault;
  TTreeNodeShapeShowCross FShowCross = scAuto;
  TTreeNodeImageIndex FImageIndex = tiFolderOpenClose;
  bool FTransparent = false;
  std::unique_ptr<TChildManager> FChildManager;
  const TClassInfo* FNodeClass;
  const TClassInfo* FConnectionClass;
};

}  // namespace kiv

/*
 * Holds the settings for highlighting the tree element under the mouse: a border pen, a font whose
 * default style is underline, and the Active, HotLink, UseBorder and UseFont flags. Changes to the
 * pen and the font repaint the canvas through the panel, and Active goes through the panel's
 * UpdateProperty. The class info writes Active, UseBorder and UseFont only when they are true, and
 * HotLink only when it is false. Assign copies every field from another hot-track object and hands
 * any other source to the base class.
 */
#include "kiv/tree/format/TreeHotTrack.h"

#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/format/TreeHotTrack.h"

namespace kiv {

TKivHotTrackFont::TKivHotTrackFont(TNotifyEvent ChangedEvent) {
  // The underline default is set before OnChange is installed, so it triggers no repaint.
  SetDefaultStyle(TFontStyles{fsUnderline});
  SetOnChange(std::move(ChangedEvent));
}

const TClassInfo& TKivHotTrackFont::StaticClassInfo() {
  static const TClassInfo Info{"TKivHotTrackFont", &TKivFont::StaticClassInfo(), {}, {}};
  return Info;
}

TTreeHotTrack::TTreeHotTrack(ITreeHost* ATree) : ITree(ATree) {
  // The repaint lambda holds the host pointer, so the tree must outlive this object.
  const auto Repaint = [ATree](TPersistent* Sender) { ATree->Panel().CanvasChanged(Sender); };
  FBorder = std::make_unique<TKivPen>(Repaint);
  FFont = std::make_unique<TKivHotTrackFont>(Repaint);
}

TTreeHotTrack::~TTreeHotTrack() = default;

const TClassInfo& TTreeHotTrack::StaticClassInfo() {
  using H = TTreeHotTrack;
  static const TClassInfo Info =
      TClassBuilder<H>("TTreeHotTrack", &TPersistent::StaticClassInfo())
          .Boolean("Active", &H::Active, &H::SetActive, [](const H& X) { return X.Active(); })
          .Object(
              "Border", [](const H& X) -> const TKivPen* { return X.FBorder.get(); },
              [](H& X) -> TKivPen& { return X.Border(); })
          .Object(
              "Font", [](const H& X) -> const TKivFont* { return X.FFont.get(); },
              [](H& X) -> TKivFont& { return X.Font(); })
          .Boolean("HotLink", &H::HotLink, &H::SetHotLink, [](const H& X) { return !X.HotLink(); })
          .Boolean("UseBorder", &H::UseBorder, &H::SetUseBorder, [](const H& X) { return X.UseBorder(); })
          .Boolean("UseFont", &H::UseFont, &H::SetUseFont, [](const H& X) { return X.UseFont(); })
          .Build();
  return Info;
}

// Only Active is routed through UpdateProperty; the other flags are plain fields as far as Assign
// shows.
void TTreeHotTrack::SetActive(bool Value) { ITree->Panel().UpdateProperty(FActive, Value); }

// Sub-objects are copied with Assign so that the pen and font owned here keep their change
// handlers.
void TTreeHotTrack::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TTreeHotTrack*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FActive = Other->FActive;
  FBorder->Assign(*Other->FBorder);
  FFont->Assign(*Other->FFont);
  FHotLink = Other->FHotLink;
  FUseBorder = Other->FUseBorder;
  FUseFont = Other->FUseFont;
}

}  // namespace kiv

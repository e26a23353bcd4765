// Every attribute class written to a stored form and read back into a fresh
// object gives an object with the same published state.
#include <gtest/gtest.h>

#include <QColor>
#include <functional>
#include <memory>
#include <sstream>

#include "AttributeTestSupport.h"
#include "kiv/canvas/attributes/KivCorners.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/component/StoredForm.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

// Renders a stored value as text by its kind so that snapshots compare as strings; each set member
// is followed by a comma, and every kind other than integer, float and set prints its Text field.
std::string Describe(const TStoredValue& Value) {
  std::ostringstream Out;
  switch (Value.Kind) {
    case TStoredValue::TKind::Integer:
      Out << Value.Integer;
      break;
    case TStoredValue::TKind::Float:
      Out << Value.Float;
      break;
    case TStoredValue::TKind::Set:
      for (const auto& Name : Value.Set) Out << Name << ',';
      break;
    default:
      Out << Value.Text;
  }
  return Out.str();
}

// Every published property (stored or not) with its value; which lazy parts
// exist is recorded before any getter can create one.
void Snapshot(const TPersistent& Object, const std::string& Prefix, std::vector<std::string>& Lines) {
  // First pass covers only object and collection properties, read with Peek, so a copy that built
  // an extra lazy part, or lacks one, differs in its exists or none line.
  const auto Properties = Object.ClassInfo().AllProperties();
  for (const TPropInfo* Prop : Properties) {
    if (Prop->Kind != TPropKind::Object && Prop->Kind != TPropKind::Collection) continue;
    const TPersistent* Sub = Prop->Peek(Object);
    Lines.push_back(Prefix + Prop->Name + (Sub ? " exists" : " none"));
    if (!Sub) continue;
    // Collections expand item by item with the index in the prefix, for example Name[1].; any
    // other object recurses with just the property name and a dot.
    if (const auto* Items = dynamic_cast<const TCollection*>(Sub)) {
      for (int I = 0; I < Items->Count(); ++I)
        Snapshot(Items->Item(I), Prefix + Prop->Name + "[" + std::to_string(I) + "].", Lines);
    } else {
      Snapshot(*Sub, Prefix + Prop->Name + ".", Lines);
    }
  }
  // Second pass gives every readable property, objects included, a Name = value line; it runs last
  // so a part that a Read call builds has already been recorded as missing.
  for (const TPropInfo* Prop : Properties)
    if (Prop->Read) Lines.push_back(Prefix + Prop->Name + " = " + Describe(Prop->Read(Object)));
}

// Starts the recursion with an empty prefix.
std::vector<std::string> Snapshot(const TPersistent& Object) {
  std::vector<std::string> Lines;
  Snapshot(Object, std::string(), Lines);
  return Lines;
}

// Create builds a fresh default object and Configure moves it away from the defaults; both take or
// give a TPersistent so one parameterised test covers every class.
struct TRoundTripCase {
  const char* Name;
  std::function<std::unique_ptr<TPersistent>()> Create;
  std::function<void(TPersistent&)> Configure;
};

void PrintTo(const TRoundTripCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Configure casts the TPersistent back to T&, which holds because the object it is given is always
// one that Create made.
template <class T>
TRoundTripCase Case(const char* Name, std::function<void(T&)> Configure) {
  return {Name, [] { return std::make_unique<T>(); },
          [Configure](TPersistent& Object) { Configure(static_cast<T&>(Object)); }};
}

// A 3 by 2 image, all red except one half-transparent blue pixel at (2, 1), so losing a single
// pixel or its alpha would show after a round trip.
QImage TwoColourImage() {
  QImage Image(3, 2, QImage::Format_ARGB32_Premultiplied);
  Image.fill(QColor(Qt::red));
  Image.setPixelColor(2, 1, QColor(0, 0, 255, 128));
  return Image;
}

class RoundTripTest : public ::testing::TestWithParam<TRoundTripCase> {};

// Two checks: the reread object has the same snapshot, and writing it again gives the same text,
// so the stored form is stable. Text goes into the failure message to show what was written.
TEST_P(RoundTripTest, ReadingWhatWasWrittenGivesAnEqualObject) {
  const auto Original = GetParam().Create();
  GetParam().Configure(*Original);
  const std::string Text = WritePersistentToString(*Original);
  const auto Copy = GetParam().Create();
  ReadPersistentFromString(*Copy, Text);
  EXPECT_EQ(Snapshot(*Copy), Snapshot(*Original)) << Text;
  EXPECT_EQ(WritePersistentToString(*Copy), Text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundTripTest,
    ::testing::Values(Case<TKivPen>("Pen",
                                    [](TKivPen& P) {
                                      P.SetColor(0x80FF0000);
                                      P.SetMode(pmNotXor);
                                      P.SetStyle(psDashDot);
                                      P.SetWidth(2.75f);
                                      P.SetEndStyle(esSquare);
                                      P.SetJoinStyle(jsMitter);
                                      P.SetSmallDots(true);
                                      P.SetSmallSpace(4);
                                      P.SetVisible(false);
                                      // Setting the fill gradient's end colour builds the fill and
                                      // its gradient, so nested parts are written; PenWithoutFill
                                      // below checks the opposite, a part that stays absent.
                                      P.Fill().Gradient().SetEndColor(0xFF00FF00);
                                    }),
                      Case<TKivPen>("PenWithoutFill", [](TKivPen& P) { P.SetWidth(3); }),
                      Case<TKivHiddenPen>("HiddenPenShown", [](TKivHiddenPen& P) { P.Show(); }),
                      Case<TDarkGrayPen>("DarkGrayPen", [](TDarkGrayPen& P) { P.SetWidth(0); }),
                      Case<TKivBrush>("Brush",
                                      [](TKivBrush& B) {
                                        B.SetStyle(TBrushKind::None);
                                        B.SetColor(0xFF0000FF);
                                        B.SetBackColor(0xFF111111);
                                        B.Gradient().SetDirection(gdDiagonalUp);
                                        B.Gradient().SubGradient().SetTransparency(0);
                                        B.Image().SetImage(TwoColourImage());
                                      }),
                      Case<TKivFont>("Font",
                                     [](TKivFont& F) {
                                       F.SetFamily("DejaVu Serif");
                                       F.SetSize(13.5f);
                                       F.SetStyle({fsItalic, fsStrikeOut});
                                       F.SetColor(0xFF336699);
                                       F.SetDepth(1.25);
                                       F.SetInterCharSize(-1);
                                       F.SetQuality(fqClearType);
                                       F.OutLine().Show();
                                       F.OutLine().SetColor(0xFFFFFFFF);
                                       F.Shadow().SetSize(-2);
                                       F.Emboss().SetVisible(true);
                                       F.Gradient().SetVisible(true);
                                     }),
                      Case<TKivGradient>("GradientWithMiddleColour",
                                         [](TKivGradient& G) {
                                           G.SetAngle(-30);
                                           G.SetBalance(80);
                                           G.SetRadialX(10);
                                           G.SetRadialY(-10);
                                           G.SetVisible(true);
                                           G.SetStartColor(0xFF000000);
                                           G.SetMidColor(0xFFFF00FF);
                                           // The end colour has a zero alpha byte, which must
                                           // survive writing and reading.
                                           G.SetEndColor(0x00FFFFFF);
                                         }),
                      Case<TKivGradient>("GradientWithOwnStops",
                                         [](TKivGradient& G) {
                                           // Add's transparency of 40 goes into this stop's alpha
                                           // byte, which the stored stop must keep.
                                           G.Colors().Add(0.25, 0xFF00FF00, 40);
                                           G.Colors().Add(0.75, 0xFF0000FF);
                                           G.SubGradient().SetVisible(true);
                                           G.SubGradient().SetMidColor(0xFF123456);
                                         }),
                      Case<TKivGradient>("GradientWithEmptyStopList",
                                         [](TKivGradient& G) { G.Colors().Clear(); }),
                      Case<TKivShadow>("Shadow",
                                       [](TKivShadow& S) {
                                         S.SetClip(true);
                                         S.SetColor(0xFF202020);
                                         S.SetHorizSize(-7);
                                         S.SetVertSize(3);
                                         S.SetSmooth(false);
                                         S.SetSmoothBlur(2);
                                         S.SetTransparency(0);
                                         S.SetVisible(false);
                                       }),
                      Case<TKivEmboss>("Emboss", [](TKivEmboss& E) { E.SetVisible(true); }),
                      Case<TKivCorners>("Corners",
                                        [](TKivCorners& C) {
                                          C.LeftTop().SetStyle(cosBevel);
                                          C.RightBottom().SetStyle(cosNone);
                                        }),
                      Case<TKivPicture>("PictureWithFilters", [](TKivPicture& P) {
                        P.SetImage(TwoColourImage());
                        auto Resize = std::make_unique<TResizeFilter>();
                        Resize->SetWidth(8);
                        P.Filters().Add(std::move(Resize));
                        P.Filters().Add(std::make_unique<TResizeFilter>());
                      })));

// A resize filter with only its height set to 6 is expected to turn the 3 by 2 image into 3 by 6,
// so Filtered shows the filter came back with its height.
TEST(RoundTripTest, PictureDataAndFiltersSurvive) {
  TKivPicture Original;
  Original.SetImage(TwoColourImage());
  auto Resize = std::make_unique<TResizeFilter>();
  Resize->SetHeight(6);
  Original.Filters().Add(std::move(Resize));
  TKivPicture Copy;
  ReadPersistentFromString(Copy, WritePersistentToString(Original));
  EXPECT_EQ(Copy.Image(), Original.Image());
  ASSERT_NE(Copy.FiltersIfAny(), nullptr);
  ASSERT_EQ(Copy.FiltersIfAny()->Count(), 1);
  EXPECT_EQ(Copy.Filtered().size(), QSize(3, 6));
}

// A stored Height of -24 is read as size 18; writing then emits Size and never Height.
TEST(RoundTripTest, LegacyFontHeightIsReadButNeverWritten) {
  TKivFont Font;
  ReadPersistentFromString(Font, "Height = -24\n");
  EXPECT_EQ(Font.Size(), 18.0f);
  const std::string Text = WritePersistentToString(Font);
  EXPECT_EQ(Text.find("Height"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Size = 18"), std::string::npos) << Text;
}

// A filter item naming a class the reader does not know, here TBlurFilter, makes reading throw
// EKivError.
TEST(RoundTripTest, UnknownFilterClassIsRefused) {
  TKivPicture Picture;
  EXPECT_THROW(ReadPersistentFromString(
                   Picture, "Filters.FilterItems = <\n  item\n    ItemClass = 'TBlurFilter'\n  end>\n"),
               EKivError);
}

}  // namespace
}  // namespace kiv

#pragma once
// The tags the renderer understands, recognised from a tag token.
#include <QString>

#include "kiv/canvas/attributes/PlatformFont.h"

namespace kiv {

enum TRichTagKind : int {
  rtText,         // not a known tag: drawn as plain text
  rtNewLine,      // <BR>, <P>
  rtBig,          // <BIG>
  rtSmall,        // <SMALL>
  rtSub,          // <SUB>
  rtSubEnd,       // </SUB>
  rtSuper,        // <SUPER>
  rtSuperEnd,     // </SUPER>
  rtHeading,      // <H1> .. <H6>
  rtPre,          // <PRE>
  rtRestoreFont,  // </H1> .. </H6>, </PRE>, </FONT...
  rtCenter,       // <CENTER>
  rtCenterEnd,    // </CENTER>
  rtStyleOn,      // <B>, <BOLD>, <STRONG>, <I>, <U>, <STRIKE>
  rtStyleOff,     // </B>, </BOLD>, </STRONG>, </I>, </U>, </STRIKE>
  rtFont,         // <FONT ...>
  rtImage,        // <IMG ...>
  rtCloseLast,    // </>
  rtRule,         // <HR>
};

struct TRichTag {
  TRichTagKind Kind = rtText;
  float HeadingSize = 0;      // rtHeading
  TFontStyle Style = fsBold;  // rtStyleOn, rtStyleOff
};

// The tag a token's text stands for; UpperTag is the token in upper case.
TRichTag ClassifyRichTag(const QString& UpperTag);

}  // namespace kiv

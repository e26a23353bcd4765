// Compiled into every target that links kiv_html (an interface source), so that
// canvases draw rich text as soon as the library is linked, even in programs
// that never call into it directly.
#include "kiv/html/RichText.h"

namespace {

[[maybe_unused]] const bool RichTextInstalled = (kiv::InstallRichTextRenderer(), true);

}  // namespace

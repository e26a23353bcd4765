// Finding classes by name for stored forms.
#include <gtest/gtest.h>

#include "TestClasses.h"
#include "kiv/component/ClassRegistry.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

// Registering links the name "TTestNode" to its static class info, and that info's Create builds
// an instance owned by the given owner, which the test checks by type and by Owner().
TEST(ClassRegistryTest, RegisteredClassIsFoundAndCreates) {
  RegisterTestClasses();
  const TClassInfo* Info = FindClass("TTestNode");
  ASSERT_EQ(Info, &TTestNode::StaticClassInfo());
  TComponent Owner(nullptr);
  TComponent* Created = Info->Create(&Owner);
  EXPECT_NE(dynamic_cast<TTestNode*>(Created), nullptr);
  EXPECT_EQ(Created->Owner(), &Owner);
  EXPECT_EQ(&GetClass("TTestDiagram"), &TTestDiagram::StaticClassInfo());
}

// Lookup matches case exactly, so the lowercase spelling finds nothing; FindClass answers null for
// an unknown name while GetClass throws EComponentError.
TEST(ClassRegistryTest, UnknownClassIsNullOrAnError) {
  EXPECT_EQ(FindClass("TNoSuchClass"), nullptr);
  EXPECT_EQ(FindClass("ttestnode"), nullptr);
  EXPECT_THROW(GetClass("TNoSuchClass"), EComponentError);
}

// Registering the same infos again does not throw, but a different info under a name already taken
// does, and the first registration stays the one found.
TEST(ClassRegistryTest, RegisteringTwiceIsHarmlessButANameCannotBeReused) {
  RegisterTestClasses();
  RegisterTestClasses();
  // A distinct info that reuses the name "TTestNode", with TComponent as its base.
  static const TClassInfo Impostor{"TTestNode", &TComponent::StaticClassInfo(), {}, {}};
  EXPECT_THROW(RegisterClass(Impostor), EComponentError);
  EXPECT_EQ(FindClass("TTestNode"), &TTestNode::StaticClassInfo());
}

}  // namespace
}  // namespace kiv::test

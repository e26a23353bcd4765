// Ownership, names and notifications of TComponent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestClasses.h"
#include "kiv/component/Component.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

// Logs its destruction and the notifications it receives.
class TRecorder : public TComponent {
 public:
  // Log is held by reference, so the vector must outlive the recorder; every test declares it
  // before any recorder.
  TRecorder(TComponent* AOwner, std::string Tag, std::vector<std::string>& Log)
      : TComponent(AOwner), FTag(std::move(Tag)), FLog(Log) {}
  // The ordering tests compare against this "destroy <tag>" text, written before the TComponent
  // base destructor runs.
  ~TRecorder() override { FLog.push_back("destroy " + FTag); }

  // Cleared when a remove notification for this very component arrives, so tests can see that the
  // watcher dropped its link.
  TComponent* Watched = nullptr;

 protected:
  // Writes "<tag> insert <name>" or "<tag> remove <name>"; names given after construction are
  // still empty at insert time, hence entries such as "owner insert " with a trailing space.
  void Notification(TComponent* AComponent, TOperation Operation) override {
    FLog.push_back(FTag + (Operation == opInsert ? " insert " : " remove ") + AComponent->Name());
    if (Operation == opRemove && AComponent == Watched) Watched = nullptr;
  }

 private:
  std::string FTag;
  std::vector<std::string>& FLog;
};

// Clearing the log keeps only what the deletion writes. The owner destroys the last added first;
// "destroy c" comes before "destroy c.child" because c's own base destructor frees its child only
// after ~TRecorder has logged.
TEST(ComponentTest, OwnerDestroysOwnedInReverseOrder) {
  std::vector<std::string> Log;
  auto* Owner = new TComponent(nullptr);
  new TRecorder(Owner, "a", Log);
  new TRecorder(Owner, "b", Log);
  auto* C = new TRecorder(Owner, "c", Log);
  new TRecorder(C, "c.child", Log);
  // Three, not four: c.child belongs to c, not to Owner.
  EXPECT_EQ(Owner->ComponentCount(), 3);
  Log.clear();
  delete Owner;
  EXPECT_EQ(Log, (std::vector<std::string>{"destroy c", "destroy c.child", "destroy b", "destroy a"}));
}

// Deleting an owned component on its own takes it out of its owner's list and sends the owner an
// opRemove, logged with the name it had by then.
TEST(ComponentTest, ComponentDestroyedAloneLeavesItsOwner) {
  std::vector<std::string> Log;
  TRecorder Owner(nullptr, "owner", Log);
  auto* A = new TComponent(&Owner);
  A->SetName("A");
  auto* B = new TComponent(&Owner);
  B->SetName("B");
  delete A;
  ASSERT_EQ(Owner.ComponentCount(), 1);
  EXPECT_EQ(Owner.Components(0), B);
  EXPECT_EQ(Owner.FindComponent("A"), nullptr);
  EXPECT_EQ(Log, (std::vector<std::string>{"owner insert ", "owner insert ", "owner remove A"}));
}

// Keeps every third of 200 components (C0, C3, C6, ...) and deletes the rest in creation order.
// FindComponent ignores case, so "c3" finds Kept[1], which is C3; C4 was deleted; an index equal
// to the count throws ERangeError.
TEST(ComponentTest, RemovingInAnyOrderKeepsTheOrderOfTheRest) {
  TComponent Owner(nullptr);
  std::vector<TComponent*> Kept;
  std::vector<TComponent*> Dropped;
  for (int I = 0; I < 200; ++I) {
    auto* C = new TComponent(&Owner);
    C->SetName("C" + std::to_string(I));
    (I % 3 == 0 ? Kept : Dropped).push_back(C);
  }
  for (TComponent* C : Dropped) delete C;
  ASSERT_EQ(Owner.ComponentCount(), static_cast<int>(Kept.size()));
  for (int I = 0; I < Owner.ComponentCount(); ++I)
    EXPECT_EQ(Owner.Components(I), Kept[static_cast<std::size_t>(I)]);
  EXPECT_EQ(Owner.FindComponent("c3"), Kept[1]);
  EXPECT_EQ(Owner.FindComponent("C4"), nullptr);
  EXPECT_THROW(Owner.Components(Owner.ComponentCount()), ERangeError);
}

// Target has no owner, so the only entry is the remove notice that FreeNotification arranges,
// which also makes the watcher clear Watched.
TEST(ComponentTest, FreeNotificationClearsTheWatchersReference) {
  std::vector<std::string> Log;
  TRecorder Watcher(nullptr, "watcher", Log);
  auto* Target = new TComponent(nullptr);
  Target->SetName("Target");
  Watcher.Watched = Target;
  Target->FreeNotification(&Watcher);
  delete Target;
  EXPECT_EQ(Watcher.Watched, nullptr);
  EXPECT_EQ(Log, (std::vector<std::string>{"watcher remove Target"}));
}

// The log order shows the watcher's destructor body first, then the target's notification sent
// from the watcher's base destructor.
TEST(ComponentTest, FreeNotificationWorksBothWays) {
  std::vector<std::string> Log;
  auto* Watcher = new TRecorder(nullptr, "watcher", Log);
  Watcher->SetName("Watcher");
  TRecorder Target(nullptr, "target", Log);
  Target.FreeNotification(Watcher);
  delete Watcher;  // the target hears of it and keeps no link to the dead watcher
  EXPECT_EQ(Log, (std::vector<std::string>{"destroy watcher", "target remove Watcher"}));
}

// After RemoveFreeNotification, deleting the target sends the watcher nothing, so the log stays
// empty.
TEST(ComponentTest, RemoveFreeNotificationStopsNotifying) {
  std::vector<std::string> Log;
  TRecorder Watcher(nullptr, "watcher", Log);
  auto* Target = new TComponent(nullptr);
  Target->FreeNotification(&Watcher);
  Target->RemoveFreeNotification(&Watcher);
  delete Target;
  EXPECT_TRUE(Log.empty());
}

// Each node watches the other; B dropping its link to A must not cancel A's watch of B, so
// deleting B still nulls A.Link().
TEST(ComponentTest, MutualLinksSurviveOneSideLettingGo) {
  TTestNode A(nullptr);
  auto* B = new TTestNode(nullptr);
  A.SetLink(B);
  B->SetLink(&A);
  B->SetLink(nullptr);  // B stops watching A, A still watches B
  delete B;
  EXPECT_EQ(A.Link(), nullptr);
}

// Each case gets a fresh owner holding "Taken". Accepted are the empty name and ASCII identifiers
// not starting with a digit; the clash check ignores case, so "TAKEN" fails too, and any rejected
// name leaves "Before" in place.
TEST(ComponentTest, NamesAreIdentifiersUniqueIgnoringCase) {
  struct TCase {
    const char* Name;
    bool Valid;
  };
  const TCase Cases[] = {{"Shape1", true}, {"_x9", true},  {"", true},     {"Taken", false}, {"TAKEN", false},
                         {"1abc", false},  {"a b", false}, {"a-b", false}, {"Grüße", false}, {"a.b", false}};
  for (const TCase& Case : Cases) {
    TComponent Owner(nullptr);
    TComponent Other(&Owner);
    Other.SetName("Taken");
    TComponent Subject(&Owner);
    Subject.SetName("Before");
    if (Case.Valid) {
      EXPECT_NO_THROW(Subject.SetName(Case.Name)) << Case.Name;
      EXPECT_EQ(Subject.Name(), Case.Name);
    } else {
      EXPECT_THROW(Subject.SetName(Case.Name), EComponentError) << Case.Name;
      EXPECT_EQ(Subject.Name(), "Before") << Case.Name;
    }
  }
}

// A component's own name is no clash, so a rename that changes only case succeeds and keeps the
// new spelling.
TEST(ComponentTest, RenamingToAnotherCaseOfItsOwnNameIsAllowed) {
  TComponent Owner(nullptr);
  TComponent Subject(&Owner);
  Subject.SetName("Shape");
  Subject.SetName("SHAPE");
  EXPECT_EQ(Owner.FindComponent("shape"), &Subject);
  EXPECT_EQ(Subject.Name(), "SHAPE");
}

// Inserting into a new owner also takes the component out of its old owner's list.
TEST(ComponentTest, InsertComponentMovesBetweenOwners) {
  TComponent First(nullptr);
  TComponent Second(nullptr);
  auto* C = new TComponent(&First);
  C->SetName("Moved");
  Second.InsertComponent(C);
  EXPECT_EQ(C->Owner(), &Second);
  EXPECT_EQ(First.ComponentCount(), 0);
  EXPECT_EQ(Second.FindComponent("moved"), C);
}

// "same" clashes with "Same" because case is ignored, and the failed insert leaves C with First. C
// taking its own owner, or itself, would form an ownership cycle, and both throw.
TEST(ComponentTest, InsertComponentRefusesATakenNameAndCycles) {
  TComponent First(nullptr);
  TComponent Second(nullptr);
  TComponent Clash(&Second);
  Clash.SetName("Same");
  auto* C = new TComponent(&First);
  C->SetName("same");
  EXPECT_THROW(Second.InsertComponent(C), EComponentError);
  EXPECT_EQ(C->Owner(), &First);
  EXPECT_THROW(C->InsertComponent(&First), EComponentError);
  EXPECT_THROW(C->InsertComponent(C), EComponentError);
}

// No "destroy loose" and no notification is logged: the component is only detached and stays alive
// on the stack.
TEST(ComponentTest, RemoveComponentReleasesWithoutDestroying) {
  std::vector<std::string> Log;
  TComponent Owner(nullptr);
  TRecorder Loose(&Owner, "loose", Log);
  Owner.RemoveComponent(&Loose);
  EXPECT_EQ(Loose.Owner(), nullptr);
  EXPECT_EQ(Owner.ComponentCount(), 0);
  EXPECT_TRUE(Log.empty());
}

// SetDesigning passes the state down through owned components, to the grandchild too; with false
// as the second argument it changes only the owner, so Child stays designing.
TEST(ComponentTest, DesignStateReachesOwnedComponents) {
  TComponent Owner(nullptr);
  TComponent Child(&Owner);
  TComponent GrandChild(&Child);
  Owner.SetDesigning(true);
  EXPECT_TRUE(GrandChild.IsDesigning());
  Owner.SetDesigning(false, false);
  EXPECT_FALSE(Owner.IsDesigning());
  EXPECT_TRUE(Child.IsDesigning());
}

}  // namespace
}  // namespace kiv::test

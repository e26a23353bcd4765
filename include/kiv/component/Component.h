#pragma once
// TComponent: a persistent with an owner, a name and free notifications.
//
// Ownership: an owner destroys the components it owns; a component destroyed on
// its own leaves its owner's list. Names are identifiers, unique (ignoring case)
// among the components of one owner; the empty name is always allowed.
//
// Notifications: the owner hears of every component inserted into or removed
// from its list. Any other component that keeps a pointer to this one registers
// with FreeNotification; the link works both ways, so whichever side is
// destroyed first, the other receives Notification(that side, opRemove).
// Notification runs from the base destructor of the destroyed component: the
// receiver may compare the pointer and read its Name, nothing more.
//
// Kept light on purpose (a diagram holds hundreds of thousands of node shapes):
// the name, the owned list and the free-notification links are allocated on
// first use.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kiv/component/Persistent.h"
#include "kiv/platform/EnumSet.h"

namespace kiv {

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag {
  csLoading,   // being read from a stored form; cleared after Loaded
  csDesigning  // the platform's design state
};
using TComponentState = TEnumSet<TComponentStateFlag>;

struct TComponentLinks;
struct TComponentExtras;

class TComponent : public TPersistent {
  KIV_PERSISTENT(TComponent)

  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }

  const std::string& Name() const;
  // Raises EComponentError for an invalid identifier or a name already used by
  // another component of the same owner. A class that follows its name
  // (a caption, say) overrides it and calls this one.
  virtual void SetName(std::string_view NewName);
  static bool IsValidName(std::string_view Name);
  // Component names compare ignoring (ASCII) case.
  static bool SameName(std::string_view A, std::string_view B);

  // The components this one owns, in insertion order.
  int ComponentCount() const;
  TComponent* Components(int Index) const;
  // An owned component by name, ignoring case; null when there is none.
  TComponent* FindComponent(std::string_view AName) const;
  // Grows whenever a name leaves the names of the owned components (a named
  // component removed or renamed), so that a cache of taken names can tell
  // whether it is still whole.
  std::uint64_t NameGeneration() const;

  // Takes AComponent over from its current owner, if any; an owner in the
  // design state puts AComponent in it too. Raises
  // EComponentError when its name is taken here, or when it is this component
  // or one of its owners.
  void InsertComponent(TComponent* AComponent);
  // Releases an owned component without destroying it.
  void RemoveComponent(TComponent* AComponent);

  // AComponent asks to be notified when this component is destroyed. The link
  // works both ways: this component is notified as well should AComponent go
  // first. RemoveFreeNotification withdraws AComponent's request; the link
  // stays while this component still watches AComponent.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  TComponentState ComponentState() const { return FState; }
  bool IsLoading() const { return FState.Contains(csLoading); }
  bool IsDesigning() const { return FState.Contains(csDesigning); }
  void SetLoading(bool Value);
  // Switches the design state of this component and, optionally, of every
  // component it owns.
  void SetDesigning(bool Value, bool SetChildren = true);

  // Called once after this component was read from a stored form, its
  // references resolved, while IsLoading() is still true.
  virtual void Loaded() {}

  // Stored forms: the components written as nested blocks inside this one
  // (default: none), and the hook a nested component receives, before its
  // properties are read, with the component whose block encloses it.
  virtual void GetChildren(const std::function<void(TComponent&)>& Proc) const;
  virtual void SetParentComponent(TComponent* Parent);
  // The component that this one belongs to visually (a tree for its shapes).
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual bool HasParent() const { return false; }

 protected:
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // Tells every component linked by free notification that this one goes,
  // and drops the links. The destructor does it last of all; a class whose
  // watchers must let go while it is still whole calls it first.
  void NotifyFreeing();

 private:
  static const std::string& NoName();
  TComponentExtras& Extras();
  TComponentLinks& Links();
  TComponentLinks* LinksIfAny() const;
  void CheckNameFree(std::string_view NewName, const TComponent* Except) const;
  void DetachOwned(TComponent* AComponent);

  TComponent* FOwner = nullptr;
  // Name, owned list and links; none while the name is empty and there are
  // no others.
  std::unique_ptr<TComponentExtras> FExtras;
  int FOwnerIndex = -1;  // position in the owner's list
  TComponentState FState;
};

}  // namespace kiv

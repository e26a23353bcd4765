#include "kiv/component/Component.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "kiv/platform/KivExceptions.h"

namespace kiv {

namespace {

std::string LowerName(std::string_view Name) {
  std::string Key(Name);
  for (char& C : Key)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return Key;
}

bool IsLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

}  // namespace

// The owned list and the free-notification links, allocated on first use.
// Removal leaves a hole (null) so that taking components out of a long list in
// any order stays cheap; the holes are squeezed out when the list is indexed or
// when they make up half of it.
struct TComponentLinks {
  std::vector<TComponent*> Owned;
  int Holes = 0;
  std::unordered_map<std::string, TComponent*> ByName;  // lower-case names
  std::uint64_t NameGeneration = 0;

  // One entry per linked component, mirrored on the other side. A link lasts
  // while either side asked for it, so that two components watching each other
  // can each drop their own request.
  struct TFreeLink {
    TComponent* Other;
    bool WatchedByOther;  // Other asked to hear of this one's destruction
    bool WatchesOther;    // this one asked to hear of Other's destruction
  };
  std::vector<TFreeLink> FreeNotifies;

  TFreeLink* Find(const TComponent* Other) {
    for (TFreeLink& Link : FreeNotifies)
      if (Link.Other == Other) return &Link;
    return nullptr;
  }
  TFreeLink& Get(TComponent* Other) {
    if (TFreeLink* Link = Find(Other)) return *Link;
    return FreeNotifies.emplace_back(TFreeLink{Other, false, false});
  }
  void Erase(const TComponent* Other) {
    std::erase_if(FreeNotifies, [Other](const TFreeLink& Link) { return Link.Other == Other; });
  }
};

// What few components have, kept behind one pointer: most components of a
// large diagram have neither a name nor anything they own or watch.
struct TComponentExtras {
  std::string Name;
  std::unique_ptr<TComponentLinks> Links;
};

const TClassInfo& TComponent::StaticClassInfo() {
  static const TClassInfo Info{"TComponent", &TPersistent::StaticClassInfo(), {}, {}};
  return Info;
}

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  NotifyFreeing();
  if (TComponentLinks* L = LinksIfAny()) {
    // An owned component's destructor may destroy siblings; take them one by
    // one from the end until none is left.
    std::vector<TComponent*>& Owned = L->Owned;
    while (!Owned.empty()) {
      TComponent* Last = Owned.back();
      if (!Last) {
        Owned.pop_back();
        --L->Holes;
        continue;
      }
      DetachOwned(Last);
      delete Last;
    }
  }
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::NotifyFreeing() {
  TComponentLinks* L = LinksIfAny();
  if (!L) return;
  while (!L->FreeNotifies.empty()) {
    TComponent* Other = L->FreeNotifies.back().Other;
    L->FreeNotifies.pop_back();
    Other->LinksIfAny()->Erase(this);
    Other->Notification(this, opRemove);
  }
}

const std::string& TComponent::Name() const { return FExtras ? FExtras->Name : NoName(); }

TComponentExtras& TComponent::Extras() {
  if (!FExtras) FExtras = std::make_unique<TComponentExtras>();
  return *FExtras;
}

TComponentLinks* TComponent::LinksIfAny() const { return FExtras ? FExtras->Links.get() : nullptr; }

TComponentLinks& TComponent::Links() {
  std::unique_ptr<TComponentLinks>& L = Extras().Links;
  if (!L) L = std::make_unique<TComponentLinks>();
  return *L;
}

bool TComponent::IsValidName(std::string_view Name) {
  if (Name.empty() || !IsLetter(Name.front())) return false;
  return std::all_of(Name.begin(), Name.end(), [](char C) { return IsLetter(C) || IsDigit(C); });
}

bool TComponent::SameName(std::string_view A, std::string_view B) {
  return A.size() == B.size() && LowerName(A) == LowerName(B);
}

void TComponent::CheckNameFree(std::string_view NewName, const TComponent* Except) const {
  const TComponent* Existing = FindComponent(NewName);
  if (Existing && Existing != Except)
    throw EComponentError("A component named " + std::string(NewName) + " already exists");
}

const std::string& TComponent::NoName() {
  static const std::string Empty;
  return Empty;
}

void TComponent::SetName(std::string_view NewName) {
  if (NewName == Name()) return;
  if (!NewName.empty() && !IsValidName(NewName))
    throw EComponentError("'" + std::string(NewName) + "' is not a valid component name");
  if (FOwner) {
    TComponentLinks& OwnerLinks = FOwner->Links();
    auto& ByName = OwnerLinks.ByName;
    if (!NewName.empty()) {
      // One lookup both checks the name and takes it (reading a large form
      // names every component).
      const auto [Entry, Added] = ByName.try_emplace(LowerName(NewName), this);
      if (!Added && Entry->second != this)
        throw EComponentError("A component named " + std::string(NewName) + " already exists");
    }
    if (!Name().empty()) {
      // A change of case only keeps the entry just found.
      if (!SameName(Name(), NewName)) ByName.erase(LowerName(Name()));
      ++OwnerLinks.NameGeneration;
    }
  }
  if (!NewName.empty())
    Extras().Name = NewName;
  else if (LinksIfAny())
    FExtras->Name.clear();
  else
    FExtras.reset();
}

int TComponent::ComponentCount() const {
  const TComponentLinks* L = LinksIfAny();
  return L ? static_cast<int>(L->Owned.size()) - L->Holes : 0;
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount())
    throw ERangeError("Component index out of range (" + std::to_string(Index) + ")");
  TComponentLinks& L = *LinksIfAny();
  if (L.Holes > 0) {
    std::erase(L.Owned, nullptr);
    L.Holes = 0;
    for (std::size_t I = 0; I < L.Owned.size(); ++I) L.Owned[I]->FOwnerIndex = static_cast<int>(I);
  }
  return L.Owned[static_cast<std::size_t>(Index)];
}

std::uint64_t TComponent::NameGeneration() const {
  const TComponentLinks* L = LinksIfAny();
  return L ? L->NameGeneration : 0;
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  const TComponentLinks* L = LinksIfAny();
  if (!L || AName.empty()) return nullptr;
  const auto It = L->ByName.find(LowerName(AName));
  return It == L->ByName.end() ? nullptr : It->second;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner == this) return;
  for (const TComponent* C = this; C; C = C->FOwner)
    if (C == AComponent) throw EComponentError("A component cannot own itself or one of its owners");
  if (!AComponent->Name().empty()) CheckNameFree(AComponent->Name(), AComponent);
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  TComponentLinks& L = Links();
  AComponent->FOwner = this;
  AComponent->FOwnerIndex = static_cast<int>(L.Owned.size());
  L.Owned.push_back(AComponent);
  if (!AComponent->Name().empty()) L.ByName[LowerName(AComponent->Name())] = AComponent;
  // What is put on a form being designed is designed with it.
  if (IsDesigning()) AComponent->SetDesigning(true);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this) return;
  Notification(AComponent, opRemove);
  DetachOwned(AComponent);
}

void TComponent::DetachOwned(TComponent* AComponent) {
  TComponentLinks& L = *LinksIfAny();
  if (!AComponent->Name().empty()) {
    L.ByName.erase(LowerName(AComponent->Name()));
    ++L.NameGeneration;
  }
  L.Owned[static_cast<std::size_t>(AComponent->FOwnerIndex)] = nullptr;
  ++L.Holes;
  while (!L.Owned.empty() && !L.Owned.back()) {
    L.Owned.pop_back();
    --L.Holes;
  }
  if (L.Holes > 16 && L.Holes * 2 > static_cast<int>(L.Owned.size())) {
    std::erase(L.Owned, nullptr);
    L.Holes = 0;
    for (std::size_t I = 0; I < L.Owned.size(); ++I) L.Owned[I]->FOwnerIndex = static_cast<int>(I);
  }
  AComponent->FOwner = nullptr;
  AComponent->FOwnerIndex = -1;
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  Links().Get(AComponent).WatchedByOther = true;
  AComponent->Links().Get(this).WatchesOther = true;
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  TComponentLinks* L = LinksIfAny();
  if (!AComponent || !L) return;
  TComponentLinks::TFreeLink* Mine = L->Find(AComponent);
  if (!Mine) return;
  TComponentLinks* TheirLinks = AComponent->LinksIfAny();
  TComponentLinks::TFreeLink* Theirs = TheirLinks->Find(this);
  Mine->WatchedByOther = Theirs->WatchesOther = false;
  if (!Mine->WatchesOther) {
    L->Erase(AComponent);
    TheirLinks->Erase(this);
  }
}

void TComponent::SetLoading(bool Value) {
  if (Value)
    FState.Include(csLoading);
  else
    FState.Exclude(csLoading);
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  if (Value)
    FState.Include(csDesigning);
  else
    FState.Exclude(csDesigning);
  if (SetChildren)
    for (int I = 0; I < ComponentCount(); ++I) Components(I)->SetDesigning(Value, true);
}

void TComponent::GetChildren(const std::function<void(TComponent&)>&) const {}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Notification(TComponent*, TOperation) {}

}  // namespace kiv

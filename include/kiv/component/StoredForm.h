#pragma once
// Stored forms: components and persistents as text, in the style of classic
// form files (grammar in StoredFormParser.h, string escapes in
// StoredFormLexer.h).
//
//   object Tree1: TTree
//     BufferedDisplay = False
//     Page.Border.Visible = False
//     object Shape1: TTreeNodeShape
//       X0 = 120
//     end
//   end
//
// Reading raises EReadError naming the line and what was expected, and never
// leaves a half-built component behind.
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kiv/component/StoredValue.h"

namespace kiv {

class TComponent;
class TPersistent;

std::string WriteComponentToString(const TComponent& Root);

// Creates the root through its registered class, with Owner as its owner, and
// everything nested in it with the root as owner. With an Owner, the owner
// destroys the root too; release() the pointer to leave it to the owner.
// With RootProperties, the root's own property lines are handed back as read,
// so that they can be given to another object (see ApplyStoredProperties).
std::unique_ptr<TComponent> ReadComponentFromString(std::string_view Text, TComponent* Owner = nullptr,
                                                    std::vector<TStoredProperty>* RootProperties = nullptr);

// Assigns property lines already read, then resolves their references among
// the components of Root (and of its owner).
void ApplyStoredProperties(TComponent& Root, const std::vector<TStoredProperty>& Properties);

// Reads a form of Root's class into Root: its properties are assigned and its
// nested components created, owned by Root. Root keeps its own name; the name
// in the text also refers to it. The text is first read into a new instance of
// the class (which must be creatable) so that a failure leaves Root as it was;
// a nested component may not take the name of one Root already owns.
void ReadComponentInto(TComponent& Root, std::string_view Text);

// Just the property lines of one object. A syntax error leaves the object
// unchanged; a bad value leaves the lines before it assigned.
std::string WritePersistentToString(const TPersistent& Object);
void ReadPersistentFromString(TPersistent& Object, std::string_view Text);

// Writes atomically: on failure (EFileError) an existing file is untouched.
void WriteComponentToFile(const TComponent& Root, const QString& Path);
// EFileError when the file cannot be read; EReadError for its content.
std::unique_ptr<TComponent> ReadComponentFromFile(const QString& Path, TComponent* Owner = nullptr);

}  // namespace kiv

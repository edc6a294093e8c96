#pragma once
// Loader internals: the bookkeeping of one load (which JSON fields were read, the object and
// component references waiting for the tree to be complete). Not for game code.

#include "engine/assets/FieldReader.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

// One JSON object being read, and the keys read so far.
struct ReaderNode {
    const FieldReader::Json* object = nullptr;
    std::string file;
    std::string path;
    std::string owner;  // the type whose fields these are, for messages
    std::set<std::string, std::less<>> read;
};

// A reference to an object or component of the tree, filled once the tree is built.
struct PendingReference {
    std::string file;
    std::string field;       // JSON path of the reference, for messages
    int context = -1;        // the tree the path is relative to (see TreeBuilder)
    std::string objectPath;  // "Body/Sprite"
    bool toComponent = false;
    std::string componentType;  // registered name; empty: the first component that fits
    std::string wantedType;     // readable C++ type, for messages
    std::function<void(SceneObject*)> assignObject;
    std::function<bool(Component*)> assignComponent;  // false: the component is not of the wanted type
};

struct LoadState {
    std::string file;
    std::string owner;
    // Records have no object tree: references to objects are refused there.
    bool allowObjectReferences = false;
    int context = -1;
    std::deque<ReaderNode> nodes;  // a deque keeps the addresses that readers hold
    std::vector<PendingReference> references;

    // Throws for the first field present but never read in the nodes made since `firstNode`.
    void CheckUnread(size_t firstNode = 0) const;

    // Hands `fields` (an empty object when absent) at `path` to `read` as the fields of `kind`
    // (which becomes the owner): any failure but an AssetError becomes one naming the file and
    // the path, and a field present but not read is refused.
    void ReadFields(const FieldReader::Json* fields, const std::string& path, const std::string& kind,
                    const std::function<void(const FieldReader&)>& read);
};

// The JSON object read when a file gives no fields.
const FieldReader::Json& EmptyObject();

// "a.b" / "a[2]" paths as used in messages.
std::string JoinPath(const std::string& path, std::string_view key);

}  // namespace engine::detail

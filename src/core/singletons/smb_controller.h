#pragma once

#include <typeinfo>
#include <vector>

#include "core/singletons/smb_component.h"

namespace hb {

/// On which side a singleton exists. This client creates only those with the `CLIENT` bit.
enum class SMBDirective : std::uint8_t { CLIENT = 1, SERVER = 2, BOTH = 3 };

/// When and where a singleton is created.
struct SMBAttributes {
    /// At start-up, on the controller's object.
    bool StaticSingleton = false;
    /// Else on the object of a component of exactly this class, when that asks for it.
    const std::type_info* CorrespondingParent = nullptr;
    SMBDirective Directive = SMBDirective::CLIENT;
};

/// Creates the start-up singletons when it starts, and knows which ones belong to which owner.
class SMBController : public Component {
public:
    static inline Ref<SMBController> instance;
    /// Set once every declaration has been read.
    static inline StopLight<> startLight;

    /// Declares a singleton class, before the first scene loads. They are created in the order of these calls.
    template <class T>
    static void Declare(SMBAttributes attributes) {
        declarations.push_back({[](SceneObject& on) -> Ref<SMBBase> { return on.AddComponent<T>(); }, attributes});
    }

    void OnStart() override;

private:
    friend struct SMBHelper;

    struct SMBEnumerable {
        Ref<SMBBase> (*addTo)(SceneObject&);
        SMBAttributes attributes;
    };

    static inline std::vector<SMBEnumerable> declarations;
    /// The declarations that wait for an owner.
    std::vector<SMBEnumerable> enumerables;
};

struct SMBHelper {
    /// Adds the singletons bound to the class of `parent` to its object, each after the one before has started.
    static Task<> AttachSingletons(Ref<Component> parent);
};

}  // namespace hb

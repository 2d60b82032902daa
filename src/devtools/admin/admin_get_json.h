#pragma once

namespace hb {

// TODO(feature): the loader itself.
/// The administrator's copy of the table of type T.
template <class T>
class AdminGetJSON {
public:
    static inline T data{};
};

}  // namespace hb

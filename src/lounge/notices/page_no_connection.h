#pragma once

#include "core/login/login.h"

namespace hb {

/// An error page that tries to restore the session at this interval for as long as it is shown.
template <int Seconds>
class PageRetrying : public Component {
public:
    void OnEnable() override { InvokeRepeating("InvokeMe", Seconds, Seconds, Login::ReLogin); }
};

/// A host name could not be resolved.
class PageNoInternet : public PageRetrying<3> {};

/// The server could not be reached.
class PageNoServer : public PageRetrying<15> {};

}  // namespace hb

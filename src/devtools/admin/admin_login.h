#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace hb {

class Button;
class Camera;
class InputField;

/// The administrator's sign-in panel, and the home of the administrator web API's address and credential.
///
/// The component sits on an object that stays shown for the scene's whole life, because the request queue that every
/// administrator request goes through is added to that object; the sign-in panel is a child that hides.
class AdminLogin : public Component {
public:
    static inline Ref<AdminLogin> Instance;
    static inline std::string host;
    static inline int32_t port = 2222;
    /// Every administrator path is appended to it.
    static inline std::string url;
    /// The "Authorization" header of every request after the sign-in. Never log it.
    static inline std::string authorization;
    static inline bool loggedIn = false;

    static constexpr const char* kEmailKey = "MyEmail";

    Ref<InputField> inputEmail;
    Ref<InputField> inputPassword;
    Ref<SceneObject> loginPanel;
    Ref<Button> buttonLogin;
    Ref<SceneObject> sceneBlock;
    /// Carries the table loaders; inactive until a sign-in is accepted.
    Ref<SceneObject> IO;
    /// The editors, shown once every table has arrived.
    std::vector<Ref<SceneObject>> enableAfterLoad;
    Ref<Camera> cameraUI;

    /// The sign-in button's action.
    void ReLogin();
    void DoLogin(bool relogin);
    /// The same device id that the game's own sign-in sends.
    static std::string GetUniqueDeviceID();
    /// Whether the signed-in account's access lets the editors save their changes to the server.
    static bool MaySave();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Task<> SignIn();
    Task<> AwaitTables();
    void EndAttempt();

    bool busy = false;
};

}  // namespace hb

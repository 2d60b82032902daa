/*
 * Answers the administrator's web requests with JSON text. Handle lets the sign-in path through,
 * asks for a valid session on the others, and then passes the request to a save or returns a
 * table's ready-made JSON. Saves check the access right, build a TableEdit and give it to the
 * store, which validates it against the game data and keeps it. Failures leave as Refusals that
 * carry the message and the HTTP status.
 */
#include "standin/web/admin_api.h"

#include "standin/state/json_text.h"
#include "standin/state/secrets.h"

namespace hb::standin {
namespace {

// The bit that RequireSaveAccess tests; the sign-in reply carries it to the client as well.
constexpr uint32_t kAccessSave = 0x10000;
constexpr size_t kSecretBytes = 24;
constexpr size_t kPaletteColours = 4;
constexpr size_t kColourDigits = 6;
constexpr std::string_view kCardPath = "/app/card/";
constexpr std::string_view kPalettePath = "/app/palette/";

// `pwg` carries the new session's token.
struct AdminSignInReply {
    std::string username;
    std::string pwg;
    uint32_t access = 0;
};
HB_RECORD(AdminSignInReply, username, pwg, access)

/// An empty text is an empty list.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    if (text.empty()) return {};
    const std::vector<std::string_view> items = Split(text, ',');
    return {items.begin(), items.end()};
}

// "ff8800" passes, while "#ff8800" fails for its seventh character.
bool IsColour(const std::string& text) {
    return text.size() == kColourDigits && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

}  // namespace

// passwordHash is computed from salt, so salt must stay declared before it in the class: members
// are initialised in that order. The salt is new at each start. An empty password leaves the hash
// empty, which SignIn takes as no administrator.
AdminApi::AdminApi(Store& store, const AdminAccount& account)
    : store(store),
      email(account.email),
      salt(RandomHex(kSecretBytes)),
      passwordHash(account.password.empty() ? "" : HashPassword(account.password, salt)),
      access(account.canSave ? kAccessSave : 0) {}

std::string AdminApi::Handle(const WebRequest& request) {
    const std::string& path = request.path;
    // Has to precede Authenticate, since a client that signs in has no session yet.
    if (path == "/loginn") return SignIn(request);

    Authenticate(request);
    // The prefix ends in a slash, so "/app/card/x" saves the card "x", while "/app/cards" goes on
    // to the tables below.
    if (path.starts_with(kCardPath)) return SaveCard(path.substr(kCardPath.size()), request);
    if (path.starts_with(kPalettePath)) return SavePalette(path.substr(kPalettePath.size()), request);
    if (path == "/app/skin") return SaveSkins(request);

    // Holding the pointer keeps this catalogue alive through the loop, even if a save replaces it
    // meanwhile.
    const auto catalogue = store.Data();
    for (const auto& [name, table] : catalogue->tables) {
        // A table answers under three paths: "cards" is found at "/cards", "/app/cards" and
        // "/admin/cards".
        if (path == "/" + name || path == "/app/" + name || path == "/admin/" + name) return table.json;
    }
    throw Refusal("There is no such path.", Refusal::kNotFound);
}

std::string AdminApi::SignIn(const WebRequest& request) {
    if (email.empty() || passwordHash.empty()) {
        throw Refusal(
            "No administrator is set up. Set HULLBREAK_ADMIN_EMAIL and HULLBREAK_ADMIN_PASSWORD, then start the "
            "stand-in again.");
    }
    const bool passwordFits = HashPassword(request.Text("password"), salt) == passwordHash;
    // Both mistakes give the same message, so the reply does not tell which of the two was wrong.
    if (!passwordFits || request.Text("email") != email) throw Refusal("Wrong e-mail address or password.");

    const std::string token = RandomHex(kSecretBytes);
    const std::lock_guard lock(mutex);
    // Sessions live in memory only, so a restart ends them. A device may have several at once,
    // because the set's key includes the token's digest.
    sessions.emplace(request.Text("device_id"), Digest(token));
    return Encode(AdminSignInReply{"Administrator", token, access});
}

void AdminApi::Authenticate(const WebRequest& request) {
    const std::optional<Credential> credential = ParseCredential(request.authorization);
    const std::lock_guard lock(mutex);
    // Device id and token must belong to the same session; a valid token sent with another device
    // id is refused.
    if (!credential || !sessions.contains({credential->deviceId, Digest(credential->token)})) {
        throw Refusal("Sign in first.", Refusal::kUnauthorized);
    }
}

std::string AdminApi::SaveCard(const std::string& id, const WebRequest& request) {
    RequireSaveAccess();
    store.Edit({.card = CardEdit{id, request.Number<uint32_t>("type")}});
    // Replies with the whole row as stored, not just the edited field. The temporary pointer from
    // Data lives until the end of the statement, which keeps the row valid while it is encoded.
    return Encode(*FindRow(store.Data()->cards, &CardRow::_id, id));
}

std::string AdminApi::SavePalette(const std::string& id, const WebRequest& request) {
    RequireSaveAccess();
    // The editor sends whole numbers.
    const auto surface = [&](const char* field) { return static_cast<float>(request.Number<int16_t>(field)); };
    // The fields not set here, `id`, `active` and `colorTint`, are filled in from the stored row
    // when the edit is applied.
    const PaletteRow palette{._id = id,
                             .colorRGBA = SplitAtCommas(request.Text("colorRGBA")),
                             .normalScale = surface("normalScale"),
                             .specular = surface("specular"),
                             .gloss = surface("gloss"),
                             .emissiveBoost = surface("emissiveBoost"),
                             .emissiveColor = request.Text("emissiveColor")};
    // Checked before the edit reaches the store, where a palette's colours are copied without a
    // look at their form.
    if (palette.colorRGBA.size() != kPaletteColours || !std::ranges::all_of(palette.colorRGBA, IsColour) ||
        !IsColour(palette.emissiveColor)) {
        throw Refusal("A palette needs four tints and an emissive colour, each of six hexadecimal digits.");
    }
    store.Edit({.palette = palette});
    return Encode(*FindRow(store.Data()->palettes, &PaletteRow::_id, id));
}

std::string AdminApi::SaveSkins(const WebRequest& request) {
    // Stays outside the try block, so that its refusal keeps the status 403 and does not become
    // 400.
    RequireSaveAccess();
    try {
        SkinEdit edit{request.Number<uint8_t>("tank_id"),
                      request.Number<uint8_t>("mesh_id"),
                      request.Number<uint8_t>("material_id"),
                      {}};
        // An empty "palette_id" gives an empty list, which asks for the removal of all skins with
        // this tank, mesh and material.
        for (const std::string& id : SplitAtCommas(request.Text("palette_id"))) {
            edit.palette_id.push_back(RequireNumber<uint16_t>(id, "palette_id"));
        }
        store.Edit({.skins = edit});
    } catch (const Refusal& refusal) {
        // The skin editor does not read the body, so only the status can tell it.
        throw Refusal(refusal.what(), Refusal::kBadRequest);
    }
    return "{}";
}

void AdminApi::RequireSaveAccess() const {
    // Applies to saves only: an administrator with canSave false has access 0 and can still read
    // the tables.
    if ((access & kAccessSave) == 0) throw Refusal("This account may not save.", Refusal::kForbidden);
}

}  // namespace hb::standin

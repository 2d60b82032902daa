/*
 * Turns an exception caught while a game command was being handled into error log lines. The entry
 * point rethrows the current exception to learn its type, then logs its message with the command's
 * id and whatever the command's record can add. Records of other kinds add nothing, so a command
 * of any kind can be passed in.
 */
#include "net/dispatch/command_failure.h"

#include "core/logging/debug.h"
#include "game/interactable/interactable.h"

namespace hb {
namespace {

void Report(std::string_view kind, const std::string& text) {
    Debug::LogError(fmt::format("[{} EXCEPTION] {}", kind, text));
}

void ReportError(std::string_view kind, const MSGGameCommand& cmd, const std::exception& error) {
    Report(kind,
           fmt::format("While proccessing game command [{}] - error is: {}", ToText(cmd.CommandID), error.what()));
}

void ReportSpawn(std::string_view kind, const MSGGameCommand& cmd) {
    // Both tests are settled at compile time for each record type, so a record without these
    // fields still compiles and prints nothing.
    const auto report = [kind]<class Record>(const Record& record) {
        if constexpr (std::derived_from<Record, GCNetworkSpawn>) {
            Report(kind, fmt::format("More data for NETWORK_SPAWN error: nid - {} | prefab - {} | protocol: {}",
                                     record.nid, record.prefab, ToText(record.private_protocol)));
        }
        if constexpr (std::same_as<Record, GCTankSpawn>) {
            Report(kind, fmt::format("Even further data for NETWORK_SPAWN nid: {} | username: {} bit: {}", record.nid,
                                     record.username, ToText(record.bit)));
        }
    };
    std::visit(report, cmd.CommandData);
}

void ReportBits(std::string_view kind, const MSGGameCommand& cmd) {
    // Yields null instead of throwing when the command holds another record, so the report goes on
    // to its next part.
    const auto* bits = std::get_if<GCBitInteractable>(&cmd.CommandData);
    if (bits == nullptr) return;
    const Ref<Interactable> target = Interactable::GetByNid(bits->nid);
    Report(kind, fmt::format("More data for GAME_BIT_INTERACTABLE error: nid - {}...{} | {}",
                             target ? target->TypeName() : "null", bits->nid, ToText(bits->iBit)));
}

}  // namespace

void ReportCommandFailure(const MSGGameCommand& cmd) {
    try {
        // Rethrows the exception that the caller is handling, so the clauses below can sort it by
        // type. With none being handled, this ends the program.
        throw;
    } catch (const NullReferenceError& error) {
        constexpr std::string_view kKind = "NULL REFERENCE";
        ReportError(kKind, cmd, error);
        ReportBits(kKind, cmd);
        ReportSpawn(kKind, cmd);
    } catch (const std::exception& error) {
        constexpr std::string_view kKind = "GENERAL";
        ReportSpawn(kKind, cmd);
        ReportError(kKind, cmd, error);
    }
}

}  // namespace hb
